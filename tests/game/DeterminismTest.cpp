// A scripted drive is repeatable however loaded the machine is: the same drive runs twice, the
// second time with every frame held up as on a busy machine, and ends with the car, the traffic
// cars and the pedestrians in the same places and the same picture on the screen. The world
// advances one fixed step per frame, never by the measured frame time. Runs in a hidden window
// under Xvfb; the settings and the sound player come from this test program's global environment
// (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/Random.h"
#include "engine/Screenshot.h"
#include "game/GameEngine.h"
#include "game/MissionSetup.h"
#include "world/Car.h"
#include "world/traffic/TrafficEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace kestrany {
namespace {

struct TDriveEnd {
    float X = 0, Y = 0, Heading = 0;
    TRgbImage Picture;                // the last frame
    std::vector<float> TrafficPlaces; // x, y of every traffic car and pedestrian out
};

class DeterminismTest : public TDriverSuite {
protected:
    // Each drive starts its own driver: nothing of the first run may carry into the second.
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}

    static constexpr std::uint32_t Frames = 240;

    // Keys of frame `frame` of the drive: lights on, away along the street, a long left turn,
    // then hard braking.
    static TKeyTable KeysAt(std::uint32_t frame) {
        TKeyTable keys{};
        const auto hold = [&](int key, std::uint32_t from, std::uint32_t to) {
            if (frame >= from && frame < to) {
                keys[key] = 0x80;
            }
        };
        hold(Key::Q, 5, 6);
        hold(Key::Up, 10, 170);
        hold(Key::Left, 60, 130);
        hold(Key::Down, 170, 230);
        return keys;
    }

    // Mission 20's street at 15:00, in the Golf, with `lag` added to every frame.
    static TDriveEnd Drive(std::chrono::milliseconds lag) {
        StartDriver();
        RandomSeed(20);
        Game->Player->Mission = 20; // the mission the game starts in
        Game->ChosenCarModel = 1;
        Game->SetGameState(gsStartGame);
        const std::uint32_t first = Game->FrameCounter;
        TDriveEnd end;
        Game->BeforeTurn = [&](std::uint32_t frame) {
            Game->Keyboard.SetScripted(KeysAt(frame - first));
            std::this_thread::sleep_for(lag);
            if (frame - first == Frames) {
                Game->SetGameState(gsQuit);
            }
        };
        Game->BeforeSwap = [&] {
            if (Game->FrameCounter - first == Frames - 1) {
                end.Picture = ReadBackBuffer(Game->Window().Viewport());
            }
        };
        Game->Run();
        end.X = Game->Car->X;
        end.Y = Game->Car->Y;
        end.Heading = Game->Car->Heading;
        const TTrafficEngine& traffic = *Game->Traffic;
        for (int i = 0; i < traffic.CarCount(); ++i) {
            if (const TAICar* car = traffic.Car(std::size_t(i))) {
                end.TrafficPlaces.insert(end.TrafficPlaces.end(), {car->X, car->Y});
            }
        }
        for (int i = 0; i < traffic.HumanCount(); ++i) {
            if (const THumanMesh* human = traffic.Human(std::size_t(i))) {
                end.TrafficPlaces.insert(end.TrafficPlaces.end(), {human->X(), human->Y()});
            }
        }
        StopDriver();
        return end;
    }
};

TEST_F(DeterminismTest, ASlowedDriveEndsWhereTheSameDriveAtFullSpeedEnds) {
    const TDriveEnd fast = Drive(std::chrono::milliseconds(0));
    const TDriveEnd slow = Drive(std::chrono::milliseconds(30));
    const std::string folder = KESTRANY_TEST_OUTPUT;
    std::filesystem::create_directories(folder);
    WritePng(folder + "/determinism-fast.png", fast.Picture);
    WritePng(folder + "/determinism-slow.png", slow.Picture);

    const auto setup = MissionSetupOf(20);
    ASSERT_TRUE(setup);
    EXPECT_GT(std::hypot(fast.X - setup->StartX, fast.Y - setup->StartY), 1.0f)
        << "the drive went somewhere";
    EXPECT_EQ(fast.X, slow.X);
    EXPECT_EQ(fast.Y, slow.Y);
    EXPECT_EQ(fast.Heading, slow.Heading);
    EXPECT_GT(fast.TrafficPlaces.size(), 2 * 20u) << "traffic cars and pedestrians were out";
    EXPECT_EQ(fast.TrafficPlaces, slow.TrafficPlaces);
    ASSERT_EQ(fast.Picture.Width, slow.Picture.Width);
    ASSERT_EQ(fast.Picture.Height, slow.Picture.Height);
    EXPECT_TRUE(fast.Picture.Pixels == slow.Picture.Pixels)
        << "the last frames differ: see determinism-fast.png and determinism-slow.png";
}

} // namespace
} // namespace kestrany
