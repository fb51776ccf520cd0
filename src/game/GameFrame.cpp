// TGameEngine's in-game frame: the camera that follows the player's car and the drawing order
// of the world while driving (declared in GameEngine.h).
#include "engine/Camera.h"
#include "game/GameEngine.h"
#include "world/Car.h"
#include "world/CityScene.h"

#include <array>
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

void DriftTowards(TCamera& camera, float target) {
    if (camera.Distance < target) {
        camera.SetDistance(camera.Distance + DistanceDrift);
    } else if (camera.Distance > target) {
        camera.SetDistance(camera.Distance - DistanceDrift);
    }
}

} // namespace

void TGameEngine::SetCameraMode(int mode) {
    if (mode == CameraMode) {
        return;
    }
    PreviousCameraMode = CameraMode;
    CameraMode = std::uint8_t(mode);
    const TCameraModeSettings& settings = CameraModes.at(std::size_t(mode));
    ViewRange = settings.ViewRange;
    Camera->SetPitch(settings.Pitch);
    Camera->SetDistance(settings.Distance);
}

void TGameEngine::UpdateCamera() {
    float x = CityCentre, y = CityCentre, heading = 0, speed = 0;
    if (Car) {
        x = Car->X;
        y = Car->Y;
        heading = Car->Heading * float(std::numbers::pi / 180);
        speed = Car->GetSpeed();
    }
    for (std::size_t i = CameraTrail.size() - 1; i > 0; --i) {
        CameraTrail[i] = CameraTrail[i - 1];
    }
    CameraTrail[0] = {x - TrailOffset * std::cos(heading), y - TrailOffset * std::sin(heading),
                      heading};
    if (CameraMode == 1) {
        DriftTowards(*Camera, speed + 10);
        const TCameraTrailEntry& late = CameraTrail.back();
        Camera->SetTarget(late.X, late.Y);
        Camera->SetTurnAngle(late.Heading);
    } else {
        DriftTowards(*Camera, 2 * speed + 10);
        Camera->SetTarget(x, y);
        Camera->SetTurnAngle(float(-std::numbers::pi / 2));
    }
    Camera->Apply();
}

void TGameEngine::RenderInGame() {
    UpdateCamera();
    DrawGround();
    DrawMeshes();
    City->UpdateVehicles(Delta);
    DrawVehicles();
    Begin2D();
    SetColor(0, 0, 0, std::uint8_t(Darkness));
    FillRect(0, 0, float(Width), float(Height));
    End2D();
    DrawSprites3D();
    DrawSprites();
}

} // namespace kestrany
