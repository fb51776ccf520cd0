// TTextureGrid: the city's ground, textured square tiles on the 512 x 512 cell grid, drawn
// around the camera's look-at point.
//
// Ownership: the city scene owns the one grid; the grid owns its cell arrays and only looks at
// the engine's camera, which outlives it.
// Texture names belong to the resource registry.
//
// Every cell of a tile points to the tile's origin cell, which alone carries the tile's data.
// A pass visits at most (2R + 1)^2 cells (R the view range), draws each visible tile once
// however many of its cells it meets, and draws the tiles grouped by texture: the ground has no
// depth test and its tiles do not overlap, so the order does not change the picture, and each
// texture switch costs on a software renderer.
#pragma once

#include "engine/Camera.h"
#include "engine/Vector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrany {

struct TTexCorner {
    int U = 0, V = 0;
};

struct TGroundCell {
    int Texture = -1;                    // GL texture of the tile starting here; -1 none
    int X = 0, Y = 0;                    // column and row of the origin cell
    int Size = 0;                        // edge of the square tile, in cells
    int Owner = -1;                      // index of the covering tile's origin cell; -1 uncovered
    TVector Centre;                      // (X + Size / 2, Y + Size / 2, 0)
    float Radius = 0;                    // the tile's full diagonal: its culling sphere
    std::array<TTexCorner, 4> Corners{}; // texture coordinates of corners 0..3
};

class TTextureGrid {
public:
    static constexpr int Size = 512;

    explicit TTextureGrid(const TCamera& camera); // every cell uncovered

    static bool InGrid(int x, int y) { return x >= 0 && x < Size && y >= 0 && y < Size; }
    static int CellIndex(int x, int y) { return x * Size + y; }

    // A square tile of `size` cells with its origin at (x, y); nothing outside the grid. A
    // rotation outside 0..3 is a range error.
    void AddTile(int texture, int x, int y, int rotation, int size);

    // The origin cells of the tiles in view around the camera's look-at point, each once, in
    // the order the scan meets them.
    const std::vector<int>& FindVisible();

    void Render(); // draws FindVisible's tiles grouped by texture; no depth test while drawing

    const TGroundCell& Cell(int x, int y) const { return Cells.at(std::size_t(CellIndex(x, y))); }
    const TGroundCell& Origin(int index) const { return Cells.at(std::size_t(index)); }

private:
    void MarkDrawn(const TGroundCell& tile);
    void DrawGrouped();

    const TCamera& Camera;
    std::vector<TGroundCell> Cells;
    std::vector<std::uint8_t> Drawn; // per cell: its tile was met in this pass
    std::vector<int> Visible;        // origin cells of this pass
    std::vector<int> ByTexture;      // Visible sorted by texture for drawing
};

// The square of cells a pass visits: columns and rows round(target) - R .. round(target) + R.
struct TViewSquare {
    int X0, X1, Y0, Y1;
};
TViewSquare ViewSquare(const TCamera& camera);

} // namespace kestrany
