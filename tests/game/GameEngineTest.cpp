// The game driver in a hidden window (run under Xvfb): one driver for the suite, because the
// title screen loads inside its constructor. Tests put it into the state they need directly.
// The settings and the sound player come from this test program's global environment
// (GameLoadingTest.cpp).
#include "game/GameEngine.h"
#include "DriverSuite.h"
#include "engine/DataPath.h"
#include "engine/Resources.h"
#include "game/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrany {
namespace {

class GameEngineTest : public TDriverSuite {
protected:
    void SetUp() override {
        Game->Keyboard.SetScripted({});
        Game->Keys = {};
    }

    // One loop turn's input with these keys held (by a script).
    static void Turn(std::initializer_list<int> held) {
        TKeyTable keys{};
        for (int code : held) {
            keys[code] = 0x80;
        }
        Game->Keyboard.SetScripted(keys);
        Game->HandleInput();
    }
};

TEST_F(GameEngineTest, ConstructionEndsOnTheTitleScreen) {
    EXPECT_EQ(Game->State, gsIntroScreen);
}

TEST_F(GameEngineTest, SameStateIsNoTransition) {
    Game->State = gsInMap;
    EXPECT_NO_THROW(Game->SetGameState(gsInMap));
    EXPECT_EQ(Game->State, gsInMap);
}

TEST_F(GameEngineTest, ForbiddenTransitionThrowsAfterTheStateChanged) {
    struct Case {
        TGameState From, To;
        const char* Message;
    };
    for (const Case& c : {Case{gsIntroScreen, gsInMap, "gsInMap: Invalid previous state."},
                          Case{gsInMap, gsOutroScene, "gsOutroScene: Invalid previous state."},
                          Case{gsIntroScene, gsInGame, "gsInGame: Invalid previous state."},
                          Case{gsInGame, gsIntroScreen, "gsIntroScreen: Invalid previous state."},
                          Case{gsOutroScene, gsIntroScene, "gsIntroScene: Invalid previous state."},
                          Case{gsInMap, gsStartGame, "gsStartGame: Invalid previous state."}}) {
        Game->State = c.From;
        try {
            Game->SetGameState(c.To);
            ADD_FAILURE() << GameStateName(c.From) << " -> " << GameStateName(c.To);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
        EXPECT_EQ(Game->State, c.To);
    }
}

TEST_F(GameEngineTest, QuitIsAllowedFromEveryState) {
    for (TGameState from :
         {gsNone, gsIntroScreen, gsIntroScene, gsStartGame, gsInGame, gsInMap, gsOutroScene}) {
        Game->State = from;
        EXPECT_NO_THROW(Game->SetGameState(gsQuit)) << GameStateName(from);
        EXPECT_EQ(Game->State, gsQuit);
    }
}

TEST_F(GameEngineTest, ShiftTabTogglesTheMinimapOncePerPressAndTabAloneOpensTheMap) {
    Game->State = gsInGame;
    Game->ShowMap = false;
    Turn({Key::LeftShift, Key::Tab});
    EXPECT_TRUE(Game->ShowMap);
    Turn({Key::LeftShift, Key::Tab}); // still held: not a new press
    EXPECT_TRUE(Game->ShowMap);
    EXPECT_EQ(Game->State, gsInGame);
    Turn({Key::LeftShift});
    Turn({Key::LeftShift, Key::Tab});
    EXPECT_FALSE(Game->ShowMap);
    Turn({});
    Turn({Key::Tab});
    EXPECT_EQ(Game->State, gsInMap);
    Turn({Key::Tab}); // held in the map: nothing
    EXPECT_EQ(Game->State, gsInMap);
}

TEST_F(GameEngineTest, RightCtrlFunctionKeysSelectAMissionOfTheTableOnly) {
    struct Case {
        std::initializer_list<int> Held;
        int Mission;
    };
    const int f1 = Key::F1, f3 = Key::F1 + 2, f8 = Key::F1 + 7, f9 = Key::F1 + 8;
    for (const Case& c : {Case{{Key::RightCtrl, f3}, 3}, Case{{Key::RightCtrl, f1}, 1},
                          Case{{Key::RightCtrl, Key::RightShift, f1}, 11},
                          Case{{Key::RightCtrl, Key::Up, Key::RightShift, f8}, 28},
                          Case{{Key::RightCtrl, Key::Up, f9}, 28}, // 29 has no mission: ignored
                          Case{{f3}, 28}}) {                       // no Right Ctrl: nothing
        Game->State = gsInGame;
        Game->ShowMenu(TMenuScreen::None); // the briefing of the case before
        Turn({});
        Turn(c.Held);
        EXPECT_EQ(Game->Mission, c.Mission);
        EXPECT_EQ(Game->Player->Mission, c.Mission);
    }
}

TEST_F(GameEngineTest, SetHourFollowsTheClockTableAndKeepsLightingOutsideIt) {
    Game->Hour = 0;
    Game->Darkness = 0;
    struct Step {
        int Hour, Darkness;
    };
    // 0 first: equal to the stored hour, so nothing changes; above 24 keeps what was.
    for (const Step& s : {Step{0, 0}, Step{20, 120}, Step{5, 84}, Step{3, 178}, Step{12, 0},
                          Step{23, 178}, Step{30, 178}, Step{18, 64}, Step{9, 0}, Step{24, 178}}) {
        Game->SetHour(s.Hour);
        EXPECT_EQ(Game->Hour, s.Hour);
        EXPECT_EQ(Game->Darkness, s.Darkness) << "hour " << s.Hour;
    }
}

// Hours 4 to 8 once kept whatever lighting came before: mission 13 (08:00) was dark after
// mission 12 (01:00) and mission 23 (04:00) daylight with the lamps on. Each hour now has the
// lighting of the clock, whatever came before.
TEST_F(GameEngineTest, EveryHourFromFourToEightLooksTheSameWhateverCameBefore) {
    struct Case {
        int Hour, Darkness;
    };
    for (const Case& c : {Case{4, 178}, Case{5, 84}, Case{6, 84}, Case{7, 84}, Case{8, 0}}) {
        for (int before : {1, 12, 20}) {
            Game->SetHour(before);
            Game->SetHour(c.Hour);
            EXPECT_EQ(Game->Darkness, c.Darkness) << c.Hour << " after " << before;
        }
    }
    Game->SetHour(1);
    const auto night = Game->NightColour;
    EXPECT_GT(night[2], night[0] + 20) << "night is blue-black, not grey";
    EXPECT_GT(night[2], night[1] + 20);
}

} // namespace
} // namespace kestrany
