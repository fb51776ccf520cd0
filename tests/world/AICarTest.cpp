#include "world/traffic/AICar.h"
#include "VehicleTestRig.h"
#include "world/BezierCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrany {
namespace {

using test::TTestCarHost;

// A road whose every point is taken, or free, as the test says.
class TStubRoad : public TOccupancy {
public:
    bool IsOccupied(float, float) const override { return Occupied; }
    bool Occupied = false;
};

// The Mustang's chassis with the traffic's steering and the traffic values of every AI car.
TAICarParts TrafficParts() {
    TAICarParts parts{test::MustangChassis(), test::MustangWheel(), test::MustangConfig()};
    parts.Config.SteerInput = parts.Config.SteerLimit = 1.1f;
    parts.Config.MaxSpeed = 2.2f;
    parts.Config.EngineSound = 0;
    parts.Config.AIApproachTime = 1.25f;
    parts.Config.AIMaxAngle = 10;
    parts.Config.AIReach = 1.25f;
    parts.Config.AIStep = 1;
    return parts;
}

// A straight road eastwards from (100.5, 100.5), 40 cells long.
std::unique_ptr<TBezierCurve> StraightEast() {
    auto curve = std::make_unique<TBezierCurve>();
    curve->AddPoint(100.5f, 100.5f, 0);
    curve->AddPoint(140.5f, 100.5f, 40);
    curve->Prepare();
    return curve;
}

// A square loop of side 20 driven clockwise (east, south, west, north), knots every 4 cells.
std::unique_ptr<TBezierCurve> SquareLoop() {
    auto curve = std::make_unique<TBezierCurve>();
    float t = 0;
    auto side = [&](float x0, float y0, float dx, float dy) {
        for (int i = 0; i < 5; ++i, t += 4) {
            curve->AddPoint(x0 + dx * float(i) * 4, y0 + dy * float(i) * 4, t);
        }
    };
    side(100.5f, 200.5f, 1, 0);
    side(120.5f, 200.5f, 0, -1);
    side(120.5f, 180.5f, -1, 0);
    side(100.5f, 180.5f, 0, 1);
    curve->Prepare();
    return curve;
}

class AICarTest : public ::testing::Test {
protected:
    TTestCarHost host;
    TStubRoad road;
    TAICar car{host, road, TrafficParts()};
};

TEST_F(AICarTest, HeadingsFollowTheCurveAndTheTargetSettlesOnTheNextBend) {
    auto loop = SquareLoop();
    car.PlaceOnCurve(*loop, true, 2, 12);
    EXPECT_NEAR(car.HeadingAt(8), 180, 0.5f) << "eastwards: the tail points west";
    EXPECT_NEAR(car.HeadingAt(28), 90, 0.5f) << "southwards";
    EXPECT_NEAR(car.HeadingAt(48), 0, 0.5f);
    EXPECT_NEAR(car.HeadingAt(68), 270, 0.5f);
    host.Frame(car);
    EXPECT_NEAR(car.Heading, 180, 1.0f);
    // The first target is where the road has turned by more than 10 degrees: the first bend.
    EXPECT_GT(car.CurveT, 14);
    EXPECT_LT(car.CurveT, 22);
    EXPECT_NEAR(car.TargetDistance, std::hypot(car.TargetX - car.X, car.TargetY - car.Y), 1e-4f);
    EXPECT_FALSE(car.Lights) << "noon";
    // At the end of a loop the target wraps to its start.
    car.CurveT = loop->TMax() - 0.5f;
    car.TargetHeading = car.HeadingAt(car.CurveT);
    car.AdvanceTarget(1);
    EXPECT_LT(car.CurveT, 10);
}

TEST_F(AICarTest, AOneWayCurveKeepsItsLastKnotAsTheFinalTarget) {
    auto road40 = StraightEast();
    car.PlaceOnCurve(*road40, false, 0, 12);
    EXPECT_EQ(car.CurveT, road40->TMax());
    EXPECT_FLOAT_EQ(car.TargetX, 140.5f);
    car.AdvanceTarget(1);
    EXPECT_EQ(car.CurveT, road40->TMax());
}

TEST_F(AICarTest, ACurveThatNeverTurnsEndsTheTargetSearchAfterOneLap) {
    TBezierCurve still; // every point the same: the heading never changes
    still.AddPoint(50.5f, 50.5f, 0);
    still.AddPoint(50.5f, 50.5f, 8);
    still.Prepare();
    car.PlaceOnCurve(still, true, 0, 12);
    EXPECT_GE(car.CurveT, still.TMin());
    EXPECT_LE(car.CurveT, still.TMax());
}

TEST_F(AICarTest, AStuckCarBacksOutAfter401FramesAndResumesAtAMultipleOf150) {
    auto road40 = StraightEast();
    road.Occupied = true;
    car.PlaceOnCurve(*road40, false, 0, 12);
    const float startX = car.X;
    for (int frame = 1; frame <= 400; ++frame) {
        host.Frame(car);
    }
    EXPECT_EQ(car.DriveState, TAICar::Driving);
    EXPECT_NEAR(car.X, startX, 0.05f) << "blocked: it waits";
    host.Frame(car);
    EXPECT_EQ(car.StepCount, 401);
    EXPECT_EQ(car.DriveState, TAICar::BackingOut);
    for (int frame = 402; frame < 450; ++frame) {
        host.Frame(car);
        ASSERT_EQ(car.DriveState, TAICar::BackingOut) << frame;
    }
    EXPECT_LT(car.X, startX - 0.1f) << "it backed out westwards";
    road.Occupied = false;
    host.Frame(car);
    EXPECT_EQ(car.DriveState, TAICar::Driving);
    const float backX = car.X;
    for (int frame = 0; frame < 200; ++frame) {
        host.Frame(car);
    }
    EXPECT_GT(car.X, backX + 1) << "and drove on";
}

TEST_F(AICarTest, ItFollowsALoopRoundABlockAndKeepsItsFuelAndPaint) {
    auto loop = SquareLoop();
    car.PlaceOnCurve(*loop, true, 2, 12);
    float worst = 0;
    float lastT = car.CurveT;
    int wraps = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        host.Frame(car);
        // distance from the square's outline
        const float dx = std::max(std::fabs(car.X - 110.5f) - 10, 0.0f);
        const float dy = std::max(std::fabs(car.Y - 190.5f) - 10, 0.0f);
        const float outside = std::hypot(dx, dy);
        const float inside =
            std::min(10 - std::fabs(car.X - 110.5f), 10 - std::fabs(car.Y - 190.5f));
        worst = std::max(worst, outside > 0 ? outside : std::max(inside, 0.0f));
        wraps += car.CurveT < lastT ? 1 : 0;
        lastT = car.CurveT;
    }
    EXPECT_GE(wraps, 2) << "two laps in a minute";
    EXPECT_LT(worst, 0.9f) << "it keeps to its lane";
    EXPECT_EQ(car.Fuel, 100);
    EXPECT_EQ(car.Damage, 0);
}

} // namespace
} // namespace kestrany
