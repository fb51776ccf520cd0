/*
 * Answers the traffic engine's requests by reading and changing the game driver's state. Vehicles
 * go into the city scene's list and pedestrian meshes into the engine's mesh list. Cars drive with
 * the car host the driver builds on first request. Mission hooks pass the driver's current mission
 * number and mission host to the mission rules' free functions.
 */
#include "game/GameTrafficHost.h"

#include "engine/Mesh.h"
#include "engine/Settings.h"
#include "game/GameEngine.h"
#include "game/GameMissionHost.h"
#include "game/PlayerData.h"
#include "game/missions/MissionRules.h"
#include "world/Car.h"
#include "world/CityScene.h"

namespace kestrany {

TCarHost& TGameTrafficHost::Cars() {
    // CarEnvironment builds the car host on its first call from the city's physics and the cell
    // map, and returns the same host after that.
    return Game.CarEnvironment();
}

void TGameTrafficHost::AddVehicle(TVehicle& vehicle) {
    Game.City->AddVehicle(&vehicle);
}

void TGameTrafficHost::RemoveVehicle(const TVehicle& vehicle) {
    Game.City->RemoveVehicle(&vehicle);
}

void TGameTrafficHost::AddMesh(TMesh& mesh) {
    Game.AddMesh(&mesh);
}

void TGameTrafficHost::RemoveMesh(const TMesh& mesh) {
    Game.Meshes.Remove(&mesh);
}

const TCar* TGameTrafficHost::PlayerCar() const {
    return Game.Car.get();
}

int TGameTrafficHost::Hour() const {
    return Game.Hour;
}

bool TGameTrafficHost::Blood() const {
    return Config && Config->Carmageddon;
}

void TGameTrafficHost::AddScore(int points) {
    Game.Player->AddScore(points);
}

void TGameTrafficHost::FleeingPedestrianKnockedDown() {
    // Qualified with kestrany:: so it calls the mission rules' free function rather than this
    // member of the same name.
    kestrany::FleeingPedestrianKnockedDown(Game.Mission, *Game.MissionHost);
}

int TGameTrafficHost::MissionTicks() const {
    return Game.Player->Ticks;
}

void TGameTrafficHost::AddChaseDistance(float distance) {
    Game.Player->ChaseDistance += distance;
}

bool TGameTrafficHost::DirectorRaceOn() const {
    return Game.Mission == DirectorRaceMission;
}

bool TGameTrafficHost::DirectorAtGoal(float x, float y) const {
    return kestrany::DirectorAtGoal(*Game.MissionHost, x, y);
}

void TGameTrafficHost::DirectorWins() {
    kestrany::DirectorWins(*Game.MissionHost);
}

} // namespace kestrany
