// TGameEngine's in-game frame (declared in GameEngine.h): the game-logic step of the loop's
// update phase, and the drawing order of the world while driving, which only draws.
#include "engine/Camera.h"
#include "game/GameEngine.h"
#include "game/GameMissionHost.h"
#include "game/PlayerData.h"
#include "game/missions/MissionRules.h"
#include "world/Car.h"
#include "world/CityScene.h"
#include "world/StationAreas.h"

namespace kestrany {

void TGameEngine::SetCameraMode(int mode) {
    DrivingCamera.SetMode(mode, *Camera);
}

// The mission goes on only while the car is driven: with the menu closed or on a screen the
// car stands at.
void TGameEngine::Update() {
    if (State != gsInGame) {
        return;
    }
    if (Car && Menu.MissionRuns()) {
        UpdateMission();
    }
    StepWorld();
}

// The minimap follows the car, and a car that has (nearly) stopped in a station's area may open
// the station's screen with Enter; then the targets, the clock and the mission's rules.
void TGameEngine::UpdateMission() {
    constexpr float StandingSpeed = 1;
    float x = 0, y = 0;
    Car->GetPosition(x, y);
    MapX = x;
    MapY = y;
    const bool standing = Car->GetSpeed() < StandingSpeed;
    AtPetrolStation = standing && InPetrolStation(x, y);
    AtService = standing && InServiceStation(x, y);
    StepMission(Mission, *MissionHost);
}

void TGameEngine::ShowHint(const TLanguageString& text) {
    Hud.ShowHint(text);
}

// The camera follows the car first, so the city round it (what is drawn and what the car can hit)
// is the one the camera sees; traffic and the vehicles follow behind the menu screens that
// freeze the world.
void TGameEngine::StepWorld() {
    if (Car && Menu.CameraCircles()) {
        DrivingCamera.Circle(*Camera);
    } else {
        DrivingCamera.Step(Car.get(), *Camera);
    }
    City->SurroundCamera();
    if (!Menu.WorldRuns()) {
        return;
    }
    City->UpdateVehicles(SimulationStep);
}

void TGameEngine::RenderInGame() {
    Camera->Apply();
    DrawGround();
    DrawMeshes();
    DrawVehicles();
    Begin2D();
    SetColor(0, 0, 0, std::uint8_t(Darkness));
    FillRect(0, 0, float(Width), float(Height));
    End2D();
    DrawSprites3D();
    DrawSprites();
    if (Menu.IsOpen()) {
        Menu.Draw();
    } else {
        Hud.Draw(TakeHudSnapshot(*Player, Car.get(), AtPetrolStation || AtService));
    }
}

} // namespace kestrany
