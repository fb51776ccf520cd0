// The engine's passes over the city ground and the vehicles (declared in Engine.h).
#include "engine/Engine.h"

#include "world/PhysicsWorld.h"
#include "world/TextureGrid.h"
#include "world/Vehicle.h"

#include <GL/gl.h>

namespace kestrany {

void TEngine::DrawGround() {
    glColor3f(1, 1, 1);
    TextureGrid->Render();
}

void TEngine::UpdateVehicles() {
    Vehicles.Walk([this](TVehicle* vehicle) {
        if (!vehicle->Active) {
            return false;
        }
        vehicle->Update(Delta);
        vehicle->PostUpdate();
        return true;
    });
    Physics->Step(Delta);
}

void TEngine::DrawVehicles() {
    Vehicles.ForEach([this](const TVehicle* vehicle) {
        if (vehicle->IsVisible(*Camera)) {
            vehicle->Draw();
        }
    });
}

} // namespace kestrany
