// Route planning for a car that drives itself: which ground cells a car can drive on and what
// each costs (TDriveGrid), and the cheapest way between two ground points over them
// (PlanRoute, A* over the eight neighbours of a cell).
//
// A cell's cost comes from its surface class (carriageways cheapest, squares and pavements
// dearer, lawns and meadows dearer still, water never), from the buildings' collision boxes
// (never through a box) and from the lane direction marks (driving against a lane's mark costs
// as much as a long detour, so the route keeps to the lanes' directions where the town has any
// and breaks the rule only when there is no other way). Cells beside a blocked cell cost a
// little more, so routes keep off walls and kerbs.
//
// Coordinates are ground (world) cells: x the column, y the world row (north up), cell (x, y)
// covering [x, x + 1) x [y, y + 1). The cell map's rows run the other way (word [x][511 - y]).
//
// Ownership: a grid owns its cost table; it copies what it needs from the map and the buildings
// and keeps no reference to either. Planning only reads the grid.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kestrany {

class TMeshGrid;

struct TGroundPoint {
    float X = 0, Y = 0;
};

class TDriveGrid {
public:
    static constexpr int Size = 512;
    static constexpr float Blocked = -1;          // cost of a cell no car drives on
    static constexpr float WrongWayCost = 40;     // extra, for a step against a lane's mark
    static constexpr float BesideBlockedCost = 3; // extra, for a cell touching a blocked one
    static constexpr float NearBlockedCost = 1;   // extra, for a cell two cells from one

    TDriveGrid(); // every cell blocked, no marks

    // The town: costs from the cell-map words (a outer, file rows: word [x][511 - y]) and the
    // collision boxes of the solid buildings and the blocks.
    static TDriveGrid FromCity(std::span<const std::uint32_t> cellMapWords,
                               const TMeshGrid& buildings);

    // Base cost of a cell-map word by its surface class (Blocked for water and bare ground).
    static float SurfaceCost(std::uint32_t word);

    static bool Inside(int x, int y) { return x >= 0 && x < Size && y >= 0 && y < Size; }
    float Cost(int x, int y) const; // Blocked outside the grid
    bool IsBlocked(int x, int y) const { return Cost(x, y) < 0; }
    std::uint32_t Marks(int x, int y) const; // direction bits 8..15 of the cell's word

    void SetCost(int x, int y, float cost); // Blocked (or any negative) blocks the cell
    void SetMarks(int x, int y, std::uint32_t marks);
    void Block(float x0, float y0, float x1, float y1); // every cell the rectangle touches
    void AddWallMargins(); // the extras above on the open cells near blocked ones

    // The extra cost of stepping (dx, dy) out of cell (x, y): WrongWayCost when the cell's
    // lowest direction mark points against the step.
    float WrongWayPenalty(int x, int y, int dx, int dy) const;

private:
    static std::size_t Index(int x, int y) { return std::size_t(x) * Size + std::size_t(y); }

    std::vector<float> Costs;
    std::vector<std::uint16_t> MarkBits; // bits 8..15 shifted down
};

// The cheapest route from `from` to `to`: the centres of the cells it crosses, the start cell
// first and the goal's cell last. A start on a blocked cell (a car touching a wall) leaves by
// the nearest open cell; a goal on a blocked cell is moved to the nearest open cell within
// `goalSlack` cells. Empty when the goal cannot be reached (or lies off the grid).
std::vector<TGroundPoint> PlanRoute(const TDriveGrid& grid, TGroundPoint from, TGroundPoint to,
                                    int goalSlack = 3);

// The length of a route along its points.
float RouteLength(std::span<const TGroundPoint> route);

} // namespace kestrany
