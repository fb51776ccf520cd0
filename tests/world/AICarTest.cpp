#include "world/traffic/AICar.h"
#include "VehicleTestRig.h"
#include "engine/Random.h"
#include "world/BezierCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// A square loop of side 20 round (110.5, 190.5) driven clockwise (east, south, west, north),
// a knot every 4 cells, starting mid-way along the top side and closing on its start, as a
// traced lane loop does.
std::unique_ptr<TBezierCurve> SquareLoop() {
    auto curve = std::make_unique<TBezierCurve>();
    auto perimeter = [](float s, float& x, float& y) { // s cells clockwise from the NW corner
        if (s < 20) {
            x = 100.5f + s, y = 200.5f;
        } else if (s < 40) {
            x = 120.5f, y = 200.5f - (s - 20);
        } else if (s < 60) {
            x = 120.5f - (s - 40), y = 180.5f;
        } else {
            x = 100.5f, y = 180.5f + (s - 60);
        }
    };
    for (int t = 0; t <= 80; t += 4) {
        float x = 0, y = 0;
        perimeter(float((t + 8) % 80), x, y);
        curve->AddPoint(x, y, float(t));
    }
    curve->Prepare();
    return curve;
}

// Distance from (x, y) to the curve, sampled every tenth of a parameter unit.
float DistanceToCurve(const TBezierCurve& curve, float x, float y) {
    float best = 1e9f;
    for (float t = curve.TMin(); t <= curve.TMax(); t += 0.1f) {
        float cx = 0, cy = 0;
        curve.GetPoint(t, cx, cy);
        best = std::min(best, std::hypot(cx - x, cy - y));
    }
    return best;
}

class AICarTest : public ::testing::Test {
protected:
    void SetUp() override { RandomSeed(5); }

    TTestCarHost host;
    TStubRoad road;
    TAICar car{host, road, TrafficParts()};
};

TEST_F(AICarTest, HeadingsFollowTheCurveAndTheTargetSettlesOnTheNextBend) {
    auto loop = SquareLoop();
    car.PlaceOnCurve(*loop, true, 2, 12);
    EXPECT_NEAR(car.HeadingAt(2), 180, 0.5f) << "eastwards: the tail points west";
    EXPECT_NEAR(car.HeadingAt(22), 90, 0.5f) << "southwards";
    EXPECT_NEAR(car.HeadingAt(42), 0, 0.5f);
    EXPECT_NEAR(car.HeadingAt(62), 270, 0.5f);
    host.Frame(car);
    EXPECT_NEAR(car.Heading, 180, 1.0f);
    // The first target is where the road has turned by more than 10 degrees: the first bend.
    EXPECT_GT(car.CurveT, 8);
    EXPECT_LT(car.CurveT, 14);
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

// The road as the traffic engine sees it: a car stands where its wheel quad is.
class TCarsOnRoad : public TOccupancy {
public:
    bool IsOccupied(float x, float y) const override {
        for (const TCar* car : Cars) {
            if (car->ContainsPoint(x, y)) {
                return true;
            }
        }
        return false;
    }
    std::vector<const TCar*> Cars;
};

// A single probe a car length ahead loses a car that is already closer than that, and the
// follower would drive on into it.
TEST_F(AICarTest, AFollowerStopsBehindAStandingCarWithoutTouchingIt) {
    auto road40 = StraightEast();
    TCarsOnRoad cars;
    TAICar leader{host, road, TrafficParts()};
    TAICar follower{host, cars, TrafficParts()};
    cars.Cars = {&leader};
    leader.PlaceOnCurve(*road40, false, 12, 12);
    follower.PlaceOnCurve(*road40, false, 0, 12);
    road.Occupied = true; // the leader waits (and would back out after 400 frames)
    bool touched = false;
    for (int frame = 0; frame < TAICar::StuckFrames; ++frame) {
        host.Frame(leader, follower);
        dContactGeom contact;
        touched =
            touched || dCollide(leader.Geom(0), follower.Geom(0), 1, &contact, sizeof(contact)) > 0;
    }
    EXPECT_FALSE(touched);
    const float gap = leader.X - follower.X;
    EXPECT_GT(gap, follower.ChassisSize.x);
    EXPECT_LT(gap, 3.5f) << "it closed up";
    EXPECT_LT(follower.GetSpeed(), 0.1f);
}

TEST_F(AICarTest, ItFollowsALoopRoundABlockAndKeepsItsFuelAndPaint) {
    auto loop = SquareLoop();
    car.PlaceOnCurve(*loop, true, 2, 12);
    float worst = 0;
    float lastT = car.CurveT;
    int wraps = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        host.Frame(car);
        if (frame % 10 == 0) {
            worst = std::max(worst, DistanceToCurve(*loop, car.X, car.Y));
        }
        wraps += car.CurveT < lastT ? 1 : 0;
        lastT = car.CurveT;
    }
    EXPECT_GE(wraps, 2) << "two laps in a minute";
    EXPECT_LT(worst, 0.5f) << "it keeps to its lane";
    EXPECT_EQ(car.Fuel, 100);
    EXPECT_EQ(car.Damage, 0);
}

} // namespace
} // namespace kestrany
