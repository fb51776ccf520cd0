// TMeshGrid: the city's buildings and street furniture (layer 0: 3DS models, some solid) and its
// invisible collision blocks (layer 1) on the 512 x 512 cell grid. Each frame's rebuild finds
// the models around the camera's look-at point and makes the physics boxes of the solid objects
// and blocks there, so only the neighbourhood of the camera exists in the physics world; the
// drawing pass then draws the models it found.
//
// Ownership: the city scene owns the one grid; the grid owns its cell arrays and the collision
// boxes of the last pass (each pass destroys the previous pass's boxes). It looks at the engine's
// camera, which outlives it, and puts the boxes into the physics world's space.
// Display lists belong to the resource registry.
#pragma once

#include "engine/Camera.h"
#include "engine/Model.h"
#include "engine/Vector.h"
#include "world/OdeHandles.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrany {

class TPhysicsWorld;

struct TMeshCell {
    unsigned Mesh = 0;        // display list of the model starting here (layer 0)
    bool HasMesh = false;     // a model starts here
    int Rotation = 0;         // quarter turns about z
    int X = 0, Y = 0;         // column and row of the origin cell
    float Elevation = 0;      // base height
    int Width = 0, Depth = 0; // extent in cells along x and y (swapped for odd turns)
    bool Solid = false;       // layer 0: gets a collision box
    float Radius = 0;         // culling sphere
    int Owner = -1;           // index of the covering object's origin cell; -1 uncovered
    TVector Centre;           // centre of the object in the world
    TVector Extent;           // size along x, y, z (x and y swapped for odd turns)
    TVector BoxSize;          // sides of the collision box: the extent, four times as tall,
                              // or a slim model's narrower solid core
};

class TMeshGrid {
public:
    static constexpr int Size = 512;
    static constexpr int Layers = 2;           // 0 models, 1 collision blocks
    static constexpr float BoxHeightScale = 4; // boxes stand four times as tall as the object

    TMeshGrid(const TCamera& camera, TPhysicsWorld& physics);
    ~TMeshGrid();
    TMeshGrid(const TMeshGrid&) = delete;
    TMeshGrid& operator=(const TMeshGrid&) = delete;

    static bool InGrid(float x, float y) { return x >= 0 && x < Size && y >= 0 && y < Size; }
    static int CellIndex(int x, int y) { return x * Size + y; }

    void AddMesh(const TModel& model, int x, int y, bool solid, int rotation, float elevation);
    void AddBlock(const TVector& extent, float x, float y);
    // Narrows the collision box of the model starting at (x, y) to a core of that width and
    // depth at its centre: a street lamp is hit at its post, not under its arm.
    void NarrowBox(int x, int y, float width, float depth);

    // The walk of one frame: destroys the last boxes, finds the objects in view (each once) and
    // makes boxes for the solid ones and for the blocks. Render draws what it found.
    void Rebuild();
    void Render();

    const TMeshCell& Cell(int layer, int x, int y) const;
    const std::vector<int>& VisibleModels() const { return Visible; } // layer-0 origins
    const std::vector<TGeomOwner>& Boxes() const { return CollisionBoxes; }

private:
    TMeshCell& At(int layer, int index) { return Cells[std::size_t(layer)][std::size_t(index)]; }
    void ClearDrawn(int layer, int x, int y);
    void MarkDrawn(int layer, const TMeshCell& object);
    bool InView(const TMeshCell& object) const;
    void Cover(int layer, int origin, int x, int y, int width, int depth);
    void AddBox(const TMeshCell& object);
    void VisitModel(int x, int y);
    void VisitBlock(int x, int y);

    const TCamera& Camera;
    TPhysicsWorld& Physics;
    std::array<std::vector<TMeshCell>, Layers> Cells;
    std::array<std::vector<std::uint8_t>, Layers> Drawn;
    std::vector<int> Visible;
    std::vector<TGeomOwner> CollisionBoxes;
};

} // namespace kestrany
