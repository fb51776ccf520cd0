// TTrafficHost: what the traffic engine needs from the game around it. The world it places its
// cars and pedestrians in (the car host, the engine's vehicle and mesh lists), the player's car,
// the hour and the blood setting, and the few hooks where traffic touches the game's rules: the
// score a knocked-down pedestrian costs, mission 14's fleeing pedestrian, the mafia chase and
// the director's race.
//
// The game driver provides one host; tests and benchmarks provide their own, so the traffic runs
// in a physics world without a window. Ownership: the host outlives the traffic engine and owns
// nothing of it; it only lists the cars and meshes the traffic engine hands it.
#pragma once

namespace kestrany {

class TCar;
class TCarHost;
class TMesh;
class TVehicle;

class TTrafficHost {
public:
    virtual ~TTrafficHost() = default;

    // ---- the world ----------------------------------------------------------------------
    virtual TCarHost& Cars() = 0;                            // physics, camera, billboards, samples
    virtual void AddVehicle(TVehicle& vehicle) = 0;          // listed for the vehicle pass
    virtual void RemoveVehicle(const TVehicle& vehicle) = 0; // outside the vehicle pass only
    virtual void AddMesh(TMesh& mesh) = 0;                   // listed for the mesh pass
    virtual void RemoveMesh(const TMesh& mesh) = 0;          // outside the mesh pass only

    // ---- the game -----------------------------------------------------------------------
    virtual const TCar* PlayerCar() const = 0; // nullptr while there is none
    virtual int Hour() const = 0;              // hour of day 0..24 (traffic lights)
    virtual bool Blood() const = 0;            // the blood setting: stains and "splash1"
    virtual void AddScore(int points) = 0;     // a knocked-down pedestrian costs 25

    // ---- mission hooks (nothing by default) -------------------------------------------------
    virtual void FleeingPedestrianKnockedDown() {}        // mission 14 fails on it
    virtual int MissionTicks() const { return 0; }        // frames since the mission started
    virtual void AddChaseDistance(float) {}               // each boss car, every frame (mission 18)
    virtual bool DirectorRaceOn() const { return false; } // mission 26 is being played
    virtual bool DirectorAtGoal(float, float) const { return false; } // last target reached
    virtual void DirectorWins() {} // the race is lost for the player
};

} // namespace kestrany
