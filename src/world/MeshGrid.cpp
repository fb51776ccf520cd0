/*
 * Keeps two layers of cells over a 512 x 512 grid: layer 0 holds models and layer 1 holds
 * collision blocks. An object's data lives in its origin cell, and each cell it covers stores that
 * origin's index as Owner. Once per frame, Rebuild clears the drawn marks inside the camera's view
 * square, then visits each cell, follows its owner and tests the object's bounding circle against
 * the camera. A visible model is recorded for drawing, and every visible solid model or block gets
 * a physics box. The drawn marks stop an object that covers several cells from being handled
 * twice. Render draws the models recorded by the last Rebuild.
 */
#include "world/MeshGrid.h"

#include "world/PhysicsWorld.h"
#include "world/TextureGrid.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrany {

namespace {

int RoundHalfEven(float value) {
    return int(std::nearbyint(value));
}

// Collision boxes stand four times as tall as the object they belong to.
TVector BoxOf(const TVector& extent) {
    return MakeVector(extent.x, extent.y, extent.z * TMeshGrid::BoxHeightScale);
}

float HalfDiagonal(int width, int depth) {
    // Radius of the footprint's circumcircle: a 3 x 4 footprint gives sqrt(2.25 + 4) = 2.5.
    return std::sqrt(width * 0.5f * width * 0.5f + depth * 0.5f * depth * 0.5f);
}

} // namespace

TMeshGrid::TMeshGrid(const TCamera& camera, TPhysicsWorld& physics)
    : Camera(camera), Physics(physics) {
    for (int layer = 0; layer < Layers; ++layer) {
        Cells[std::size_t(layer)].resize(std::size_t(Size) * Size);
        Drawn[std::size_t(layer)].resize(std::size_t(Size) * Size);
    }
}

TMeshGrid::~TMeshGrid() = default;

const TMeshCell& TMeshGrid::Cell(int layer, int x, int y) const {
    return Cells.at(std::size_t(layer)).at(std::size_t(CellIndex(x, y)));
}

void TMeshGrid::Cover(int layer, int origin, int x, int y, int width, int depth) {
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < depth; ++j) {
            if (InGrid(float(x + i), float(y + j))) {
                At(layer, CellIndex(x + i, y + j)).Owner = origin;
            }
        }
    }
}

void TMeshGrid::AddMesh(const TModel& model, int x, int y, bool solid, int rotation,
                        float elevation) {
    if (!InGrid(float(x), float(y))) {
        return;
    }
    const int origin = CellIndex(x, y);
    TMeshCell& object = At(0, origin);
    object.Mesh = model.DisplayList;
    object.Width = RoundHalfEven(model.SizeX);
    object.Depth = RoundHalfEven(model.SizeY);
    object.Extent = TVector{model.SizeX, model.SizeY, model.SizeZ, model.SizeW};
    object.Rotation = rotation;
    object.X = x;
    object.Y = y;
    object.Elevation = elevation;
    object.Solid = solid;
    // An odd number of quarter turns swaps the footprint's axes, so a 2 x 5 model at rotation 1
    // covers 5 cells across and 2 deep.
    if (rotation % 2 != 0) {
        std::swap(object.Width, object.Depth);
        std::swap(object.Extent.x, object.Extent.y);
    }
    object.Radius = HalfDiagonal(object.Width, object.Depth);
    // The centre is the origin plus half the footprint, raised by half the model's height plus its
    // elevation.
    object.Centre = MakeVector(x + object.Width * 0.5f, y + object.Depth * 0.5f,
                               object.Extent.z * 0.5f + elevation);
    object.BoxSize = BoxOf(object.Extent);
    Cover(0, origin, x, y, object.Width, object.Depth);
}

void TMeshGrid::AddBlock(const TVector& extent, float x, float y) {
    if (!InGrid(x, y)) {
        return;
    }
    // The block is filed under its truncated cell, but its Centre below keeps the fractional
    // position.
    const int column = int(x), row = int(y);
    const int origin = CellIndex(column, row);
    TMeshCell& block = At(1, origin);
    block.Width = RoundHalfEven(extent.x);
    block.Depth = RoundHalfEven(extent.y);
    block.Extent = extent;
    block.X = column;
    block.Y = row;
    block.Elevation = 0;
    block.Radius = HalfDiagonal(block.Width, block.Depth);
    block.Centre = MakeVector(extent.x * 0.5f + x, extent.y * 0.5f + y, extent.z * 0.5f);
    block.BoxSize = BoxOf(extent);
    // The block owns its origin even when its size rounds to 0 (0.4 gives 0), a case in which
    // Cover marks nothing.
    block.Owner = origin;
    Cover(1, origin, column, row, block.Width, block.Depth);
}

void TMeshGrid::NarrowBox(int x, int y, float width, float depth) {
    if (!InGrid(float(x), float(y))) {
        return;
    }
    TMeshCell& object = At(0, CellIndex(x, y));
    const bool turned = object.Rotation % 2 != 0;
    // Taking the minimum only ever shrinks the box. For a turned object the width and depth go to
    // the swapped axes: a 1-wide lamp box along x becomes 0.12.
    object.BoxSize.x = std::min(object.BoxSize.x, turned ? depth : width);
    object.BoxSize.y = std::min(object.BoxSize.y, turned ? width : depth);
}

void TMeshGrid::ClearDrawn(int layer, int x, int y) {
    Drawn[std::size_t(layer)][std::size_t(CellIndex(x, y))] = 0;
}

// Objects that reach over the grid's edge have no cells out there to mark.
void TMeshGrid::MarkDrawn(int layer, const TMeshCell& object) {
    // The origin is marked even when the object's width or depth is 0.
    Drawn[std::size_t(layer)][std::size_t(CellIndex(object.X, object.Y))] = 1;
    for (int i = 0; i < object.Width; ++i) {
        for (int j = 0; j < object.Depth; ++j) {
            if (InGrid(float(object.X + i), float(object.Y + j))) {
                Drawn[std::size_t(layer)][std::size_t(CellIndex(object.X + i, object.Y + j))] = 1;
            }
        }
    }
}

bool TMeshGrid::InView(const TMeshCell& object) const {
    return Camera.SphereInView(MakeVector(object.Centre.x, object.Centre.y, 0), object.Radius);
}

void TMeshGrid::AddBox(const TMeshCell& object) {
    TGeomOwner box(
        dCreateBox(Physics.Space(), object.BoxSize.x, object.BoxSize.y, object.BoxSize.z));
    dGeomSetPosition(box.get(), object.Centre.x, object.Centre.y, object.Centre.z);
    SetGeomBits(box.get(), Category::Building, CollideBits::Building);
    CollisionBoxes.push_back(std::move(box));
}

void TMeshGrid::VisitModel(int x, int y) {
    const int cell = CellIndex(x, y);
    const int owner = At(0, cell).Owner;
    // A cell with a negative owner, or one whose owner was already handled this frame, is skipped.
    if (Drawn[0][std::size_t(cell)] || owner < 0) {
        return;
    }
    const TMeshCell& object = At(0, owner);
    // An object out of view is not marked, so each of its other cells tests it again.
    if (!InView(object)) {
        return;
    }
    // Only models go into Visible; a block only ever gets a box.
    Visible.push_back(owner);
    MarkDrawn(0, object);
    if (object.Solid) {
        AddBox(object);
    }
}

void TMeshGrid::VisitBlock(int x, int y) {
    const int cell = CellIndex(x, y);
    const int owner = At(1, cell).Owner;
    if (Drawn[1][std::size_t(cell)] || owner < 0) {
        return;
    }
    const TMeshCell& block = At(1, owner);
    if (!InView(block)) {
        return;
    }
    MarkDrawn(1, block);
    AddBox(block);
}

void TMeshGrid::Rebuild() {
    // Boxes from the last frame are dropped, so boxes exist only for objects found round the
    // camera in this pass.
    CollisionBoxes.clear();
    Visible.clear();
    const TViewSquare square = ViewSquare(Camera);
    // The view square is clamped to the grid, so cells outside 0..511 are never indexed.
    const int x0 = std::max(square.X0, 0), x1 = std::min(square.X1, Size - 1);
    const int y0 = std::max(square.Y0, 0), y1 = std::min(square.Y1, Size - 1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // The whole square is cleared before any visit. Clearing during the visiting loop
            // would erase marks that an earlier object had set on cells further along, and that
            // object would be handled again.
            ClearDrawn(0, x, y);
            ClearDrawn(1, x, y);
        }
    }
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            VisitModel(x, y);
            VisitBlock(x, y);
        }
    }
}

void TMeshGrid::Render() {
    for (int index : Visible) {
        const TMeshCell& object = At(0, index);
        glPushMatrix();
        // The display list is drawn around the object's centre; turning it by -90 degrees per
        // quarter turn about z rotates it clockwise.
        glTranslatef(object.Centre.x, object.Centre.y, object.Centre.z);
        glRotatef(object.Rotation * -90.0f, 0, 0, 1);
        glCallList(object.Mesh);
        glPopMatrix();
    }
}

} // namespace kestrany
