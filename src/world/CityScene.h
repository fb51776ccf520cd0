// TCityScene: the world the game drives in: the physics world, the two city grids (ground tiles
// and buildings with their collision boxes) and the list of vehicles. It steps the vehicles and
// the physics, and draws the ground, the buildings and the vehicles for the engine's passes.
//
// Ownership: the game driver owns the one scene and lends it to the engine for drawing. The
// scene owns the physics world and the grids; the vehicle list only points at vehicles (each is
// owned by whoever made it and must leave the list before it goes). The camera belongs to the
// engine and outlives the scene. Vehicles must be destroyed before the scene: their bodies live
// in its physics world.
#pragma once

#include "engine/List.h"
#include "engine/Scene.h"
#include "world/MeshGrid.h"
#include "world/PhysicsWorld.h"
#include "world/TextureGrid.h"
#include "world/Vehicle.h"

namespace kestrany {

// Seconds of simulation per frame: every frame advances the world by the same step, whatever
// the frame took, so a run is repeatable.
inline constexpr float SimulationStep = 0.02f;

class TCityScene : public TScene {
public:
    explicit TCityScene(const TCamera& camera);
    ~TCityScene() override;
    TCityScene(const TCityScene&) = delete;
    TCityScene& operator=(const TCityScene&) = delete;

    // ---- vehicles: add sets the vehicle's Active flag, then appends; remove unlinks it ----
    TNode<TVehicle>* AddVehicle(TVehicle* vehicle);
    void RemoveVehicle(const TVehicle* vehicle) { Vehicles.Remove(vehicle); }

    // The city round the camera: the buildings to draw and their collision boxes. Once per
    // frame, after the camera moved and before the vehicles step.
    void SurroundCamera() { Buildings.Rebuild(); }

    // Updates the active vehicles (inactive ones leave the list), then steps the physics.
    void UpdateVehicles(float delta);

    // ---- drawing (TScene) ------------------------------------------------------------------
    void DrawGround() override;    // the texture grid
    void DrawBuildings() override; // the buildings found round the camera
    void DrawVehicles(const TCamera& camera) override;

    // ---- fields: declared in the order they are made (destroyed in reverse) --------------
    TPhysicsWorld Physics;
    TTextureGrid Ground;
    TMeshGrid Buildings;
    TList<TVehicle> Vehicles; // physics vehicles, not owned
};

} // namespace kestrany
