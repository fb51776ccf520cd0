// The menu's screens by name: their music and what goes on behind them. (The menu's own rules
// are in MenuLogicTest.cpp, the menu in the running game in MenuFlowTest.cpp.)
#include "game/menu/MenuScreen.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

using enum TMenuScreen;

TEST(MenuScreenTest, MusicAndWhatRunsBehindEachScreen) {
    struct Case {
        TMenuScreen Screen;
        int Music;
        bool World, Mission, Circles;
    };
    for (const Case& c : {
             Case{None, NoMusicChange, true, true, false},
             Case{Main, NoMusicChange, false, false, false},
             Case{Options, NoMusicChange, false, false, false},
             Case{PetrolStation, NoMusicChange, true, true, false},
             Case{Service, NoMusicChange, true, true, false},
             Case{MissionAccomplished, 179, false, false, true},
             Case{MissionFailed, 178, false, false, true}, Case{Briefing, 0, false, false, true},
             Case{LoadingHerbsAndSugar, NoMusicChange, true, true, false},
             Case{LoadingHerbsAndCork, NoMusicChange, true, true, false},
             Case{GameOver, NoMusicChange, true, false, false},
             Case{Credits, NoMusicChange, true, false, false},
             Case{TMenuScreen(3), NoMusicChange, false, false, false}, // no such screen
         }) {
        SCOPED_TRACE(int(c.Screen));
        EXPECT_EQ(MusicOrderOf(c.Screen), c.Music);
        EXPECT_EQ(WorldRunsBehind(c.Screen), c.World);
        EXPECT_EQ(MissionRunsBehind(c.Screen), c.Mission);
        EXPECT_EQ(CameraCirclesBehind(c.Screen), c.Circles);
    }
}

} // namespace
} // namespace kestrany
