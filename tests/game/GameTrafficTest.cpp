// Traffic in the running game: the driver goes through gsStartGame into mission 14's street
// (hidden window, under Xvfb), where the traffic engine holds the mission's counts and its cars
// and pedestrians move in the driver's own loop; behind a screen that freezes the world they stand
// still, and behind the game-over screen they live round the fly-over camera's point. The settings
// and the sound player come from this test program's global environment (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/Random.h"
#include "game/GameEngine.h"
#include "world/BezierCurve.h"
#include "world/Car.h"
#include "world/traffic/TrafficEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kestrany {
namespace {

struct TPlace {
    const void* Who = nullptr;
    float X = 0, Y = 0;
};

class GameTrafficTest : public TDriverSuite {
protected:
    static void SetUpTestSuite() {
        StartDriver();
        RandomSeed(14);
        Game->Player->Mission = 14; // the mission the game starts in
        Game->ChosenCarModel = 1;
        Game->SetGameState(gsStartGame);
    }

    // Runs the main loop for `frames` turns without keys.
    static void Play(std::uint32_t frames) {
        const std::uint32_t first = Game->FrameCounter;
        Game->BeforeTurn = [&](std::uint32_t frame) {
            Game->Keyboard.SetScripted(TKeyTable{});
            if (frame - first == frames) {
                Game->State = gsQuit; // leave Run without a transition, to play on later
            }
        };
        Game->Run();
        Game->State = gsInGame;
        Game->BeforeTurn = nullptr;
    }

    // The screen as if the menu showed it, whether or not its page is registered yet: what runs
    // behind a screen depends on the screen alone.
    static void Behind(TMenuScreen screen) { Game->Menu.Screen = screen; }

    static std::vector<TPlace> CarPlaces() {
        std::vector<TPlace> places;
        for (int i = 0; i < Game->Traffic->CarCount(); ++i) {
            if (const TAICar* car = Game->Traffic->Car(std::size_t(i))) {
                places.push_back({car, car->X, car->Y});
            }
        }
        return places;
    }

    static std::vector<TPlace> PedestrianPlaces() {
        std::vector<TPlace> places;
        for (int i = 0; i < Game->Traffic->HumanCount(); ++i) {
            if (const THumanMesh* human = Game->Traffic->Human(std::size_t(i))) {
                places.push_back({human, human->X(), human->Y()});
            }
        }
        return places;
    }

    // How many of `before` are still the same object and stand more than `distance` away now.
    static int Moved(const std::vector<TPlace>& before, const std::vector<TPlace>& now,
                     float distance) {
        int moved = 0;
        for (const TPlace& a : before) {
            for (const TPlace& b : now) {
                if (a.Who == b.Who && std::hypot(a.X - b.X, a.Y - b.Y) > distance) {
                    ++moved;
                }
            }
        }
        return moved;
    }
};

TEST_F(GameTrafficTest, TheMissionsCountsAreOnTheStreetAndTheCarsDrive) {
    ASSERT_EQ(Game->State, gsInGame);
    ASSERT_TRUE(Game->Traffic);
    EXPECT_EQ(Game->Traffic->HumanCount(), 80) << "mission 14's row";
    EXPECT_EQ(Game->Traffic->CarCount(), 4);
    EXPECT_EQ(Game->Traffic->LaneLoopCount(), 36u) << "traced on the city's cell map";

    Behind(TMenuScreen::None); // the briefing freezes the world
    Play(2);
    const std::vector<TPlace> cars = CarPlaces();
    const std::vector<TPlace> pedestrians = PedestrianPlaces();
    EXPECT_EQ(cars.size(), 4u) << "every slot has a car on a lane loop";
    EXPECT_GT(pedestrians.size(), 40u);

    Play(300); // less than a refresh, so the same cars and pedestrians are out
    EXPECT_GE(Moved(cars, CarPlaces(), 5.0f), 3) << "the traffic cars drive";
    EXPECT_GE(Moved(pedestrians, PedestrianPlaces(), 0.2f), int(pedestrians.size()) / 2)
        << "the pedestrians walk";
}

TEST_F(GameTrafficTest, TheWorldStandsStillBehindTheOptionsScreen) {
    Behind(TMenuScreen::None);
    Play(5);
    Behind(TMenuScreen::Options);
    const std::vector<TPlace> cars = CarPlaces();
    const std::vector<TPlace> pedestrians = PedestrianPlaces();
    const int counter = Game->Traffic->RefreshCounter();
    ASSERT_FALSE(cars.empty());
    Play(120);
    EXPECT_EQ(Moved(cars, CarPlaces(), 0), 0);
    EXPECT_EQ(Moved(pedestrians, PedestrianPlaces(), 0), 0);
    EXPECT_EQ(Game->Traffic->RefreshCounter(), counter) << "no traffic update";

    Behind(TMenuScreen::None); // and it goes on once the screen closes
    Play(60);
    EXPECT_NE(Game->Traffic->RefreshCounter(), counter);
    EXPECT_GE(Moved(cars, CarPlaces(), 0.5f), 1);
}

TEST_F(GameTrafficTest, BehindTheGameOverScreenTheCameraFliesLaneLoop23AndTrafficFollowsIt) {
    Behind(TMenuScreen::GameOver);
    Game->SetCameraMode(TDrivingCamera::FlyOver);
    const TBezierCurve& loop = Game->Traffic->LaneLoop(TTrafficEngine::FlyOverCurve);
    ASSERT_EQ(Game->DrivingCamera.FlyOverCurve, &loop);
    EXPECT_EQ(Game->DrivingCamera.FlyOverParameter, loop.TMin());

    Play(600); // six curve units along the loop, through a refresh
    const float t = Game->DrivingCamera.FlyOverParameter;
    float x = 0, y = 0;
    loop.GetPoint(t - 0.01f, x, y);
    EXPECT_NEAR(Game->DrivingCamera.FlyOverX, x, 0.01f);
    EXPECT_NEAR(Game->DrivingCamera.FlyOverY, y, 0.01f);
    EXPECT_TRUE(Game->Traffic->Area().Contains(x, y))
        << "the traffic's area is the fly-over point's, not the car's";
    EXPECT_GT(std::hypot(x - Game->Car->X, y - Game->Car->Y), 1.0f);

    Game->SetCameraMode(TDrivingCamera::TopView);
    Behind(TMenuScreen::None);
}

} // namespace
} // namespace kestrany
