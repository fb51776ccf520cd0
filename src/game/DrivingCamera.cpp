/*
 * Drives the engine camera while driving. SetMode copies one row of the mode table into the view
 * range, pitch and distance. Each Step then shifts the car's trail, drifts the distance by a fixed
 * amount, and aims at the car, at the trail's oldest point, or at a point along the fly-over
 * curve, before applying the camera.
 */
#include "game/DrivingCamera.h"

#include "engine/Camera.h"
#include "world/BezierCurve.h"
#include "world/Car.h"

#include <cmath>
#include <numbers>

namespace kestrany {

namespace {

// Camera settings by mode: 0 top view, 1 chase view, 2 fly-over.
struct TCameraModeSettings {
    int ViewRange;
    float Pitch;
    float Distance;
};
constexpr std::array<TCameraModeSettings, 3> CameraModes{{
    {20, 1.5325f, 10},
    {20, float(std::numbers::pi / 3), 10},
    {29, 1.5325f, 28},
}};

constexpr float DistanceDrift = 0.005f; // the camera's distance moves this much per frame
constexpr float TrailOffset = 3;        // trail points lie this far behind the car
constexpr float CityCentre = 256;

// The step is a fixed 0.005, so the distance can overshoot a target by less than one step and
// alternate around it.
void DriftTowards(TCamera& camera, float target) {
    if (camera.Distance < target) {
        camera.SetDistance(camera.Distance + DistanceDrift);
    } else if (camera.Distance > target) {
        camera.SetDistance(camera.Distance - DistanceDrift);
    }
}

} // namespace

void TDrivingCamera::SetMode(int mode, TCamera& camera, const TBezierCurve* flyOverCurve) {
    // Repeating the current mode returns early, so it does not restart the fly-over at the curve's
    // first knot.
    if (mode == Mode) {
        return;
    }
    PreviousMode = Mode;
    Mode = std::uint8_t(mode);
    // .at throws std::out_of_range for a mode outside 0 to 2, and by then Mode and PreviousMode
    // have already been changed.
    const TCameraModeSettings& settings = CameraModes.at(std::size_t(mode));
    ViewRange = settings.ViewRange;
    camera.SetPitch(settings.Pitch);
    camera.SetDistance(settings.Distance);
    if (mode == FlyOver) {
        FlyOverCurve = flyOverCurve;
        FlyOverParameter = flyOverCurve ? flyOverCurve->TMin() : 0;
    }
}

void TDrivingCamera::StepFlyOver(TCamera& camera) {
    // When there is no curve or GetPoint fails, x1 and y1 equal the current point. The direction
    // is then zero, turn becomes pi/2, and the target lies 2 units along +x.
    float x1 = FlyOverX, y1 = FlyOverY;
    if (FlyOverCurve && FlyOverCurve->GetPoint(FlyOverParameter, FlyOverX, FlyOverY)) {
        FlyOverCurve->GetPoint(FlyOverParameter + FlyOverLookAhead, x1, y1);
    }
    // sin(turn) and cos(turn) equal the cosine and sine of the direction's angle, so the target
    // sits FlyOverLead units ahead along the curve.
    const float turn = std::atan2(FlyOverY - y1, x1 - FlyOverX) + float(std::numbers::pi / 2);
    camera.SetTarget(FlyOverX + FlyOverLead * std::sin(turn),
                     FlyOverY + FlyOverLead * std::cos(turn));
    camera.SetTurnAngle(camera.TurnAngle + FlyOverTurn);
    FlyOverParameter += FlyOverStep;
    if (FlyOverCurve && FlyOverParameter > FlyOverCurve->TMax()) {
        FlyOverParameter = 0; // to 0, not to the first knot's parameter
    }
}

void TDrivingCamera::Step(const TCar* car, TCamera& camera, bool circling) {
    if (circling) {
        camera.SetTurnAngle(camera.TurnAngle + CircleStep);
        camera.Apply();
        return;
    }
    float x = CityCentre, y = CityCentre, heading = 0, speed = 0;
    if (car) {
        x = car->X;
        y = car->Y;
        heading = car->Heading * float(std::numbers::pi / 180);
        speed = car->GetSpeed();
    }
    // Each entry moves one slot older and the oldest is dropped, so Trail.back() is the point from
    // 31 frames ago.
    for (std::size_t i = Trail.size() - 1; i > 0; --i) {
        Trail[i] = Trail[i - 1];
    }
    // The point lies TrailOffset units behind the car along its heading; for example, heading 0
    // gives (x - 3, y).
    Trail[0] = {x - TrailOffset * std::cos(heading), y - TrailOffset * std::sin(heading), heading};
    if (Mode == ChaseView) {
        // For example, a speed of 5 drifts towards a distance of 15 in the chase view, while the
        // top view's target for the same speed is 20.
        DriftTowards(camera, speed + 10);
        const TCameraTrailEntry& late = Trail.back();
        camera.SetTarget(late.X, late.Y);
        camera.SetTurnAngle(late.Heading);
    } else if (Mode == FlyOver) {
        StepFlyOver(camera);
    } else {
        DriftTowards(camera, 2 * speed + 10);
        camera.SetTarget(x, y);
        // The turn angle is fixed, so the top view does not rotate with the car.
        camera.SetTurnAngle(float(-std::numbers::pi / 2));
    }
    camera.Apply();
}

} // namespace kestrany
