/*
 * Steers a traffic car along a Bezier curve. PlaceOnCurve puts it on the curve and picks a first
 * target. Update turns the heading error and the distance to the target into steering and pedals,
 * and PostUpdate moves the target on or switches to backing out. AdvanceTarget walks CurveT
 * forward until the curve has turned by more than AIMaxAngle, so the target skips straight
 * stretches. PlaceOnCurve must run before the first Update, since Curve starts null.
 */
#include "world/traffic/AICar.h"

#include "engine/GameHelpers.h"
#include "engine/Random.h"
#include "world/BezierCurve.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace kestrany {

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2;
constexpr float FullTank = 100;
constexpr float MinStride = 0.01f;

// Lights of a car placed at an hour: the row whose hours hold it decides.
enum class TLightsRule { Off, On, OneInTen };
struct TLightsRow {
    int FirstHour, LastHour;
    TLightsRule Rule;
};
// Rows are checked in order and the first whose FirstHour..LastHour holds the hour wins; an hour
// in no row, such as 25, gives no lights.
constexpr std::array<TLightsRow, 5> LightsByHour{{
    {INT_MIN, 3, TLightsRule::On},
    {4, 8, TLightsRule::Off},
    {9, 17, TLightsRule::Off},
    {18, 21, TLightsRule::OneInTen},
    {22, 24, TLightsRule::On},
}};

// Heading (degrees, vehicle convention) of the way from (x0, y0) to (x1, y1).
float HeadingOfWay(float x0, float y0, float x1, float y1) {
    return RadToHeading(std::atan2(x1 - x0, y0 - y1) + HalfPi);
}

} // namespace

bool TrafficLightsAt(int hour) {
    for (const TLightsRow& row : LightsByHour) {
        if (row.FirstHour <= hour && hour <= row.LastHour) {
            return row.Rule == TLightsRule::On ||
                   (row.Rule == TLightsRule::OneInTen && Random(10) == 0);
        }
    }
    return false;
}

TAICar::TAICar(TCarHost& host, const TOccupancy& road, const TAICarParts& parts)
    : TCar(host, parts.Chassis, parts.Wheel, parts.Config), Road(road) {}

void TAICar::PlaceOnCurve(const TBezierCurve& curve, bool loop, float t, int hour) {
    DriveState = Driving;
    Curve = &curve;
    float x = 0, y = 0;
    curve.GetPoint(t, x, y);
    const float heading = HeadingAt(t);
    SetPosition(x, y);
    SetHeading(heading);
    // Each car gets its own top speed: the change is -SpeedSpread plus twice SpeedSpread times the
    // draw, so a draw of 0.5 keeps MaxSpeed and a draw of 0 lowers it by 0.25.
    Config.MaxSpeed += -SpeedSpread + Random() * 2 * SpeedSpread;
    TargetHeading = heading;
    CurveT = t;
    Loop = loop;
    SetLights(false);
    SetLights(TrafficLightsAt(hour));
    AdvanceTarget(Config.AIStep);
}

float TAICar::HeadingAt(float t) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Curve->GetPoint(t, x0, y0);
    Curve->GetPoint(t + HeadingProbe, x1, y1);
    return HeadingOfWay(x0, y0, x1, y1);
}

bool TAICar::ReachedTarget() const {
    return std::fabs(TargetX - X) < Config.AIReach && std::fabs(TargetY - Y) < Config.AIReach;
}

void TAICar::AdvanceTarget(float step) {
    if (!Loop && CurveT == Curve->TMax()) {
        return; // the final target of a one-way curve
    }
    // A curve that never turns by AIMaxAngle would keep the search going round for ever: one
    // lap is enough to find every bend.
    const float stride = std::max(std::fabs(step), MinStride);
    // Example: a curve from 0 to 10 with a step of 0.5 gives 20 + 2 = 22 tries; MinStride keeps a
    // zero step from dividing by zero.
    const int lap = int((Curve->TMax() - Curve->TMin()) / stride) + 2;
    float heading = TargetHeading;
    for (int n = 0; n < lap; ++n) {
        CurveT += step;
        if (CurveT > Curve->TMax()) {
            // Past the end, a loop wraps to TMin while a one-way curve stops at TMax, which also
            // ends the search below; a negative step that runs below TMin wraps to TMax.
            CurveT = Loop ? Curve->TMin() : Curve->TMax();
        } else if (CurveT < Curve->TMin()) {
            CurveT = Curve->TMax();
        }
        Curve->GetPoint(CurveT, TargetX, TargetY);
        heading = HeadingAt(CurveT);
        // Each probe is compared with the previous target's heading, not the last probe's, so a
        // slow bend is still caught once its turns add up past AIMaxAngle.
        if (std::fabs(AngleDiff(heading, TargetHeading)) > Config.AIMaxAngle ||
            (!Loop && CurveT == Curve->TMax())) {
            break;
        }
    }
    TargetDistance = std::hypot(TargetX - X, TargetY - Y);
    TargetHeading = heading;
}

float TAICar::HeadingError() const {
    return AngleDiff(Heading, HeadingOfWay(X, Y, TargetX, TargetY));
}

void TAICar::SteerTowardsTarget(float diff) {
    if (diff > 0) {
        SteerRight();
    } else if (diff < 0) {
        SteerLeft();
    }
}

void TAICar::ProbePoint(float lengths, float& x, float& y) const {
    float z = 0;
    LocalToWorld(Config.HeadLamps[0].X - lengths * ChassisSize.x, 0, 0, x, y, z);
}

float TAICar::StoppingDistance() const {
    const float deceleration = 2 * (Config.FrontBrake + Config.RearBrake) /
                               (BrakeDecelerationScale * Config.Mass * Config.WheelRadius);
    const float speed = GetSpeed();
    return deceleration > 0 ? speed * speed / (2 * deceleration) : 0;
}

bool TAICar::RoadAheadBlocked() const {
    auto occupied = [&](float lengths) {
        float x = 0, y = 0;
        ProbePoint(lengths, x, y);
        return Road.IsOccupied(x, y);
    };
    // In chassis lengths beyond the head lamps: a stopping distance of 3 with a chassis 4 long
    // gives 0.75 + 1 = 1.75. The extra probe is only asked when this lies past the farthest fixed
    // probe.
    const float stopping = StoppingDistance() / ChassisSize.x + ProbeLengths[0];
    return std::any_of(std::begin(ProbeLengths), std::end(ProbeLengths), occupied) ||
           (stopping > ProbeLengths[0] && occupied(stopping));
}

void TAICar::Drive() {
    const float diff = HeadingError();
    Config.SteerInput = std::min(std::fabs(diff) * SteerPerDegree, Config.SteerLimit);
    const float targetSpeed = TargetDistance / Config.AIApproachTime;
    const bool blocked = RoadAheadBlocked();
    if (blocked) {
        PlayHorn();
    }
    SteerTowardsTarget(diff);
    const float speed = GetSpeed();
    // Between targetSpeed and 0.1 above it, neither pedal is pressed, so the car does not flip
    // between gas and brake. When blocked, it never accelerates and brakes only above
    // ProbeBrakeSpeed while not rolling back.
    if (!blocked && speed < targetSpeed) {
        Accelerate();
    } else if (!blocked && speed > targetSpeed + 0.1f) {
        Brake();
    } else if (blocked && speed > ProbeBrakeSpeed && !IsRollingBack()) {
        Brake();
    }
}

void TAICar::BackOut() {
    Config.SteerInput = Config.SteerLimit / 2;
    SteerTowardsTarget(HeadingError());
    Brake();
}

void TAICar::Update(float delta) {
    if (DriveState == Driving) {
        Drive();
    } else {
        BackOut();
    }
    ++StepCount;
    TCar::Update(delta);
    Fuel = LastFuel = FullTank;
}

void TAICar::PostUpdate() {
    if (DriveState == Driving) {
        if (ReachedTarget()) {
            LastProgress = StepCount;
            AdvanceTarget(Config.AIStep);
        } else if (GetSpeed() < StuckSpeed && StepCount - LastProgress > StuckFrames) {
            LastProgress = StepCount;
            DriveState = BackingOut;
        }
    } else if (StepCount % BackOutPeriod == 0) {
        DriveState = Driving;
    }
    TCar::PostUpdate();
}

void TAICar::Crash() {
    if (GetSpeed() > CrashSoundSpeed) {
        PlayCrashSound();
    }
}

} // namespace kestrany
