// The game's music: one tracker module, registered as "music", whose sections start at fixed
// orders. Each occasion of the game plays it from its own order (the menu screens' orders are
// in menu/MenuScreen.h).
#pragma once

namespace kestrany {

inline constexpr int TitleMusicOrder = 220;      // the title screen
inline constexpr int IntroSceneMusicOrder = 161; // the intro story
inline constexpr int OutroMusicOrder = 238;      // the outro story

// Plays "music" from `order` through the sound player (only a jump when it already plays).
void PlayMusicFrom(int order);

} // namespace kestrany
