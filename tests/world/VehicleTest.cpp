/*
 * Exercises TVehicle directly in a bare physics world. It checks how ApplyControls turns throttle
 * and steering into hinge-2 axle velocities, forces and stops, when braking starts and ends, and
 * which axles are driven. It also checks how heading, position, wheel positions and the body's
 * outline follow the chassis. The fixture places one car at (100, 100). Each frame updates the
 * car, applies its controls, clears HitNotified and steps the world 0.01 s. Several tests build
 * extra cars in the same world, well away from the first.
 */
#include "world/Vehicle.h"
#include "VehicleTestRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;

class VehicleTest : public ::testing::Test {
protected:
    TPhysicsWorld world;
    TVehicle car{world, MustangChassis(), MustangWheel(), MustangConfig()};

    void SetUp() override { car.SetPosition(100, 100); }

    // The default 100 frames make one simulated second of 0.01 s steps.
    void Settle(int frames = 100) {
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
    void Frame() {
        car.Update(0.01f);
        car.ApplyControls();
        car.HitNotified = false;
        world.Step(0.01f);
    }
    // Sets the chassis body's velocity along world x directly, without driving.
    void SetChassisSpeed(double vx) { dBodySetLinearVel(car.Body(0), vx, 0, 0); }
    // Reads one hinge-2 parameter of a wheel joint. As the drive and brake tests show, joints 0
    // and 1 are the front axles and joints 2 and 3 the rear.
    double Axle(int joint, int parameter) {
        return dJointGetHinge2Param(car.Joint(joint), parameter);
    }
};

TEST_F(VehicleTest, BrakingStartsWhenTheThrottleTurnsNegativeAndEndsNearStandstill) {
    SetChassisSpeed(10);
    // For throttle -0.5, joint 2 turns at w and joint 3 at -w.
    const double w = -0.5 * TVehicle::AxleTurnRate;
    car.Throttle = 0.5f;
    car.ApplyControls();
    EXPECT_FALSE(car.Braking);

    car.Throttle = -0.5f; // still drives backwards this once, then brakes
    car.ApplyControls();
    EXPECT_TRUE(car.Braking);
    EXPECT_DOUBLE_EQ(Axle(2, dParamVel2), w);
    EXPECT_DOUBLE_EQ(Axle(3, dParamVel2), -w);

    car.ApplyControls(); // braking: all four wheels held by the brake forces
    EXPECT_TRUE(car.Braking);
    for (int joint = 0; joint < 4; ++joint) {
        EXPECT_DOUBLE_EQ(Axle(joint, dParamVel2), 0.0) << joint;
        // Front joints 0 and 1 hold with FrontBrake, the rear joints with RearBrake.
        EXPECT_DOUBLE_EQ(Axle(joint, dParamFMax2),
                         joint < 2 ? car.Config.FrontBrake : car.Config.RearBrake)
            << joint;
    }

    SetChassisSpeed(0.005); // nearly stopped: the last braking call ends the state
    car.ApplyControls();
    EXPECT_FALSE(car.Braking);
    car.ApplyControls(); // and the same negative throttle now reverses
    EXPECT_DOUBLE_EQ(Axle(2, dParamVel2), w);
    // Reversing drives with the normal AxleForce again.
    EXPECT_DOUBLE_EQ(Axle(2, dParamFMax2), TVehicle::AxleForce);
}

TEST_F(VehicleTest, APositiveThrottleEndsBrakingAtOnce) {
    SetChassisSpeed(3);
    car.Throttle = -0.2f;
    car.ApplyControls();
    // The first negative call starts braking; the second applies the brake forces.
    car.ApplyControls();
    ASSERT_TRUE(car.Braking);
    car.Throttle = 0.3f;
    // A positive throttle clears Braking in the same call, and the next call drives at 0.3 times
    // AxleTurnRate.
    car.ApplyControls();
    EXPECT_FALSE(car.Braking);
    car.ApplyControls();
    EXPECT_NEAR(Axle(2, dParamVel2), 0.3 * TVehicle::AxleTurnRate, 1e-5);
}

TEST_F(VehicleTest, RearDriveLeavesTheFrontAxlesFree) {
    car.Throttle = 0.4f;
    car.ApplyControls();
    EXPECT_DOUBLE_EQ(Axle(0, dParamFMax2), 0.0);
    EXPECT_DOUBLE_EQ(Axle(1, dParamFMax2), 0.0);
    EXPECT_DOUBLE_EQ(Axle(2, dParamFMax2), TVehicle::AxleForce);
    EXPECT_DOUBLE_EQ(Axle(3, dParamFMax2), TVehicle::AxleForce);
}

TEST_F(VehicleTest, DriveValueChoosesTheDrivenAxles) {
    struct Case {
        int Drive;
        bool Front, Rear;
    };
    for (const Case& c :
         {Case{1, true, false}, Case{2, false, true}, Case{4, true, true}, Case{0, true, true}}) {
        car.Config.Drive = c.Drive;
        car.Throttle = 0.4f;
        car.ApplyControls();
        EXPECT_EQ(Axle(0, dParamFMax2) > 0, c.Front) << c.Drive;
        EXPECT_EQ(Axle(2, dParamFMax2) > 0, c.Rear) << c.Drive;
    }
}

TEST_F(VehicleTest, SteeringBelowTheDeadZoneCountsAsStraight) {
    car.Steer = -1.0f;
    // Thirty frames at full left lock turn the front wheel past -0.2 rad, so a straight target
    // needs a clear steering speed.
    Settle(30);
    const double angle = dJointGetHinge2Angle1(car.Joint(0));
    ASSERT_LT(angle, -0.2);
    struct Case {
        float Steer, Target;
    };
    // Inputs of magnitude 0.009 and below steer straight, while 0.02 is kept as the target. The
    // joint's steering speed is (target - angle) * SteerGain.
    for (const Case& c : {Case{0.005f, 0.0f}, Case{-0.009f, 0.0f}, Case{0.02f, 0.02f}}) {
        car.Steer = c.Steer;
        car.ApplyControls();
        const double now = dJointGetHinge2Angle1(car.Joint(0));
        EXPECT_NEAR(Axle(0, dParamVel), (c.Target - now) * TVehicle::SteerGain, 1e-9) << c.Steer;
    }
    // The steering stops are plus and minus SteerLimit.
    EXPECT_DOUBLE_EQ(Axle(0, dParamHiStop), car.Config.SteerLimit);
    EXPECT_DOUBLE_EQ(Axle(0, dParamLoStop), -car.Config.SteerLimit);
}

TEST_F(VehicleTest, HeadingIsTheAngleOfTheTailAxis) {
    // Heading is reported in [0, 360), so 300 stays 300 rather than becoming -60.
    for (float degrees : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 300.0f}) {
        car.SetHeading(degrees);
        car.Update(0.01f);
        EXPECT_NEAR(car.Heading, degrees, 1e-3) << degrees;
        EXPECT_GE(car.Heading, 0.0f);
        EXPECT_LT(car.Heading, 360.0f);
    }
}

TEST_F(VehicleTest, ACarTurnedByHeadingDrivesOffAlongIt) {
    for (float degrees : {0.0f, 90.0f, 210.0f}) {
        TVehicle turned{world, MustangChassis(), MustangWheel(), MustangConfig()};
        turned.SetPosition(200, 200);
        turned.SetHeading(degrees);
        // The first 50 frames idle so the car settles; then come 100 frames at throttle 0.4.
        for (int i = 0; i < 150; ++i) {
            turned.Update(0.01f);
            turned.Throttle = i < 50 ? 0.0f : 0.4f;
            turned.ApplyControls();
            world.Step(0.01f);
        }
        float x, y;
        turned.GetPosition(x, y);
        const double travelled = std::atan2(y - 200, x - 200) * 180 / std::numbers::pi;
        const double expected = degrees + 180; // the nose is the tail's opposite
        // std::remainder folds the difference into [-180, 180]. For 210, an expected 390 against a
        // travel direction of about 30 degrees gives 0.
        const double error = std::remainder(travelled - expected, 360.0);
        EXPECT_GT(std::hypot(x - 200, y - 200), 0.5) << degrees;
        EXPECT_LT(std::fabs(error), 3.0) << degrees;
        // The heading stays within 3 degrees of where it was set while the car drives straight.
        EXPECT_LT(std::fabs(std::remainder(turned.Heading - degrees, 360.0)), 3.0) << degrees;
    }
}

TEST_F(VehicleTest, ReversingRollsBackAndForwardDoesNot) {
    // The car settles, drives forward, coasts for 150 frames, then reverses at -0.2.
    Settle();
    car.Throttle = 0.4f;
    Settle(50);
    EXPECT_FALSE(car.IsRollingBack());
    car.Throttle = 0;
    Settle(150);
    car.Throttle = -0.2f;
    Settle(150);
    EXPECT_TRUE(car.IsRollingBack());
    // GetSpeed is positive while the car rolls back, so it reads as a magnitude.
    EXPECT_GT(car.GetSpeed(), 0.3f);
}

TEST_F(VehicleTest, WheelPositionsAreRangeChecked) {
    Settle(50);
    float x, y;
    car.GetWheelPosition(3, x, y);
    // With a tolerance of 0, GetWheelPosition must return WheelX[3] itself.
    EXPECT_NEAR(x, car.WheelX[3], 0);
    // Only indices 0..3 are valid; 4 and -1 throw std::out_of_range.
    EXPECT_THROW(car.GetWheelPosition(4, x, y), std::out_of_range);
    EXPECT_THROW(car.GetWheelPosition(-1, x, y), std::out_of_range);
}

TEST_F(VehicleTest, ContainsEveryPointBetweenItsWheels) {
    Settle(100);
    // Wheels 0 and 3 are front and rear on opposite sides, so their midpoint is the car's centre.
    const float cx = (car.WheelX[0] + car.WheelX[3]) / 2, cy = (car.WheelY[0] + car.WheelY[3]) / 2;
    EXPECT_TRUE(car.ContainsPoint(cx, cy));
    // just inside the left side (wheels 2 and 4), midway between the axles
    const float lx = (car.WheelX[1] + car.WheelX[3]) / 2, ly = (car.WheelY[1] + car.WheelY[3]) / 2;
    // Moving 5% from a side's midpoint toward the centre keeps the point just inside the outline.
    EXPECT_TRUE(car.ContainsPoint(lx + 0.05f * (cx - lx), ly + 0.05f * (cy - ly)));
    const float rx = (car.WheelX[0] + car.WheelX[2]) / 2, ry = (car.WheelY[0] + car.WheelY[2]) / 2;
    EXPECT_TRUE(car.ContainsPoint(rx + 0.05f * (cx - rx), ry + 0.05f * (cy - ry)));
    // A point one unit off along y, or two along x, lies outside the body.
    EXPECT_FALSE(car.ContainsPoint(cx, cy + 1.0f));
    EXPECT_FALSE(car.ContainsPoint(cx + 2.0f, cy));
}

TEST_F(VehicleTest, LocalPointsFollowTheChassis) {
    car.SetHeading(90);
    Settle(50);
    float wx, wy, wz;
    car.LocalToWorld(-1, 0, 0, wx, wy, wz); // one unit ahead of the nose: world -y at 90
    float x, y;
    car.GetPosition(x, y);
    EXPECT_NEAR(wx, x, 0.02);
    EXPECT_NEAR(wy, y - 1, 0.02);
}

// A car is drawn from its bodies' places from the first frame on: once placed and turned, each
// wheel already stands at its anchor on the ground, not in the middle of the body, and the
// first physics step leaves it there.
TEST_F(VehicleTest, APlacedCarHasItsWheelsAtTheirAnchorsBeforeItFirstMoves) {
    const TCarConfig config = MustangConfig();
    const float length = MustangChassis().SizeX, r = config.WheelRadius;
    // Front anchors lie FrontAxle lengths along negative local x, rear anchors RearAxle lengths
    // along positive x, each HalfTrack to a side, with wheels 0 and 2 on +y.
    const float anchorX[4] = {-config.FrontAxle * length, -config.FrontAxle * length,
                              config.RearAxle * length, config.RearAxle * length};
    const float anchorY[4] = {config.HalfTrack, -config.HalfTrack, config.HalfTrack,
                              -config.HalfTrack};
    for (float degrees : {0.0f, 90.0f, 210.0f}) {
        TVehicle placed{world, MustangChassis(), MustangWheel(), config};
        placed.SetPosition(50, 60);
        placed.SetHeading(degrees);
        const double a = degrees * std::numbers::pi / 180;
        for (int i = 0; i < 4; ++i) {
            // The anchor is rotated by the heading. At 90 degrees the front anchor (-FrontAxle *
            // length, HalfTrack) lands at (50 - HalfTrack, 60 - FrontAxle * length).
            const double x = 50 + anchorX[i] * std::cos(a) - anchorY[i] * std::sin(a);
            const double y = 60 + anchorX[i] * std::sin(a) + anchorY[i] * std::cos(a);
            // Geoms 1..4 are the wheels, each one past the index that GetWheelPosition takes.
            const dReal* wheel = dGeomGetPosition(placed.Geom(i + 1));
            EXPECT_NEAR(wheel[0], x, 1e-4) << degrees << " wheel " << i + 1;
            EXPECT_NEAR(wheel[1], y, 1e-4) << degrees << " wheel " << i + 1;
            // The wheel centre stands one radius above the ground, at z = WheelRadius.
            EXPECT_NEAR(wheel[2], r, 1e-4) << degrees << " wheel " << i + 1 << " on the ground";
            float wx, wy;
            placed.GetWheelPosition(i, wx, wy);
            EXPECT_NEAR(wx, x, 1e-4) << degrees << " wheel " << i + 1;
            EXPECT_NEAR(wy, y, 1e-4) << degrees << " wheel " << i + 1;
        }
        // After one update and one step, each wheel must still lie within 0.01 of its anchor.
        placed.Update(0.01f);
        world.Step(0.01f);
        for (int i = 0; i < 4; ++i) {
            const double x = 50 + anchorX[i] * std::cos(a) - anchorY[i] * std::sin(a);
            const double y = 60 + anchorX[i] * std::sin(a) + anchorY[i] * std::cos(a);
            const dReal* wheel = dGeomGetPosition(placed.Geom(i + 1));
            EXPECT_LT(std::hypot(wheel[0] - x, wheel[1] - y), 0.01) << degrees << " " << i + 1;
        }
    }
}

} // namespace
} // namespace kestrany
