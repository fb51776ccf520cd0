// TGameTrafficHost: the game's side of the traffic. Traffic cars drive with the driver's car host
// and are listed with the city scene's vehicles; pedestrians are listed with the engine's meshes.
// The host reads the player's car, the driver's hour and the blood setting, and books the score
// of a knocked-down pedestrian on the player data. The mission hooks go to the mission rules
// through the driver's mission host.
//
// Ownership: the game driver owns one host beside its traffic engine and makes it first, so it
// outlives the engine; the host only refers to the driver.
#pragma once

#include "world/traffic/TrafficHost.h"

namespace kestrany {

class TGameEngine;

class TGameTrafficHost : public TTrafficHost {
public:
    explicit TGameTrafficHost(TGameEngine& game) : Game(game) {}

    // ---- the world --------------------------------------------------------------------------
    TCarHost& Cars() override;                            // the driver's car host
    void AddVehicle(TVehicle& vehicle) override;          // the city scene's vehicle list
    void RemoveVehicle(const TVehicle& vehicle) override; //
    void AddMesh(TMesh& mesh) override;                   // the engine's mesh list
    void RemoveMesh(const TMesh& mesh) override;          //

    // ---- the game ---------------------------------------------------------------------------
    const TCar* PlayerCar() const override;
    int Hour() const override;
    bool Blood() const override;        // the settings' blood flag; off without settings
    void AddScore(int points) override; // on the player data

    // ---- mission hooks ----------------------------------------------------------------------
    void FleeingPedestrianKnockedDown() override;   // mission 14's rule
    int MissionTicks() const override;              // the player data's ticks
    void AddChaseDistance(float distance) override; // summed on the player data (mission 18)
    bool DirectorRaceOn() const override;           // mission 26 runs
    bool DirectorAtGoal(float x, float y) const override;
    void DirectorWins() override;

private:
    TGameEngine& Game;
};

} // namespace kestrany
