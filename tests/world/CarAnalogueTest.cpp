// Analogue inputs: a pedal or stick gives a share of the whole throttle, brake force or
// steering; keys (a flag set without an amount) keep giving the whole value.
#include "VehicleTestRig.h"
#include "world/Car.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;
using test::TTestCarHost;

class CarAnalogue : public ::testing::Test {
protected:
    TTestCarHost host;
    TCar car{host, MustangChassis(), MustangWheel(), MustangConfig()};

    void SetUp() override {
        car.SetPosition(100, 100);
        car.SetHeading(180); // nose east
    }

    void Frames(int count, const std::function<void(TCar&)>& inputs) {
        for (int i = 0; i < count; ++i) {
            inputs(car);
            host.Frame(car);
        }
    }
};

TEST_F(CarAnalogue, AmountsAreClampedSharesAndTheLargerOfAFrameCounts) {
    car.Accelerate(0.4f);
    car.Accelerate(0.7f);
    car.Accelerate(0.2f);
    EXPECT_EQ(car.Input, CarInput::Accelerate);
    EXPECT_FLOAT_EQ(car.Amounts.Accelerate, 0.7f);
    car.Brake(0);
    car.SteerLeft(-0.5f);
    car.SteerRight(std::nanf(""));
    EXPECT_EQ(car.Input, CarInput::Accelerate) << "nothing pushed gives no input";
    car.SteerRight(3.0f);
    EXPECT_FLOAT_EQ(car.Amounts.SteerRight, 1.0f);
    car.Brake(0.3f);
    car.Brake(); // a key beside the pedal: whole
    EXPECT_FLOAT_EQ(car.Amounts.Brake, 1.0f);
    car.PostUpdate();
    EXPECT_EQ(car.Input, 0);
    car.Input = CarInput::SteerLeft; // flags set directly, as traffic does, are whole
    car.Update(0.01f);
    EXPECT_FLOAT_EQ(car.Steer, -car.Config.SteerInput);
}

TEST_F(CarAnalogue, HalfThrottleCruisesAtAboutHalfTheTopSpeed) {
    Frames(600, [](TCar& c) { c.Accelerate(0.5f); });
    const float half = car.GetSpeed();
    Frames(600, [](TCar& c) { c.Accelerate(); });
    const float full = car.GetSpeed();
    EXPECT_GT(full, 0.9f * car.Config.MaxSpeed);
    EXPECT_GT(half, 0.4f * full);
    EXPECT_LT(half, 0.65f * full);
}

TEST_F(CarAnalogue, ALightBrakeStopsLaterThanAFullOne) {
    auto stoppingDistance = [this](float pedal) {
        car.PlaceAtRest(100, 100, 180);
        Frames(300, [](TCar& c) { c.Accelerate(); });
        const float startX = car.X;
        int frames = 0;
        while (car.GetSpeed() > 0.05f && frames < 2000) {
            Frames(1, [pedal](TCar& c) { c.Brake(pedal); });
            ++frames;
            if (car.IsRollingBack()) {
                break; // stopped and about to reverse
            }
        }
        return std::fabs(car.X - startX);
    };
    const float full = stoppingDistance(1.0f);
    const float light = stoppingDistance(0.3f);
    EXPECT_GT(full, 0.2f);
    EXPECT_GT(light, 1.5f * full);
}

TEST_F(CarAnalogue, PartSteeringTurnsAWiderCircle) {
    auto headingChange = [this](float stick) {
        car.PlaceAtRest(100, 100, 180);
        float turned = 0; // summed frame by frame, so a full circle does not wrap
        for (int i = 0; i < 300; ++i) {
            const float before = car.Heading;
            Frames(1, [stick](TCar& c) {
                c.Accelerate(0.5f);
                c.SteerLeft(stick);
            });
            turned += std::remainder(car.Heading - before, 360.0f);
        }
        return turned;
    };
    const float whole = headingChange(1.0f);
    const float part = headingChange(0.3f);
    EXPECT_GT(part, 5.0f);
    EXPECT_GT(whole, part * 1.5f);
}

} // namespace
} // namespace kestrany
