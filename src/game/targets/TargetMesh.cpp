/*
 * Until reached, Animate bobs the arrow's height on the sine of its one-degree-a-call angle; once
 * reached, it multiplies the height until CheckState finds it above GoneHeight.
 */
#include "game/targets/TargetMesh.h"

#include <cmath>
#include <numbers>

namespace kestrany {

namespace {

constexpr float RiseFactor = 1.01f;

} // namespace

TTargetMesh::TTargetMesh(const TModel& model, float x, float y) : TMesh(model, x, y, BaseHeight) {}

void TTargetMesh::Animate() {
    Angle += 1.0f;
    if (Reached) {
        // From height 4, 111 calls pass 12.
        Position.z *= RiseFactor;
    } else {
        Position.z = BaseHeight + std::sin(Angle * std::numbers::pi_v<float> / 180.0f);
    }
}

void TTargetMesh::CheckState() {
    if (Reached && Position.z > GoneHeight) {
        Active = false;
    }
}

} // namespace kestrany
