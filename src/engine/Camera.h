// TCamera: the orbit camera. It looks at a point on the ground plane from a distance, an
// elevation (pitch) and a turn angle about z, sets both GL matrices for the 3D passes, and keeps
// the four side planes of the view volume so passes, grids and vehicles can cull.
// The engine owns the one camera; the game driver moves it every frame.
//
// TCarFollower: a small rig record created with the camera; nothing reads it after creation.
#pragma once

#include "engine/Vector.h"

#include <array>

namespace kestrany {

// Settings shared by every camera (the driver changes ViewRange per camera mode).
inline float DefaultDistance = 10.0f;
inline float DefaultPitch = 1.5324842f;
inline int ViewRange = 20;

// The logical screen every 2D formula uses, whatever the window's real framebuffer size.
inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

struct TPlane {
    float a = 0, b = 0, c = 0, d = 0;
    float Distance(const TVector& p) const { return a * p.x + b * p.y + c * p.z + d; }
};

class TCamera {
public:
    float Distance = DefaultDistance; // look-at point to eye
    float Pitch = DefaultPitch;       // elevation, radians (pi/2 straight down)
    float TargetX = 256.0f;           // look-at point (TargetX, TargetY, 0)
    float TargetY = 256.0f;
    TMatrix3x4 Rotation{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}; // about z by TurnAngle
    TVector LookAt;                                          // look-at point of the last Apply
    std::array<TPlane, 4> Planes{};                          // right, left, bottom, top; normalised
    float TurnAngle = 0;                                     // whole view about z, radians

    void SetTarget(float x, float y);
    void SetTurnAngle(float angle);
    void SetDistance(float distance) { Distance = distance; }
    void SetPitch(float pitch) { Pitch = pitch; }
    int GetViewRange() const { return ViewRange; }

    void Apply(); // projection, model-view and the planes; once per frame before the 3D passes

    // Window position of a world point on the 640 x 480 screen (origin bottom left). Calls Apply.
    void WorldToScreen(float& screenX, float& screenY, float x, float y, float z);

    bool PointInView(const TVector& p) const;                     // strictly inside all four planes
    bool SphereInView(const TVector& centre, float radius) const; // touching counts as inside
};

struct TCarFollower {
    float A = 0, B = 0, C = 0; // the three creation values (5, 5, 4)
    float D = 0;               // 2 * sqrt(C)

    TCarFollower() = default;
    TCarFollower(float a, float b, float c);
};

} // namespace kestrany
