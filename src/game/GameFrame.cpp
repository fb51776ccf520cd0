// TGameEngine's in-game frame (declared in GameEngine.h): the game-logic step of the loop's
// update phase, the HUD's part in it (station flags, warnings, hints, the city map), and the
// drawing order of the world while driving, which only draws.
#include "engine/Camera.h"
#include "engine/NightOverlay.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "game/GameEngine.h"
#include "game/GameMissionHost.h"
#include "game/PlayerData.h"
#include "game/missions/MissionRules.h"
#include "game/story/StorySprite.h"
#include "game/targets/TargetEngine.h"
#include "sound/Sound.h"
#include "world/BezierCurve.h"
#include "world/Car.h"
#include "world/CityScene.h"
#include "world/StationAreas.h"
#include "world/traffic/TrafficEngine.h"

namespace kestrany {

namespace {

constexpr float StationSpeed = 1;            // a car slower than this stands in a station
constexpr float ParticleStepSeconds = 0.01f; // the weather's time per frame, at the frame cap

} // namespace

void TGameEngine::SetCameraMode(int mode) {
    const TBezierCurve* flyOver =
        Traffic ? &Traffic->LaneLoop(TTrafficEngine::FlyOverCurve) : nullptr;
    DrivingCamera.SetMode(mode, *Camera, flyOver);
}

// The mission goes on only while the car is driven: with the menu closed or on a screen the
// car stands at. A story that ended in the last frame's sprite pass moves the game on first.
void TGameEngine::Update() {
    FinishStories();
    if (State != gsInGame) {
        return;
    }
    if (Car && Menu.MissionRuns()) {
        UpdateMission();
    }
    StepWorld();
}

// The steps every mission shares, then the mission's own: its targets, the mission clock, an
// empty car's cargo damage cleared and its rules (StepMission).
void TGameEngine::UpdateMission() {
    StepGameLogic();
    StepMission(Mission, *MissionHost);
}

// The driver's steps every mission shares: the minimap follows the car, the station flags and
// the three warnings.
void TGameEngine::StepGameLogic() {
    MapX = Car->X;
    MapY = Car->Y;
    const bool standing = Car->GetSpeed() < StationSpeed;
    AtPetrolStation = standing && InPetrolStation(Car->X, Car->Y);
    AtService = standing && InServiceStation(Car->X, Car->Y);
    for (const TMessage warning :
         Warnings.Check({Car->Damage, Car->CargoDamage, Car->Fuel, Player->Load.Total()})) {
        ShowHint(MessageText(warning));
    }
}

// The camera follows the car first, so the city round it (what is drawn and what the car can hit)
// is the one the camera sees; traffic, the vehicles and the weather follow behind the menu
// screens that freeze the world. Traffic lives round the car, or round the fly-over's point
// while the camera flies over the town behind the game-over and credits screens.
void TGameEngine::StepWorld() {
    DrivingCamera.Step(Car.get(), *Camera, Car && Menu.CameraCircles());
    City->SurroundCamera();
    if (!Menu.WorldRuns()) {
        return;
    }
    if (DrivingCamera.Mode == TDrivingCamera::FlyOver) {
        Traffic->Update(DrivingCamera.FlyOverX, DrivingCamera.FlyOverY);
    } else if (Car) {
        Traffic->Update(Car->X, Car->Y);
    }
    City->UpdateVehicles(SimulationStep);
    StepParticles(ParticleStepSeconds);
}

void TGameEngine::StartWeather(int kind) {
    SetParticleEffect(kind, kind == 0 ? 0 : Resources.GetTexture("lamp"));
}

void TGameEngine::ShowHud(bool on) {
    Hud.Show(*this, on, Player->HudSymbols);
}

void TGameEngine::ShowHint(const TLanguageString& text) {
    Hud.ShowHint(*this, text);
}

// The map freezes the world, so the engine's loop goes quiet while it is open.
void TGameEngine::ShowCityMap(bool on) {
    if (Sound) {
        Sound->PlaySample(Resources.GetSample("city_map"), -1, false);
        if (on) {
            Sound->SetChannelVolume(0, TSound::EngineChannel);
        }
    }
    Hud.ShowCityMap(*this, on, Car ? Car->X : 0, Car ? Car->Y : 0);
}

// The night overlay lies over the ground, buildings and vehicles; lamp light, headlights,
// particles and the screen sprites come after it, so they keep their brightness; so does the
// lit window glass of the buildings, which the overlay leaves out.
void TGameEngine::RenderInGame() {
    Camera->Apply();
    DrawGround();
    DrawMeshes();
    DrawVehicles();
    Begin2D();
    DrawNightOverlay(NightColour, std::uint8_t(Darkness), float(Width), float(Height));
    End2D();
    DrawSprites3D();
    DrawSprites();
    if (Menu.IsOpen()) {
        Menu.Draw();
    } else {
        THudSnapshot snapshot = TakeHudSnapshot(*Player, Car.get(), AtPetrolStation || AtService);
        snapshot.TargetsSet = Targets->Added();
        snapshot.TargetsReached = Targets->Added() - Targets->Count();
        Hud.Draw(snapshot, {*ItemFont, TextLanguage(), FrameCounter});
    }
}

} // namespace kestrany
