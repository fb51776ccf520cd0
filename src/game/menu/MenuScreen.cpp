#include "game/menu/MenuScreen.h"

#include <array>

namespace kestrany {

namespace {

// Screen by screen: music order, world running behind it, mission running behind it.
struct TScreenRow {
    TMenuScreen Screen;
    int MusicOrder;
    bool WorldRuns;
    bool MissionRuns;
};

// clang-format off
constexpr std::array<TScreenRow, 12> ScreenRows{{
    {TMenuScreen::None,                 NoMusicChange, true,  true},
    {TMenuScreen::Main,                 NoMusicChange, false, false},
    {TMenuScreen::Options,              NoMusicChange, false, false},
    {TMenuScreen::PetrolStation,        NoMusicChange, true,  true},
    {TMenuScreen::Service,              NoMusicChange, true,  true},
    {TMenuScreen::MissionAccomplished,  179,           false, false},
    {TMenuScreen::MissionFailed,        178,           false, false},
    {TMenuScreen::Briefing,             0,             false, false},
    {TMenuScreen::LoadingHerbsAndSugar, NoMusicChange, true,  true},
    {TMenuScreen::LoadingHerbsAndCork,  NoMusicChange, true,  true},
    {TMenuScreen::GameOver,             NoMusicChange, true,  false},
    {TMenuScreen::Credits,              NoMusicChange, true,  false},
}};
// clang-format on

const TScreenRow* RowOf(TMenuScreen screen) {
    for (const TScreenRow& row : ScreenRows) {
        if (row.Screen == screen) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

int MusicOrderOf(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    return row ? row->MusicOrder : NoMusicChange;
}

bool WorldRunsBehind(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    return row && row->WorldRuns;
}

bool MissionRunsBehind(TMenuScreen screen) {
    const TScreenRow* row = RowOf(screen);
    return row && row->MissionRuns;
}

} // namespace kestrany
