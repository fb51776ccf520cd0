// TMesh: a loaded model placed in the world, the base class of target markers, symbols and
// pedestrians.
//
// Ownership: the module that creates a mesh owns it; TEngine::AddMesh only lists it (meshes have
// no remove operation: a mesh leaves the list at the first mesh pass after Active turned false).
// The model's display list belongs to the resource registry's world and is never freed here.
#pragma once

#include "engine/Model.h"
#include "engine/Vector.h"

namespace kestrany {

class TMesh {
public:
    TMesh(const TModel& model, float x, float y, float z);
    virtual ~TMesh() = default;

    virtual void Animate() {}
    virtual void CheckState() {}

    void SetModel(const TModel& model);          // Radius keeps its old value
    void SetPosition(float x, float y, float z); // w := 0

    TModel Model;        // what is drawn
    bool Active = true;  // stays in the engine's list while true
    bool Visible = true; // drawn only while true
    TVector Position;    // where the model's centre goes
    float Angle = 0;     // degrees about z
    float Radius;        // culling radius: half the diagonal of the model's box
};

} // namespace kestrany
