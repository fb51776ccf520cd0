// TDrivingCamera: how the engine's camera follows the player's car while driving. It keeps the
// camera mode (0 top view, 1 chase view, 2 fly-over), the trail of the car's last 32 look-at
// points that the chase view follows 31 frames late, and the fly-over's point and parameter.
// Each frame's Step moves the trail, drifts the distance towards the mode's target by 0.005 and
// aims and applies the camera.
//
// Ownership: the game driver owns one; it moves the engine's camera, which it does not own, and
// only reads the car it is given.
#pragma once

#include <array>
#include <cstdint>

namespace kestrany {

class TCamera;
class TCar;

struct TCameraTrailEntry {
    float X = 0, Y = 0, Heading = 0; // look-at point and heading (radians)
};

class TDrivingCamera {
public:
    static constexpr int TopView = 0, ChaseView = 1, FlyOver = 2;

    // Nothing when `mode` is the current one; else view range, pitch and distance of the mode.
    void SetMode(int mode, TCamera& camera);

    // One frame: the trail takes the car's point (the city centre without a car), the camera
    // drifts towards its distance and looks at the car (top view) or the trail's end (chase).
    void Step(const TCar* car, TCamera& camera);

    // One frame behind the end-of-mission and briefing screens: the camera only turns slowly
    // round where it looks; the trail and the distance wait.
    void Circle(TCamera& camera);

    std::uint8_t PreviousMode = 0;
    std::uint8_t Mode = TopView;
    std::array<TCameraTrailEntry, 32> Trail{}; // newest first
    float FlyOverX = 0, FlyOverY = 0;          // the fly-over's point on its curve
    float FlyOverParameter = 0;                // and its place on the curve
};

} // namespace kestrany
