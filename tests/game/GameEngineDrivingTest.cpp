// The driving keys end to end: the driver goes through gsStartGame into the city (hidden
// window, under Xvfb) and is then fed scripted keys through its own main loop. The settings and
// the sound player come from this test program's global environment (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/DataPath.h"
#include "engine/Resources.h"
#include "game/CheckpointSprite.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "game/SymbolMesh.h"
#include "world/Car.h"
#include "world/CarModels.h"
#include "world/CityScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace kestrany {
namespace {

// Every test here shares the one game started below, so each may meet what earlier tests left,
// such as the car swapped to model 4 in the first test.
class GameEngineDrivingTest : public TDriverSuite {
protected:
    static void SetUpTestSuite() {
        // Goes through gsStartGame once for the whole suite; the first test asserts the game then
        // stands in gsInGame with a car.
        StartDriver();
        Game->ChosenCarModel = 0; // the Mustang
        Game->SetGameState(gsStartGame);
    }

    // Runs the main loop for `frames` turns with the keys of each turn from `script`.
    static void Play(std::uint32_t frames,
                     const std::map<std::uint32_t, std::vector<int>>& script) {
        // BeforeTurn gets the absolute frame number; subtracting `first` makes script keys
        // relative, so entry 0 is this Play's first turn.
        const std::uint32_t first = Game->FrameCounter;
        Game->BeforeTurn = [&](std::uint32_t frame) {
            // Built fresh each turn, so any key missing from this turn's entry reads as released,
            // and a key held over several turns must be listed in each entry.
            TKeyTable keys{};
            if (const auto it = script.find(frame - first); it != script.end()) {
                for (int code : it->second) {
                    keys[code] = 0x80;
                }
            }
            Game->Keyboard.SetScripted(keys);
            // Turns 0 to frames-1 play the script, and the turn numbered `frames` ends the loop.
            // For example, Play(80, …) stops at turn 80.
            if (frame - first == frames) {
                Game->State = gsQuit; // leave Run without a transition, to play on later
            }
        };
        Game->Run();
        // Set directly rather than through SetGameState, so no transition out of gsQuit is
        // checked, and the next Play or test finds the game driving.
        Game->State = gsInGame;
        // Cleared because the lambda refers to this call's script and frames, which end with it.
        Game->BeforeTurn = nullptr;
    }
};

TEST_F(GameEngineDrivingTest, ArrowKeysDriveAndTheModelKeysSwapTheCarInPlace) {
    ASSERT_EQ(Game->State, gsInGame);
    ASSERT_TRUE(Game->Car);
    ASSERT_NE(dynamic_cast<TModelCar*>(Game->Car.get()), nullptr);
    ASSERT_EQ(dynamic_cast<TModelCar&>(*Game->Car).Model, 0) << "the Mustang";
    float startX = 0, startY = 0;
    Game->Car->GetPosition(startX, startY);

    std::map<std::uint32_t, std::vector<int>> accelerate;
    for (std::uint32_t frame = 0; frame < 80; ++frame) {
        accelerate[frame] = {Key::Up};
    }
    Play(80, accelerate);
    float x = 0, y = 0;
    Game->Car->GetPosition(x, y);
    EXPECT_GT(Game->Car->GetSpeed(), 0.5f);
    EXPECT_GT(std::hypot(x - startX, y - startY), 0.3f);

    const float heading = Game->Car->Heading;
    // Right Ctrl goes down alone on turn 0 and is still held when Digit1 + 4 arrives on turn 1,
    // which swaps in model 4.
    Play(3, {{0, {Key::RightCtrl}}, {1, {Key::RightCtrl, Key::Digit1 + 4}}});
    EXPECT_EQ(dynamic_cast<TModelCar&>(*Game->Car).Model, 4) << "the Chevy";
    float swappedX = 0, swappedY = 0;
    Game->Car->GetPosition(swappedX, swappedY);
    // The new car's reported position agrees with its X field, and its heading stays within 1.0 of
    // the old one.
    EXPECT_NEAR(swappedX, Game->Car->X, 0.1f);
    EXPECT_NEAR(Game->Car->Heading, heading, 1.0f);
    // The vehicle list holds only the new car: its first node points at it, and the next node is
    // the end.
    EXPECT_EQ(Game->City->Vehicles.First()->Data, static_cast<TVehicle*>(Game->Car.get()));
    EXPECT_TRUE(Game->City->Vehicles.First()->Next->IsEnd()) << "the old car left the vehicle list";
}

TEST_F(GameEngineDrivingTest, CAndQTogglePerPressNotPerHeldFrame) {
    const std::uint8_t mode = Game->DrivingCamera.Mode;
    const bool lights = Game->Car->Lights;
    // C and Q held over turns 0 to 2 count as one press, so the camera mode and the lights each
    // change.
    Play(4, {{0, {Key::C, Key::Q}}, {1, {Key::C, Key::Q}}, {2, {Key::C, Key::Q}}});
    EXPECT_NE(Game->DrivingCamera.Mode, mode);
    EXPECT_NE(Game->Car->Lights, lights);
    // Turn 0 has no keys, turn 1 presses once and turn 2 releases; one more toggle brings both
    // values back to where the test began.
    Play(3, {{1, {Key::C, Key::Q}}});
    EXPECT_EQ(Game->DrivingCamera.Mode, mode);
    EXPECT_EQ(Game->Car->Lights, lights);
}

TEST_F(GameEngineDrivingTest, StationsAreMarkedByTurningSymbolsAndTintedDiscs) {
    // Judging by the expected tints, indexes 0 to 3 are petrol stations and 4 to 9 are services.
    // Each symbol stands at height 3 over its disc's position.
    ASSERT_EQ(Game->StationSymbols.size(), 10u);
    ASSERT_EQ(Game->StationDiscs.size(), 10u);
    struct Expected {
        std::size_t Index;
        float X, Y;
        std::uint8_t R, G, B;
    };
    const Expected cases[] = {
        {0, 341, 142, 255, 0, 100}, // the first petrol station
        {3, 445, 407, 255, 0, 100}, // the last one
        {4, 259, 403, 0, 220, 255}, // the first service
        {9, 128, 129, 0, 220, 255}, // the last one
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.Index);
        const TMesh& symbol = *Game->StationSymbols[c.Index];
        EXPECT_NE(dynamic_cast<const TSymbolMesh*>(&symbol), nullptr);
        EXPECT_FLOAT_EQ(symbol.Position.x, c.X);
        EXPECT_FLOAT_EQ(symbol.Position.y, c.Y);
        EXPECT_FLOAT_EQ(symbol.Position.z, 3.0f);
        const TSprite3D& disc = *Game->StationDiscs[c.Index];
        EXPECT_FLOAT_EQ(disc.Position.x, c.X);
        EXPECT_FLOAT_EQ(disc.Position.y, c.Y);
        EXPECT_EQ(std::tuple(disc.R, disc.G, disc.B), std::tuple(c.R, c.G, c.B));
    }

    bool symbolListed = false;
    // Scans the mesh list for the first symbol, so the symbols are drawn with the scene and not
    // just held in StationSymbols.
    Game->Meshes.ForEach(
        [&](const TMesh* mesh) { symbolListed |= mesh == Game->StationSymbols[0].get(); });
    EXPECT_TRUE(symbolListed);

    const float angle = Game->StationSymbols[0]->Angle;
    Play(10, {});
    EXPECT_NEAR(Game->StationSymbols[0]->Angle - angle, 10.0f, 1.0f) << "one degree a frame";
    for (const auto& disc : Game->StationDiscs) {
        EXPECT_GE(disc->Width, 3.5f);
        EXPECT_LE(disc->Width, 4.5f);
    }
}

TEST_F(GameEngineDrivingTest, AReachedDiscFadesOutWithinNinetySixFrames) {
    // A disc built on its own, outside the game's lists; the Target kind takes the tint (180, 255,
    // 0).
    TCheckpointSprite disc(TCheckpointKind::Target, 10, 10);
    EXPECT_EQ(std::tuple(disc.R, disc.G, disc.B), std::tuple(180, 255, 0));
    disc.Animate();
    disc.CheckState();
    EXPECT_EQ(disc.Alpha, 192) << "an unreached disc keeps its alpha";
    disc.Reached = true;
    // The numbers fit a fade of 2 per frame: 192 − 95 × 2 = 2, still visible. The next CheckState
    // reaches 0 and hides the disc, which is the ninety-sixth step.
    for (int frame = 0; frame < 95; ++frame) {
        disc.Animate();
        disc.CheckState();
    }
    EXPECT_EQ(disc.Alpha, 2);
    EXPECT_TRUE(disc.Visible);
    disc.CheckState();
    EXPECT_EQ(disc.Alpha, 0);
    EXPECT_FALSE(disc.Visible);
    disc.CheckState();
    EXPECT_EQ(disc.Alpha, 0) << "no wrap below zero";
}

} // namespace
} // namespace kestrany
