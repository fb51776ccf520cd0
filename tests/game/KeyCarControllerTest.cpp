// The player's keys become the car's one-frame input flags, the same flags every other driver
// of a car sets; the headlights switch once per press, not per frame held.
#include "game/KeyCarController.h"
#include "world/Car.h"
#include "world/VehicleTestRig.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;

// A car that counts its horn blasts.
struct THornCar : TCar {
    using TCar::TCar;
    void PlayHorn() override { ++Horns; }
    int Horns = 0;
};

class KeyCarControllerTest : public ::testing::Test {
protected:
    test::TTestCarHost Host;
    THornCar Car{Host, MustangChassis(), MustangWheel(), MustangConfig()};
    TKeyHistory Keys;
    TKeyCarController Controller{Keys};

    // One turn with `down` held: the controller's commands, then the turn ends.
    std::uint8_t Turn(std::initializer_list<int> down) {
        Keys.Current = {};
        for (int key : down) {
            Keys.Current[key] = 0x80;
        }
        Car.Input = 0;
        Controller.Control(Car);
        Keys.EndTurn();
        return Car.Input;
    }
};

TEST_F(KeyCarControllerTest, HeldKeysSetTheInputFlagsOfThatFrame) {
    struct Case {
        std::initializer_list<int> Keys;
        std::uint8_t Input;
    };
    for (const Case& c : {
             Case{{}, 0},
             Case{{Key::Up}, CarInput::Accelerate},
             Case{{Key::Down}, CarInput::Brake},
             Case{{Key::Space}, CarInput::Brake},
             Case{{Key::Left}, CarInput::SteerLeft},
             Case{{Key::Right}, CarInput::SteerRight},
             Case{{Key::Up, Key::Left}, CarInput::Accelerate | CarInput::SteerLeft},
             Case{{Key::Q, Key::C, Key::Tab}, 0},
         }) {
        EXPECT_EQ(Turn(c.Keys), c.Input);
    }
}

TEST_F(KeyCarControllerTest, QSwitchesTheLightsOncePerPress) {
    ASSERT_FALSE(Car.Lights);
    Turn({Key::Q});
    EXPECT_TRUE(Car.Lights);
    Turn({Key::Q});
    Turn({Key::Q});
    EXPECT_TRUE(Car.Lights) << "held, not pressed again";
    Turn({});
    Turn({Key::Q});
    EXPECT_FALSE(Car.Lights);
}

TEST_F(KeyCarControllerTest, LeftCtrlSoundsTheHornOnEveryFrameItIsHeld) {
    Turn({Key::LeftCtrl});
    Turn({Key::LeftCtrl});
    Turn({});
    EXPECT_EQ(Car.Horns, 2);
    EXPECT_EQ(Car.Input, 0) << "the horn is no driving flag";
}

} // namespace
} // namespace kestrany
