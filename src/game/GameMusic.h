// The game's music: one tracker module, registered as "music", whose sections start at fixed
// orders. Each occasion of the game plays it from its own order.
#pragma once

namespace kestrany {

inline constexpr int TitleMusicOrder = 220;      // the title screen
inline constexpr int IntroSceneMusicOrder = 161; // the intro story
inline constexpr int OutroMusicOrder = 238;      // the outro story
inline constexpr int NoMusicChange = -1;

// The order a menu screen starts the music from (mission accomplished 179, failed 178,
// briefing 0), or NoMusicChange for a screen that leaves the music alone.
int MenuMusicOrder(int screen);

// Plays "music" from `order` through the sound player (only a jump when it already plays).
void PlayMusicFrom(int order);

} // namespace kestrany
