// TDrivingCamera: how the engine's camera follows the player's car while driving. It keeps the
// camera mode (0 top view, 1 chase view, 2 fly-over), the trail of the car's last 32 look-at
// points that the chase view follows 31 frames late, and the fly-over's point and parameter.
// Each frame's Step moves the trail, drifts the distance towards the mode's target by 0.005 and
// aims and applies the camera. The fly-over follows a lane loop of the town (the traffic's curve
// 23) and looks two units ahead along it; behind the end-of-mission and briefing screens the
// camera only circles slowly, and that view is applied too, so the circling is seen.
//
// Ownership: the game driver owns one; it moves the engine's camera, which it does not own, and
// only reads the car and the fly-over curve it is given (the curve must outlive the fly-over).
#pragma once

#include <array>
#include <cstdint>

namespace kestrany {

class TBezierCurve;
class TCamera;
class TCar;

struct TCameraTrailEntry {
    float X = 0, Y = 0, Heading = 0; // look-at point and heading (radians)
};

class TDrivingCamera {
public:
    static constexpr int TopView = 0, ChaseView = 1, FlyOver = 2;

    static constexpr float CircleStep = 0.001f;     // radians a frame behind screens 6, 7, 8
    static constexpr float FlyOverTurn = 0.0005f;   // the fly-over's extra turn a frame
    static constexpr float FlyOverStep = 0.01f;     // curve parameter a frame
    static constexpr float FlyOverLookAhead = 0.1f; // parameter of the direction point
    static constexpr float FlyOverLead = 2;         // units the view leads the curve point

    // Nothing when `mode` is the current one; else view range, pitch and distance of the mode.
    // The fly-over starts at the first knot of `flyOverCurve` (kept; none: it stays put).
    void SetMode(int mode, TCamera& camera, const TBezierCurve* flyOverCurve = nullptr);

    // One frame: the trail takes the car's point (the city centre without a car), the camera
    // drifts towards its distance and looks at the car (top view), the trail's end (chase) or
    // ahead along the fly-over curve. `circling`: only the turn angle grows this frame.
    void Step(const TCar* car, TCamera& camera, bool circling = false);

    std::uint8_t PreviousMode = 0;
    std::uint8_t Mode = TopView;
    std::array<TCameraTrailEntry, 32> Trail{}; // newest first
    float FlyOverX = 0, FlyOverY = 0;          // the fly-over's point on its curve
    float FlyOverParameter = 0;                // and its place on the curve
    const TBezierCurve* FlyOverCurve = nullptr;

private:
    void StepFlyOver(TCamera& camera);
};

} // namespace kestrany
