/*
 * Stores the ground tiles on the cell grid and draws those near the camera. AddTile writes a
 * tile's data into its origin cell and points every covered cell at that origin. FindVisible
 * clears the Drawn flags in the view square, then scans it and keeps each owning tile whose sphere
 * the camera sees. DrawGrouped sorts those origins by texture and issues one GL_QUADS block per
 * texture, and Render runs the two with the depth test off.
 */
#include "world/TextureGrid.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kestrany {

namespace {

// Texture coordinates of corners 0..3 by rotation.
constexpr std::array<std::array<TTexCorner, 4>, 4> CornerTable{{
    {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
    {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
    {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}},
}};

// Corners in drawing order with their offsets from the origin in tile edges.
struct TCornerPlace {
    int Corner, DX, DY;
};
// Corners 0, 3, 2 and 1 are drawn at the origin, +x, +x+y and +y. Each CornerTable row is the row
// above moved one corner along, so rotation r gives corner 0 the coordinates corner r had at
// rotation 0.
constexpr std::array<TCornerPlace, 4> QuadCorners{{{0, 0, 0}, {3, 1, 0}, {2, 1, 1}, {1, 0, 1}}};

// nearbyint uses the current rounding mode; under the default nearest mode halves go to the even
// neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(float value) {
    return int(std::nearbyint(value));
}

} // namespace

TViewSquare ViewSquare(const TCamera& camera) {
    const int cx = RoundHalfEven(camera.TargetX), cy = RoundHalfEven(camera.TargetY);
    const int r = camera.GetViewRange();
    // With target (100.4, 50.6) and range 8, the square is columns 92..108 and rows 43..59, 17 by
    // 17 cells, before clipping to the grid.
    return {cx - r, cx + r, cy - r, cy + r};
}

TTextureGrid::TTextureGrid(const TCamera& camera)
    : Camera(camera), Cells(std::size_t(Size) * Size), Drawn(std::size_t(Size) * Size) {}

void TTextureGrid::AddTile(int texture, int x, int y, int rotation, int size) {
    // An origin off the grid drops the whole tile, even its cells that would lie inside, and skips
    // the rotation check.
    if (!InGrid(x, y)) {
        return;
    }
    if (rotation < 0 || rotation > 3) {
        throw std::out_of_range("Ground tile rotation " + std::to_string(rotation) +
                                " outside 0..3");
    }
    const int origin = CellIndex(x, y);
    TGroundCell& tile = Cells[std::size_t(origin)];
    tile.Texture = texture;
    tile.Size = size;
    tile.Owner = origin;
    tile.Corners = CornerTable[std::size_t(rotation)];
    tile.X = x;
    tile.Y = y;
    tile.Centre = MakeVector(x + size * 0.5f, y + size * 0.5f, 0);
    tile.Radius = std::sqrt(float(size * size + size * size));
    // Covered cells take the new origin as owner even if an earlier tile had them; cells beyond
    // the grid edge are skipped.
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            if (InGrid(x + i, y + j)) {
                Cells[std::size_t(CellIndex(x + i, y + j))].Owner = origin;
            }
        }
    }
}

// A tile that reaches over the grid's edge has no cells out there to mark.
void TTextureGrid::MarkDrawn(const TGroundCell& tile) {
    for (int i = 0; i < tile.Size; ++i) {
        for (int j = 0; j < tile.Size; ++j) {
            if (InGrid(tile.X + i, tile.Y + j)) {
                Drawn[std::size_t(CellIndex(tile.X + i, tile.Y + j))] = 1;
            }
        }
    }
}

const std::vector<int>& TTextureGrid::FindVisible() {
    const TViewSquare square = ViewSquare(Camera);
    // Only the cells of this pass are cleared; flags left outside the square by earlier passes are
    // cleared when a later square reaches them.
    for (int x = std::max(square.X0, 0); x <= std::min(square.X1, Size - 1); ++x) {
        for (int y = std::max(square.Y0, 0); y <= std::min(square.Y1, Size - 1); ++y) {
            Drawn[std::size_t(CellIndex(x, y))] = 0;
        }
    }
    Visible.clear();
    for (int x = std::max(square.X0, 0); x <= std::min(square.X1, Size - 1); ++x) {
        for (int y = std::max(square.Y0, 0); y <= std::min(square.Y1, Size - 1); ++y) {
            const TGroundCell& cell = Cells[std::size_t(CellIndex(x, y))];
            // A tile already met in this pass is skipped through any of its cells. A tile found
            // out of view is not marked, so each of its cells in the square tests the sphere
            // again.
            if (Drawn[std::size_t(CellIndex(x, y))] || cell.Owner < 0) {
                continue;
            }
            // The owner may lie outside the square, so a tile whose origin is off screen is still
            // found through its covered cells.
            const TGroundCell& tile = Cells[std::size_t(cell.Owner)];
            if (Camera.SphereInView(tile.Centre, tile.Radius)) {
                Visible.push_back(cell.Owner);
                MarkDrawn(tile);
            }
        }
    }
    return Visible;
}

void TTextureGrid::Render() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    // DrawGrouped reads the Visible member that FindVisible has just filled, so the two must run
    // in this order.
    FindVisible();
    DrawGrouped();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
}

void TTextureGrid::DrawGrouped() {
    ByTexture = Visible;
    // The stable sort keeps the scan order among tiles of the same texture.
    std::stable_sort(ByTexture.begin(), ByTexture.end(), [this](int a, int b) {
        return Cells[std::size_t(a)].Texture < Cells[std::size_t(b)].Texture;
    });
    // -2 stands for no texture bound yet; it differs from -1, the no-texture value a tile can
    // carry.
    int bound = -2;
    for (int index : ByTexture) {
        const TGroundCell& tile = Cells[std::size_t(index)];
        if (tile.Texture != bound) {
            if (bound != -2) {
                // glBindTexture is not allowed between glBegin and glEnd, so each texture change
                // closes the open quad block first.
                glEnd();
            }
            bound = tile.Texture;
            glBindTexture(GL_TEXTURE_2D, GLuint(bound));
            glBegin(GL_QUADS);
        }
        glNormal3f(0, 0, -1);
        for (const TCornerPlace& place : QuadCorners) {
            const TTexCorner& uv = tile.Corners[std::size_t(place.Corner)];
            glTexCoord2i(uv.U, uv.V);
            // Corner offsets scale by the tile size, so a size-2 tile at (10, 20) spans (10, 20)
            // to (12, 22).
            glVertex2i(tile.X + place.DX * tile.Size, tile.Y + place.DY * tile.Size);
        }
    }
    if (bound != -2) {
        glEnd();
    }
}

} // namespace kestrany
