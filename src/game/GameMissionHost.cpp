/*
 * Carries out the missions' and targets' requests on the game driver it refers to. Car reads and
 * writes go through PlayerCar, which throws std::logic_error while the driver has no car, so a
 * mission must create one with CreateCar before touching position, fuel or damage. Traffic
 * requests are dropped while the driver has no traffic engine, and sounds while no sound player
 * exists. Target markers enter and leave the driver's mesh, 3D sprite and screen sprite lists, and
 * ProjectGround maps a ground point to the screen through the driver's camera.
 */
#include "game/GameMissionHost.h"

#include "engine/Resources.h"
#include "game/GameEngine.h"
#include "game/GameMusic.h"
#include "game/PlayerData.h"
#include "game/missions/MissionRules.h"
#include "game/targets/TargetEngine.h"
#include "sound/Sound.h"
#include "world/Car.h"
#include "world/traffic/TrafficEngine.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kestrany {

namespace {

// The mafia starts spread along its curve.
constexpr std::array<int, 4> MafiaStartParameters{0, 2, 4, 6};

} // namespace

// Const, yet returns a writable car: the host holds the driver by reference, so its constness does
// not reach the car.
TCar& TGameMissionHost::PlayerCar() const {
    if (!Game.Car) {
        throw std::logic_error("A mission asked for the player's car while there is none.");
    }
    return *Game.Car;
}

TPlayerData& TGameMissionHost::Player() {
    return *Game.Player;
}

TTargetEngine& TGameMissionHost::Targets() {
    return *Game.Targets;
}

// Returned by reference so a mission counts deliveries on the driver's own counter.
int& TGameMissionHost::Delivered() {
    return Game.Delivered;
}

float TGameMissionHost::CarX() const {
    return PlayerCar().X;
}

float TGameMissionHost::CarY() const {
    return PlayerCar().Y;
}

float& TGameMissionHost::Fuel() {
    return PlayerCar().Fuel;
}

float& TGameMissionHost::Damage() {
    return PlayerCar().Damage;
}

float& TGameMissionHost::CargoDamage() {
    return PlayerCar().CargoDamage;
}

void TGameMissionHost::BrakeCar() {
    PlayerCar().Brake();
}

void TGameMissionHost::CreateCar(int model, float x, float y, float heading) {
    Game.CreateCar(model, x, y, heading);
}

void TGameMissionHost::ShowMenu(TMenuScreen screen) {
    Game.ShowMenu(screen);
}

void TGameMissionHost::ShowHint(const TLanguageString& text) {
    Game.ShowHint(text);
}

void TGameMissionHost::PlaySound(const char* sample) {
    if (Sound) {
        Sound->PlaySample(Resources.GetSample(sample), TSound::FreeChannel, false);
    }
}

void TGameMissionHost::SetHour(int hour) {
    Game.SetHour(hour);
}

void TGameMissionHost::SetWeather(int kind) {
    Game.StartWeather(kind);
}

void TGameMissionHost::SetCameraMode(int mode) {
    Game.SetCameraMode(mode);
}

// Unlike PlaySound, this throws std::logic_error through PlayMusicFrom when the sound player has
// not been started.
void TGameMissionHost::PlayMusic(int order) {
    PlayMusicFrom(order);
}

void TGameMissionHost::SetPedestrians(int count) {
    if (Game.Traffic) {
        Game.Traffic->SetHumanCount(count);
    }
}

void TGameMissionHost::SetTrafficCars(int count) {
    if (Game.Traffic) {
        Game.Traffic->SetCarCount(count);
    }
}

void TGameMissionHost::StartMafiaChase() {
    if (Game.Traffic) {
        // One boss car per entry, so four cars at parameters 0, 2, 4 and 6.
        for (const int t : MafiaStartParameters) {
            Game.Traffic->AddBossCar(t);
        }
    }
}

void TGameMissionHost::StartDirectorRace() {
    if (Game.Traffic) {
        Game.Traffic->AddDirectorCar();
    }
}

void TGameMissionHost::RemoveMissionCars() {
    if (Game.Traffic) {
        Game.Traffic->RemoveMissionCars();
    }
}

// What Continue on the accomplished screen will make of the player: the score banked and the
// next mission (never past the free drive).
void TGameMissionHost::SaveProgress() {
    // Without a progress store the mission ends unsaved.
    if (!Game.SaveProgress) {
        return;
    }
    // Works on a copy: the running player data keeps its Score and Mission, and only the saved
    // record advances.
    TPlayerData progress = *Game.Player;
    progress.BankedScore = progress.Score;
    // Mission 5 is saved as 6; once Mission + 1 passes LastMission the saved value stays at
    // LastMission.
    progress.Mission = std::uint8_t(std::min(progress.Mission + 1, LastMission));
    Game.SaveProgress(progress);
}

void TGameMissionHost::AddMesh(TMesh& mesh) {
    Game.AddMesh(&mesh);
}

void TGameMissionHost::RemoveMesh(const TMesh& mesh) {
    // Removal goes straight to the driver's mesh list, while AddMesh goes through the driver's
    // AddMesh.
    Game.Meshes.Remove(&mesh);
}

void TGameMissionHost::AddSprite3D(TSprite3D& sprite) {
    Game.AddSprite3D(&sprite);
}

void TGameMissionHost::RemoveSprite3D(const TSprite3D& sprite) {
    Game.RemoveSprite3D(&sprite);
}

void TGameMissionHost::AddSprite(TSprite& sprite) {
    Game.AddSprite(&sprite);
}

void TGameMissionHost::RemoveSprite(const TSprite& sprite) {
    Game.RemoveSprite(&sprite);
}

TScreenPoint TGameMissionHost::ProjectGround(float x, float y) {
    TScreenPoint point;
    // Projects the point at height 0, with point.X and point.Y filled as outputs.
    Game.Camera->WorldToScreen(point.X, point.Y, x, y, 0);
    return point;
}

void TGameMissionHost::AddScore(int points) {
    Game.Player->AddScore(points);
}

void TGameMissionHost::AddTime(float seconds) {
    Game.Player->AddTime(seconds);
}

void TGameMissionHost::PlayCheckpoint() {
    // Goes through PlaySound, so the checkpoint sample is silent without a sound player.
    PlaySound("checkpoint");
}

} // namespace kestrany
