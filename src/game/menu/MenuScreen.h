// TMenuScreen: the screens of the in-game menu by name, with the numbers the game has always
// given them (the driver's ShowMenu takes these, never a bare number), and what each screen
// means for the rest of the frame: its music, and whether the world and the mission go on
// behind it.
#pragma once

#include <cstdint>

namespace kestrany {

enum class TMenuScreen : std::uint8_t {
    None = 0,                 // the menu is closed
    Main = 1,                 // start / continue, restart, options, quit
    Options = 2,              // camera view, music and sound volumes, language
    PetrolStation = 4,        // buy fuel (the car stands in a petrol-station area)
    Service = 5,              // repairs (the car stands in a service area)
    MissionAccomplished = 6,  //
    MissionFailed = 7,        //
    Briefing = 8,             // the mission's briefing and the car choice
    LoadingHerbsAndSugar = 9, // the two cargo-loading screens
    LoadingHerbsAndCork = 10, //
    GameOver = 11,            // behind it the camera flies over the town
    Credits = 12,             // likewise
};

inline constexpr int NoMusicChange = -1;

// The order a screen starts the music from (mission accomplished 179, failed 178, briefing 0),
// or NoMusicChange for a screen that leaves the music alone.
int MusicOrderOf(TMenuScreen screen);

// Traffic, vehicles and physics go on with the menu closed, behind the screens the car stands
// at (petrol station, service, loading) and behind the fly-over screens; other screens freeze
// the world.
bool WorldRunsBehind(TMenuScreen screen);

// The mission's game-logic step runs with the menu closed and behind the screens the car stands
// at.
bool MissionRunsBehind(TMenuScreen screen);

// Behind the end-of-mission and briefing screens the world stands and the camera slowly circles
// the car.
bool CameraCirclesBehind(TMenuScreen screen);

} // namespace kestrany
