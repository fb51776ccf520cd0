/*
 * Holds the physics world, the ground and building grids, and the list of vehicles. Each frame,
 * UpdateVehicles runs Update and then PostUpdate on every active vehicle, followed by a single
 * physics step.
 */
#include "world/CityScene.h"

#include "engine/Camera.h"

namespace kestrany {

// Buildings receives the physics world, which its header declares first, so Physics is already
// constructed at this point.
TCityScene::TCityScene(const TCamera& camera) : Ground(camera), Buildings(camera, Physics) {}

TCityScene::~TCityScene() {
    // The list is emptied here, before the members are destroyed.
    Vehicles.Clear();
}

TNode<TVehicle>* TCityScene::AddVehicle(TVehicle* vehicle) {
    vehicle->Active = true;
    return Vehicles.Add(vehicle);
}

void TCityScene::UpdateVehicles(float delta) {
    Vehicles.Walk([delta](TVehicle* vehicle) {
        if (!vehicle->Active) {
            return false;
        }
        vehicle->Update(delta);
        vehicle->PostUpdate();
        return true;
    });
    // The physics world is stepped once, after every vehicle has updated.
    Physics.Step(delta);
}

void TCityScene::DrawGround() {
    Ground.Render();
}

void TCityScene::DrawBuildings() {
    Buildings.Render();
}

void TCityScene::DrawVehicles(const TCamera& camera) {
    Vehicles.ForEach([&camera](const TVehicle* vehicle) {
        if (vehicle->IsVisible(camera)) {
            vehicle->Draw();
        }
    });
}

} // namespace kestrany
