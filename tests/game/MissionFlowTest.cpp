// Missions in the real game: the car is put down where the player would have driven it (at the
// station, in the malls, at the factory gate), and the game's own steps do the rest: the target
// engine reaches the place, the mission's rule loads, unloads, judges and opens its screen, the
// menu's keys work the loading screen and Continue, and the progress is stored at once. The
// frames are written as pictures to build/test-output/mission-flow/.
#include "DriverSuite.h"
#include "engine/Screenshot.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "game/hud/HintSprite.h"
#include "game/targets/TargetEngine.h"
#include "world/Car.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kestrany {
namespace {

class MissionFlowTest : public TDriverSuite {
protected:
    void SetUp() override {
        Stored.clear();
        Game->SaveProgress = [this](const TPlayerData& progress) { Stored.push_back(progress); };
    }
    void TearDown() override {
        Game->SaveProgress = nullptr;
        Game->ShowMenu(TMenuScreen::None);
    }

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
    static void Press(int key) {
        Frames(1, {key});
        Frames(1);
    }

    // Mission `mission` started as the briefing's Continue starts it, in car `car`.
    static void Start(int mission, int car) {
        if (Game->State != gsInGame) {
            Game->ChosenCarModel = car;
            Game->Player->Mission = std::uint8_t(mission);
            Game->SetGameState(gsStartGame);
        } else {
            Game->ShowMenu(TMenuScreen::None);
            Game->Player->Mission = std::uint8_t(mission);
            Game->Player->SelectCar(car);
            Game->StartMission(mission);
        }
        Frames(2);
    }

    // The car put down at (x, y), facing north, and given frames to settle there.
    static void PutCar(float x, float y, int frames = 10) {
        Game->CreateCar(Game->Player->Car, x, y, 270);
        Frames(frames);
    }

    static void Shot(const std::string& name) {
        const std::string folder = std::string(KESTRANY_TEST_OUTPUT) + "/mission-flow";
        std::filesystem::create_directories(folder);
        Game->BeforeSwap = [&] {
            WritePng(folder + "/" + name + ".png", ReadBackBuffer(Game->Window().Viewport()));
        };
        Frames(1);
        Game->BeforeSwap = nullptr;
    }

    std::vector<TPlayerData> Stored;
};

TEST_F(MissionFlowTest, Mission4LoadsAtTheStationAndIsAccomplishedAtTheFactory) {
    Start(4, 6);
    ASSERT_EQ(Game->Mission, 4);
    ASSERT_EQ(Game->Targets->Count(), 2);
    Frames(30, {Key::Up});
    Shot("mission4-targets");
    PutCar(467, 151);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::LoadingHerbsAndSugar);
    EXPECT_EQ(Game->Targets->Count(), 1);
    Frames(40);                          // the panel rises into place
    Press(Key::Down);                    // from Load to the Ecuador herbs
    for (const int count : {4, 6, 20}) { // Ecuador, Armenia, sugar
        for (int i = 0; i < count; ++i) {
            Press(Key::Right);
        }
        Press(Key::Down);
    }
    Shot("mission4-loading");
    Press(Key::Enter); // Load
    ASSERT_FALSE(Game->Menu.IsOpen());
    const int scoreBefore = Game->Player->Score;
    PutCar(123, 466, 40);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::MissionAccomplished);
    Shot("mission4-accomplished");
    EXPECT_EQ(Game->Player->Score, scoreBefore);
    ASSERT_EQ(Stored.size(), 1u) << "stored once, as soon as it was accomplished";
    EXPECT_EQ(Stored[0].Mission, 5);
    EXPECT_EQ(Stored[0].BankedScore, Game->Player->Score);
    Press(Key::Enter); // Continue
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Briefing);
    EXPECT_EQ(Game->Player->Mission, 5);
}

TEST_F(MissionFlowTest, Mission4WithAStrangeCargoFailsWithItsMessage) {
    Start(4, 6);
    PutCar(467, 151);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::LoadingHerbsAndSugar);
    Press(Key::Enter); // Load, with nothing chosen
    PutCar(123, 466, 40);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::MissionFailed);
    Shot("mission4-failed");
    EXPECT_EQ(std::string(Game->Player->ResultMessage[0]), "What a strange cargo!");
    EXPECT_TRUE(Stored.empty());
}

TEST_F(MissionFlowTest, Mission1PaysTheGateAndStoresTheProgress) {
    Start(1, 7);
    EXPECT_NEAR(Game->Car->Fuel, 20, 0.01f);
    Frames(30);
    Shot("mission1-start");
    const int score = Game->Player->Score;
    PutCar(192, 219, 40);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::MissionAccomplished);
    Shot("mission1-accomplished");
    EXPECT_EQ(Game->Player->Score - score, 1000);
    ASSERT_EQ(Stored.size(), 1u);
    EXPECT_EQ(Stored[0].Mission, 2);
}

// Two loads of bottles: mall 3 gives 30, mall 2 (120, 366) then 20; 50 delivered.
TEST_F(MissionFlowTest, Mission8CarriesBottlesFromTheMallsToTheFactory) {
    Start(8, 6);
    PutCar(276, 167);
    EXPECT_EQ(Game->Player->Load.Counters[5], 30);
    Shot("mission8-loaded");
    PutCar(192, 219);
    EXPECT_EQ(Game->Delivered, 30);
    PutCar(120, 366);
    EXPECT_EQ(Game->Player->Load.Counters[5], 20);
    const int score = Game->Player->Score;
    PutCar(192, 219, 40);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::MissionAccomplished);
    Shot("mission8-accomplished");
    EXPECT_EQ(Game->Delivered, 50);
    EXPECT_EQ(Game->Player->Score - score, 7000 + (100 - int(Game->Car->Damage)) * 50);
}

// Eight restaurants in any order, each 50 s more; a flyer shouts at each.
TEST_F(MissionFlowTest, Mission19HandsOutFlyersAtEveryRestaurant) {
    Start(19, 1);
    ASSERT_EQ(Game->Targets->Count(), 8);
    Frames(20);
    Shot("mission19-arrows");
    const float places[8][2] = {{149, 277}, {245, 245}, {313, 288}, {342, 302},
                                {401, 142}, {470, 368}, {137, 410}, {90, 377}};
    for (const auto& place : places) {
        if (Game->Targets->Count() == 1) { // the hint box takes a new hint once it is clear
            for (int i = 0; i <= THintSprite::LastFrame && Game->Hud.HintShowing(); ++i) {
                Frames(1);
            }
            ASSERT_FALSE(Game->Hud.HintShowing());
        }
        PutCar(place[0], place[1], 3);
        if (Game->Targets->Count() == 7) {
            Shot("mission19-flyer");
        }
    }
    ASSERT_TRUE(Game->Hud.HintShowing());
    EXPECT_EQ(std::string(Game->Hud.Hint->Text[0]), "Awesome, flyers!")
        << "the last restaurant is the only one left: index 0";
    Frames(40);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::MissionAccomplished);
    Shot("mission19-accomplished");
}

TEST_F(MissionFlowTest, Mission2RunsOutOfTime) {
    Start(2, 6);
    Game->Player->MissionTime = 0.05f;
    Frames(40);
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::MissionFailed);
    EXPECT_EQ(std::string(Game->Player->ResultMessage[0]), "Time is up!");
    Press(Key::Enter); // Restart
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Briefing);
}

} // namespace
} // namespace kestrany
