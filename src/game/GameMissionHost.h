// TGameMissionHost: the game's side of the missions and their targets: the driver's player data,
// target engine, car, screens, hints, lighting, weather, camera and music, the engine's object
// lists and camera for the target markers, the sound player, the traffic the missions steer and
// the progress save the program entry hands the driver. The traffic counts and mission cars go
// to the driver's traffic engine; before the town is loaded there is none and a mission sets up
// without traffic.
//
// Ownership: the game driver owns one host; the host only refers to the driver, which outlives
// it.
#pragma once

#include "game/missions/MissionHost.h"
#include "game/targets/TargetHost.h"

namespace kestrany {

class TCar;
class TGameEngine;

class TGameMissionHost : public TMissionHost, public TTargetHost {
public:
    explicit TGameMissionHost(TGameEngine& game) : Game(game) {}

    // ---- TMissionHost ----------------------------------------------------------------------
    TPlayerData& Player() override;
    TTargetEngine& Targets() override;
    int& Delivered() override;
    float CarX() const override;
    float CarY() const override;
    float& Fuel() override;
    float& Damage() override;
    float& CargoDamage() override;
    void BrakeCar() override;
    void CreateCar(int model, float x, float y, float heading) override;
    void ShowMenu(TMenuScreen screen) override;
    void ShowHint(const TLanguageString& text) override;
    void PlaySound(const char* sample) override; // silent without a sound player
    void SetHour(int hour) override;
    void SetWeather(int kind) override;
    void SetCameraMode(int mode) override;
    void PlayMusic(int order) override;
    void SetPedestrians(int count) override;
    void SetTrafficCars(int count) override;
    void StartMafiaChase() override; // four boss cars, two curve units apart
    void StartDirectorRace() override;
    void RemoveMissionCars() override;
    void SaveProgress() override; // through the driver's progress store, when it has one

    // ---- TTargetHost ------------------------------------------------------------------------
    void AddMesh(TMesh& mesh) override;
    void RemoveMesh(const TMesh& mesh) override;
    void AddSprite3D(TSprite3D& sprite) override;
    void RemoveSprite3D(const TSprite3D& sprite) override;
    void AddSprite(TSprite& sprite) override;
    void RemoveSprite(const TSprite& sprite) override;
    TScreenPoint ProjectGround(float x, float y) override;
    void AddScore(int points) override;
    void AddTime(float seconds) override;
    void PlayCheckpoint() override;

private:
    TCar& PlayerCar() const; // std::logic_error while there is none

    TGameEngine& Game;
};

} // namespace kestrany
