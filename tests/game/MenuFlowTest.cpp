// The menu in the game: the driver in a hidden window (run under Xvfb) goes from the title
// through the main menu and the briefing into the city, and the screens are drawn and read back.
// Tests run in order on one driver; each brings it into the state it needs. The settings and
// the sound player come from this test program's global environment (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/Screenshot.h"
#include "engine/Settings.h"
#include "game/IntroSprite.h"
#include "game/PlayerData.h"
#include "game/menu/MenuImprovedEngine.h"
#include "world/Car.h"
#include "world/CarModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace kestrany {
namespace {

class MenuFlowTest : public TDriverSuite {
protected:
    void SetUp() override {
        Game->Keyboard.SetScripted({});
        Game->Keys = {};
    }

    // `frames` loop turns with these keys held (a key held over several turns is pressed once).
    static void Frames(int frames, std::initializer_list<int> held = {}) {
        for (int i = 0; i < frames; ++i) {
            TKeyTable keys{};
            for (int code : held) {
                keys[code] = 0x80;
            }
            Game->Keyboard.SetScripted(keys);
            Game->HandleInput();
            Game->Update();
            Game->RenderFrame();
        }
    }

    // One key pressed and released.
    static void Press(std::initializer_list<int> keys) {
        Frames(1, keys);
        Frames(1);
    }

    // The intro or outro story, skipped page by page (bounded, should it not end).
    static void SkipStory() {
        for (int page = 0;
             page < 100 && (Game->State == gsIntroScene || Game->State == gsOutroScene); ++page) {
            Press({Key::Space});
        }
    }

    // From wherever the flow is, into the city with the menu closed.
    static void Drive() {
        if (Game->State == gsIntroScreen) {
            Game->ShowMenu(TMenuScreen::Main);
            Press({Key::Enter}); // Start/Continue
            SkipStory();
        }
        if (!Game->Car) {
            ASSERT_EQ(Game->Menu.Screen, TMenuScreen::Briefing);
            Press({Key::Down});
            Press({Key::Enter}); // Continue
        }
        Game->ShowMenu(TMenuScreen::None);
        ASSERT_EQ(Game->State, gsInGame);
    }

    // The next frame as drawn, read back before it is shown.
    static TRgbImage Picture() {
        TRgbImage picture;
        Game->BeforeSwap = [&] {
            picture = Resized(ReadBackBuffer(Game->Window().Viewport()), 640, 480);
        };
        Frames(1);
        Game->BeforeSwap = nullptr;
        return picture;
    }

    // Pixels of the menu's orange in a rectangle of the 640 x 480 picture (origin bottom left).
    static int OrangePixels(const TRgbImage& picture, int x1, int y1, int x2, int y2) {
        int count = 0;
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const std::uint8_t* p =
                    &picture
                         .Pixels[std::size_t(((picture.Height - 1 - y) * picture.Width + x) * 3)];
                count += std::abs(p[0] - 255) < 24 && std::abs(p[1] - 162) < 24 && p[2] < 40;
            }
        }
        return count;
    }

    static std::string ShotDirectory() {
        const std::string directory = std::string(KESTRANY_TEST_OUTPUT) + "/menu-screens";
        std::filesystem::create_directories(directory);
        return directory;
    }
};

TEST_F(MenuFlowTest, TitleOpensTheMainMenuItselfAndStartLeadsThroughTheBriefingIntoTheCity) {
    ASSERT_EQ(Game->State, gsIntroScreen);
    EXPECT_FALSE(Game->IsMenuOpen());
    Game->IntroSprite->Frames = TIntroSprite::MenuFrame - 2;
    Frames(1);
    EXPECT_FALSE(Game->IsMenuOpen());
    Frames(1);
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Main) << "at frame 500 of the title";

    Game->Player->Mission = 1; // a new player: the story first, then the briefing
    Press({Key::Enter});
    EXPECT_EQ(Game->State, gsIntroScene);
    SkipStory();
    ASSERT_EQ(Game->State, gsInGame);
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Briefing);
    EXPECT_FALSE(Game->Car) << "no car before the first mission starts";

    Press({Key::Left}); // mission 1 allows the Skoda 120 only
    Press({Key::Down});
    Press({Key::Enter});
    EXPECT_FALSE(Game->IsMenuOpen());
    ASSERT_TRUE(Game->Car);
    ASSERT_NE(dynamic_cast<TModelCar*>(Game->Car.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TModelCar&>(*Game->Car).Model, 7) << "the Skoda 120";
    EXPECT_EQ(Game->Player->Car, 7);
}

TEST_F(MenuFlowTest, TheWorldStandsStillUnderTheMainMenuAndDrivesOnAfterIt) {
    Drive();
    Frames(80, {Key::Up});
    ASSERT_GT(Game->Car->GetSpeed(), 0.3f);
    Press({Key::Esc});
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::Main);
    float x = 0, y = 0, later = 0, laterY = 0;
    Game->Car->GetPosition(x, y);
    Frames(30);
    Game->Car->GetPosition(later, laterY);
    EXPECT_FLOAT_EQ(later, x);
    EXPECT_FLOAT_EQ(laterY, y);

    Press({Key::Enter}); // Start/Continue: back to driving
    EXPECT_FALSE(Game->IsMenuOpen());
    Frames(10);
    Game->Car->GetPosition(later, laterY);
    EXPECT_GT(std::hypot(later - x, laterY - y), 0.01f) << "the car rolls on";
}

TEST_F(MenuFlowTest, BehindTheEndOfAMissionTheCameraCirclesTheStandingCar) {
    Drive();
    for (TMenuScreen screen :
         {TMenuScreen::MissionAccomplished, TMenuScreen::MissionFailed, TMenuScreen::Briefing}) {
        Game->ShowMenu(TMenuScreen::None);
        Game->ShowMenu(screen);
        const float angle = Game->Camera->TurnAngle;
        Frames(10);
        EXPECT_NEAR(Game->Camera->TurnAngle - angle, 0.01f, 1e-4f) << int(screen);
    }
    Game->ShowMenu(TMenuScreen::None);
    Frames(2);
    EXPECT_NEAR(Game->Camera->TurnAngle, float(-std::numbers::pi / 2), 1e-4f)
        << "the top view looks north again";
}

TEST_F(MenuFlowTest, EscWithTabOpensTheMenuOnlyAndItsRestartWorks) {
    Drive();
    Press({Key::Esc, Key::Tab});
    EXPECT_EQ(Game->State, gsInGame) << "the map does not open under the menu";
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::Main);
    Press({Key::Down});
    EXPECT_NO_THROW(Press({Key::Enter})); // Restart mission
    EXPECT_EQ(Game->State, gsInGame);
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Briefing);
    Drive();

    Press({Key::Esc, Key::RightCtrl, Key::O}); // the menu and the outro in one frame
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Main);
    Game->ShowMenu(TMenuScreen::None);
    Press({Key::RightCtrl, Key::O}); // the outro alone: its pages, then the game over
    EXPECT_EQ(Game->State, gsOutroScene);
    SkipStory();
    EXPECT_EQ(Game->State, gsInGame);
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::GameOver);
    // The outro took the mission's targets away; the next tests drive a mission again.
    Game->ShowMenu(TMenuScreen::None);
    Game->StartMission(Game->Player->Mission);
}

TEST_F(MenuFlowTest, LosingTheFocusWhileDrivingOpensTheMainMenu) {
    Drive();
    Game->Window().NoteFocusLoss();
    int turns = 0;
    Game->BeforeTurn = [&](std::uint32_t) {
        if (turns++ == 2) {
            Game->State = gsQuit; // leave Run without a transition
        }
    };
    Game->Run();
    Game->State = gsInGame;
    Game->BeforeTurn = nullptr;
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Main);
    EXPECT_FALSE(Game->Menu.WorldRuns());
}

TEST_F(MenuFlowTest, SelectedItemIsOrangeWithItsMarkerBeside) {
    Drive();
    Game->ShowMenu(TMenuScreen::Main);
    Frames(2);
    const TRgbImage first = Picture();
    Press({Key::Down});
    const TRgbImage second = Picture();
    // "Start/Continue" at (350, 300) and "Restart mission" at (350, 270), 32 pixels high.
    EXPECT_GT(OrangePixels(first, 350, 300, 600, 330), 150);
    EXPECT_EQ(OrangePixels(first, 350, 270, 600, 298), 0);
    EXPECT_GT(OrangePixels(second, 350, 270, 600, 298), 150);
    EXPECT_EQ(OrangePixels(second, 350, 302, 600, 330), 0);
    // The marker stands left of the selected item and moves with it.
    int moved = 0;
    for (int y = 300; y < 328; ++y) {
        for (int x = 282; x < 344; ++x) {
            const std::size_t at = std::size_t(((479 - y) * 640 + x) * 3);
            moved += first.Pixels[at] != second.Pixels[at];
        }
    }
    EXPECT_GT(moved, 100);
}

TEST_F(MenuFlowTest, EnterAtAStationWhereTheCarStandsOpensItsScreen) {
    Drive();
    struct Case {
        float X, Y; // inside the station's area
        TMenuScreen Screen;
        int Arrow;
        float TCar::*Value;
        float Before, After; // 20 frames of the held arrow: 20 steps of 0.05
    };
    for (const Case& c :
         {Case{341.5f, 141.5f, TMenuScreen::PetrolStation, Key::Right, &TCar::Fuel, 50, 51},
          Case{259.5f, 403, TMenuScreen::Service, Key::Left, &TCar::Damage, 30, 29}}) {
        SCOPED_TRACE(int(c.Screen));
        Game->CreateCar(Game->Player->Car, c.X, c.Y, 0);
        Frames(40);
        Press({Key::Enter});
        ASSERT_EQ(Game->Menu.Screen, c.Screen);
        (*Game->Car).*c.Value = c.Before;
        Frames(20, {c.Arrow});
        EXPECT_NEAR((*Game->Car).*c.Value, c.After, 0.01f);
        Press({Key::Down});
        Press({Key::Enter}); // Return
        EXPECT_FALSE(Game->IsMenuOpen());
    }
    Game->CreateCar(Game->Player->Car, 300, 141.5f, 0); // a street, no station
    Frames(40);
    Press({Key::Enter});
    EXPECT_FALSE(Game->IsMenuOpen());
}

// Every screen in both languages, as PNGs under test-output/menu-screens; the end screens 6, 7,
// 9, 10, 11 and 12 are opened here the way the mission rules and the outro will open them.
TEST_F(MenuFlowTest, EveryScreenDrawsItsSelectedItemInBothLanguages) {
    Drive();
    struct Shot {
        TMenuScreen Screen;
        const char* Name;
        int ItemX, ItemY; // the selected item's label when the panel stands
    };
    const Shot shots[] = {
        {TMenuScreen::Main, "01-main", 350, 300},
        {TMenuScreen::Options, "02-options", 90, 300},
        {TMenuScreen::PetrolStation, "04-petrol-station", 124, 90},
        {TMenuScreen::Service, "05-service", 124, 90},
        {TMenuScreen::MissionAccomplished, "06-mission-accomplished", 434, 30},
        {TMenuScreen::MissionFailed, "07-mission-failed", 434, 30},
        {TMenuScreen::Briefing, "08-briefing", 170, 90},
        {TMenuScreen::LoadingHerbsAndSugar, "09-herbs-and-sugar", 434, 30},
        {TMenuScreen::LoadingHerbsAndCork, "10-austrian-herbs-and-cork", 434, 30},
        {TMenuScreen::GameOver, "11-game-over", 405, 30},
        {TMenuScreen::Credits, "12-credits", 405, 30},
    };
    const std::string directory = ShotDirectory();
    Game->Player->Score = Game->Player->BankedScore + 250;
    for (int language : {0, 1}) {
        Config->Language = std::uint8_t(language);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.Name);
            Game->ShowMenu(TMenuScreen::None);
            Game->ShowMenu(shot.Screen);
            Frames(62);
            const TRgbImage picture = Picture();
            WritePng(directory + "/" + shot.Name + (language ? "-cs.png" : "-en.png"), picture);
            EXPECT_GT(
                OrangePixels(picture, shot.ItemX, shot.ItemY, shot.ItemX + 120, shot.ItemY + 30),
                60);
        }
    }
    Config->Language = 0;
    Game->ShowMenu(TMenuScreen::None);
}

// Last: the window stays closed for the rest of the suite.
TEST_F(MenuFlowTest, ClosingTheWindowQuitsLikeTheMenusQuit) {
    Drive();
    Game->Window().RequestClose();
    Game->Run();
    EXPECT_EQ(Game->State, gsQuit);
}

} // namespace
} // namespace kestrany
