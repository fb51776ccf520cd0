/*
 * Places a symbol mesh and turns it by one each Animate call.
 */
#include "game/SymbolMesh.h"

namespace kestrany {

TSymbolMesh::TSymbolMesh(const TModel& model, float x, float y, float z) : TMesh(model, x, y, z) {}

void TSymbolMesh::Animate() {
    Angle += 1.0f;
}

} // namespace kestrany
