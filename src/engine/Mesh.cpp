/*
 * Stores a model, its position and a culling radius derived from the model's box when the mesh is
 * built.
 */
#include "engine/Mesh.h"

#include <cmath>

namespace kestrany {

namespace {
// Half the box diagonal: a 4 x 4 x 2 box gives sqrt(4 + 4 + 1) = 3.
float CullingRadius(const TModel& model) {
    const float x = model.SizeX / 2, y = model.SizeY / 2, z = model.SizeZ / 2;
    return std::sqrt(x * x + y * y + z * z);
}
} // namespace

TMesh::TMesh(const TModel& model, float x, float y, float z)
    : Model(model), Position(MakeVector(x, y, z)), Radius(CullingRadius(model)) {}

void TMesh::SetModel(const TModel& model) {
    Model = model;
}

void TMesh::SetPosition(float x, float y, float z) {
    Position = MakeVector(x, y, z);
}

} // namespace kestrany
