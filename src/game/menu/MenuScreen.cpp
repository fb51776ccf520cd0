/*
 * Answers, for each menu screen, which music order it starts and whether the world, the mission
 * logic and a circling camera run behind it. All four answers come from one constant table that is
 * searched row by row. A value that has no row gets NoMusicChange and false for all three flags; 3
 * is such a value, since no enumerator names it.
 */
#include "game/menu/MenuScreen.h"

#include <array>

namespace kestrany {

namespace {

// Screen by screen: music order, world running behind it, mission running behind it, camera
// circling the car behind it.
struct TScreenRow {
    // RowOf returns the first row with a matching Screen, so a second row for the same screen
    // would never be read.
    TMenuScreen Screen;
    // Passed to the music player when the screen is shown, or NoMusicChange (-1) to leave the
    // music alone.
    int MusicOrder;
    bool WorldRuns;
    bool MissionRuns;
    bool CameraCircles;
};

// clang-format off
constexpr std::array<TScreenRow, 12> ScreenRows{{
    // screen                            music          world  rules  camera circles
    {TMenuScreen::None,                  NoMusicChange, true,  true,  false},
    {TMenuScreen::Main,                  NoMusicChange, false, false, false},
    {TMenuScreen::Options,               NoMusicChange, false, false, false},
    {TMenuScreen::PetrolStation,         NoMusicChange, true,  true,  false},
    {TMenuScreen::Service,               NoMusicChange, true,  true,  false},
    {TMenuScreen::MissionAccomplished,   179,           false, false, true},
    {TMenuScreen::MissionFailed,         178,           false, false, true},
    {TMenuScreen::Briefing,              0,             false, false, true},
    {TMenuScreen::LoadingHerbsAndSugar,  NoMusicChange, true,  true,  false},
    {TMenuScreen::LoadingHerbsAndCork,   NoMusicChange, true,  true,  false},
    {TMenuScreen::GameOver,              NoMusicChange, true,  false, false},
    {TMenuScreen::Credits,               NoMusicChange, true,  false, false},
}};
// clang-format on

const TScreenRow* RowOf(TMenuScreen screen) {
    // A linear search, so rows need not sit at their enum value: 12 rows cover the numbers 0..12
    // except 3.
    for (const TScreenRow& row : ScreenRows) {
        if (row.Screen == screen) {
            return &row;
        }
    }
    // Only a number without a row gets here; each caller turns null into NoMusicChange or false.
    return nullptr;
}

} // namespace

int MusicOrderOf(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    // For example, MissionFailed gives 178, Main gives NoMusicChange, and an unlisted number also
    // gives NoMusicChange.
    return row ? row->MusicOrder : NoMusicChange;
}

bool WorldRunsBehind(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    // None gives true because the world runs with the menu closed; GameOver also gives true, while
    // Briefing gives false.
    return row && row->WorldRuns;
}

bool MissionRunsBehind(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    return row && row->MissionRuns;
}

bool CameraCirclesBehind(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    return row && row->CameraCircles;
}

} // namespace kestrany
