// A gamepad as the game's input: its buttons and d-pad as keys on every screen, its stick and
// triggers as analogue driving amounts while driving (and the stick as arrows elsewhere), dead
// zones cut out; then through the key controller into the car's analogue inputs.
#include "game/PadControls.h"
#include "game/KeyCarController.h"
#include "world/Car.h"
#include "world/VehicleTestRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kestrany {
namespace {

// Builds a pad state with the listed buttons held and the listed axes set. Every other button and
// axis keeps the value a default-constructed TGamepadState gives it.
TGamepadState Pad(std::initializer_list<int> buttons = {},
                  std::initializer_list<std::pair<int, float>> axes = {}) {
    TGamepadState pad;
    for (int button : buttons) {
        pad.Buttons[std::size_t(button)] = true;
    }
    for (const auto& [axis, value] : axes) {
        pad.Axes[std::size_t(axis)] = value;
    }
    return pad;
}

// Returns the indices of the non-zero entries in ascending order. That is why the table test sorts
// its expected keys before comparing.
std::vector<int> KeysDown(const TKeyTable& keys) {
    std::vector<int> down;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i]) {
            down.push_back(int(i));
        }
    }
    return down;
}

// Stick values inside the zone give 0. Past it the travel is stretched so that 1 still gives 1.
// Anything past 1, such as 1.2, is clamped to 1.
TEST(PadControls, DeadZonesCutTheRestAndKeepFullTravel) {
    struct Case {
        float Axis, Amount;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{0.1f, 0.0f}, Case{-0.15f, 0.0f}, Case{0.575f, 0.5f},
          Case{-0.575f, -0.5f}, Case{1.0f, 1.0f}, Case{-1.0f, -1.0f}, Case{1.2f, 1.0f}}) {
        EXPECT_NEAR(StickAmount(c.Axis, StickDeadZone), c.Amount, 1e-5f) << "stick " << c.Axis;
    }
    // Triggers rest at -1. The expectations treat the axis as a press t = (axis + 1) / 2, so axis
    // -1 + 2·zone is exactly the zone's edge (amount 0), and axis 0 is t = 0.5, giving (0.5 -
    // zone) / (1 - zone).
    const float zone = TriggerDeadZone;
    for (const Case& c :
         {Case{-1.0f, 0.0f}, Case{-1.0f + 2 * zone, 0.0f}, Case{0.0f, (0.5f - zone) / (1 - zone)},
          Case{1.0f, 1.0f}, Case{1.2f, 1.0f}}) {
        EXPECT_NEAR(TriggerAmount(c.Axis, zone), c.Amount, 1e-5f) << "trigger " << c.Axis;
    }
    // A hundredth past the edge must already count, so the edge is the last zero value and not the
    // start of a wider band.
    EXPECT_GT(TriggerAmount(-1.0f + 2 * zone + 0.01f, zone), 0.0f);
}

// The Driving flag chooses what the stick and triggers become. While driving they are amounts; on
// other screens the stick is arrow keys and the triggers give nothing.
TEST(PadControls, ButtonsAndAxesBecomeKeysAndDrivingAmounts) {
    struct Case {
        const char* What;
        TGamepadState State;
        bool Driving;
        std::vector<int> Keys;
        TPadDriving Amounts;
    };
    // In the driving case LeftY -1 adds nothing. Steer -1 comes from LeftX, throttle from the
    // right trigger and brake from the left. On screens, LeftY -0.7 gives Up, so negative Y is up.
    // LeftY 0.5 gives no Down, so exactly half way is not yet an arrow.
    const Case cases[] = {
        {"nothing touched", Pad(), true, {}, {}},
        {"A selects", Pad({PadButton::A}), false, {Key::Enter}, {}},
        {"B and Start go back", Pad({PadButton::B, PadButton::Start}), false, {Key::Esc}, {}},
        {"X horn, Y lights", Pad({PadButton::X, PadButton::Y}), true, {Key::Q, Key::LeftCtrl}, {}},
        {"bumpers: R and camera",
         Pad({PadButton::LeftBumper, PadButton::RightBumper}),
         true,
         {Key::R, Key::C},
         {}},
        {"Back opens the map", Pad({PadButton::Back}), true, {Key::Tab}, {}},
        {"Guide and stick presses do nothing",
         Pad({PadButton::Guide, PadButton::LeftThumb, PadButton::RightThumb}),
         false,
         {},
         {}},
        {"d-pad as arrows",
         Pad({PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight}),
         true,
         {Key::Up, Key::Left, Key::Right, Key::Down},
         {}},
        {"driving: stick and triggers are amounts, no keys",
         Pad({}, {{PadAxis::LeftX, -1.0f},
                  {PadAxis::LeftY, -1.0f},
                  {PadAxis::RightTrigger, 1.0f},
                  {PadAxis::LeftTrigger, 1.0f}}),
         true,
         {},
         {-1.0f, 1.0f, 1.0f}},
        {"driving: a small lean of the stick is nothing",
         Pad({}, {{PadAxis::LeftX, 0.1f}, {PadAxis::RightTrigger, -0.9f}}),
         true,
         {},
         {}},
        {"driving: half way",
         Pad({}, {{PadAxis::LeftX, 0.575f}, {PadAxis::RightTrigger, 0.0f}}),
         true,
         {},
         {0.5f, (0.5f - TriggerDeadZone) / (1 - TriggerDeadZone), 0.0f}},
        {"menus: the stick past half way is an arrow, triggers nothing",
         Pad({}, {{PadAxis::LeftX, 0.6f}, {PadAxis::LeftY, -0.7f}, {PadAxis::RightTrigger, 1.0f}}),
         false,
         {Key::Up, Key::Right},
         {}},
        {"menus: the stick inside half way is nothing",
         Pad({}, {{PadAxis::LeftX, -0.45f}, {PadAxis::LeftY, 0.5f}}),
         false,
         {},
         {}},
        {"menus: down and left",
         Pad({}, {{PadAxis::LeftX, -0.9f}, {PadAxis::LeftY, 0.9f}}),
         false,
         {Key::Left, Key::Down},
         {}},
        {"the right stick is not bound",
         Pad({}, {{PadAxis::RightX, 1.0f}, {PadAxis::RightY, 1.0f}}),
         false,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TPadReading reading = ReadPad(c.State, c.Driving);
        std::vector<int> expected = c.Keys;
        // Each case lists its keys in whatever order reads best. Sorting matches KeysDown's
        // ascending output.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(KeysDown(reading.Keys), expected);
        EXPECT_NEAR(reading.Driving.Steer, c.Amounts.Steer, 1e-5f);
        EXPECT_NEAR(reading.Driving.Throttle, c.Amounts.Throttle, 1e-5f);
        EXPECT_NEAR(reading.Driving.Brake, c.Amounts.Brake, 1e-5f);
    }
}

// Apply adds the pad's keys to a table the keyboard has already filled and never clears keys the
// pad doesn't hold.
TEST(PadControls, PadKeysJoinTheKeyboardsAndNoPadChangesNothing) {
    TPadControls controls;
    TKeyTable keys{};
    // KeysDown counts any non-zero entry as down.
    keys[Key::Up] = 0x80; // held on the keyboard
    controls.Apply(Pad({PadButton::A}, {{PadAxis::RightTrigger, 1.0f}}), true, keys);
    EXPECT_EQ(KeysDown(keys), (std::vector<int>{Key::Enter, Key::Up}));
    EXPECT_EQ(controls.Driving.Throttle, 1.0f);

    TKeyTable untouched{};
    untouched[Key::Left] = 0x80;
    const TKeyTable before = untouched;
    // No pad at all must leave the keyboard's table exactly as it was and must zero the driving
    // amounts kept from the previous call.
    controls.Apply(std::nullopt, true, untouched);
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(controls.Driving, TPadDriving{}) << "a pad pulled out leaves no amounts behind";
}

// The controller hands the pad's amounts to the car, which turns them into part of its
// steering and throttle; keys beside them still give the whole value.
class PadDrivingTest : public ::testing::Test {
protected:
    test::TTestCarHost Host;
    TCar Car{Host, test::MustangChassis(), test::MustangWheel(), test::MustangConfig()};
    TKeyHistory Keys;
    TPadDriving Amounts;
    // The tests assign Amounts between turns and expect the controller to see the new values.
    TKeyCarController Controller{Keys, Amounts};

    // Each turn starts from an empty key table so that keys from the last turn don't stay held. It
    // runs the controller, advances the car by 10 ms and closes the turn in the key history.
    void Turn(std::initializer_list<int> down = {}) {
        Keys.Current = {};
        for (int key : down) {
            Keys.Current[key] = 0x80;
        }
        Controller.Control(Car);
        Car.Update(0.01f);
        Keys.EndTurn();
    }
};

// Pad amounts scale the car's configured full values: steer -0.5 gives -0.5·SteerInput. A held key
// gives the whole value even when the pad adds nothing. A brake amount drives the car backwards at
// that share of ReverseThrottle. Each check is followed by PostUpdate before the next turn.
TEST_F(PadDrivingTest, StickAndTriggersGiveTheirShareOfSteeringAndThrottle) {
    const TCarConfig& config = Car.Config;
    Amounts = {-0.5f, 0.25f, 0};
    Turn();
    EXPECT_FLOAT_EQ(Car.Steer, -0.5f * config.SteerInput);
    EXPECT_FLOAT_EQ(Car.Throttle, 0.25f * config.ForwardThrottle);
    Car.PostUpdate();

    Amounts = {0.8f, 0, 0};
    Turn({Key::Up});
    EXPECT_FLOAT_EQ(Car.Steer, 0.8f * config.SteerInput);
    EXPECT_FLOAT_EQ(Car.Throttle, config.ForwardThrottle) << "the key gives the whole throttle";
    Car.PostUpdate();

    Amounts = {0.3f, 0, 0};
    Turn({Key::Left});
    EXPECT_FLOAT_EQ(Car.Steer, 0.3f * config.SteerInput) << "right wins, as with two keys";
    Car.PostUpdate();

    Amounts = {0, 0, 0.5f};
    Turn();
    EXPECT_FLOAT_EQ(Car.Throttle, -0.5f * config.ReverseThrottle);
    EXPECT_FLOAT_EQ(Car.BrakeShare, 0.5f);
    Car.PostUpdate();

    Amounts = {};
    Turn();
    EXPECT_EQ(Car.Steer, 0.0f);
    EXPECT_EQ(Car.Throttle, 0.0f);
}

} // namespace
} // namespace kestrany
