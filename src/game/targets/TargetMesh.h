// TTargetMesh: the arrow that hovers over a target, bobbing while the target waits and rising
// out of sight once it is reached.
//
// Ownership: the target engine owns its meshes; the engine's mesh list only points at them.
#pragma once

#include "engine/Mesh.h"

namespace kestrany {

class TTargetMesh : public TMesh {
public:
    static constexpr float BaseHeight = 4.0f;  // bobs between 3 and 5 round it
    static constexpr float GoneHeight = 12.0f; // a reached arrow is gone above this

    TTargetMesh(const TModel& model, float x, float y);

    void Animate() override;    // turns a degree; bobs, or rises by 1 % once reached
    void CheckState() override; // inactive once a reached arrow is out of sight

    bool Reached = false;
};

} // namespace kestrany
