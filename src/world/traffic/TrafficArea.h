// The square of the city the traffic serves: the 512 x 512 map cut like a quadtree four levels
// deep. Only the square that holds the player gets cars and pedestrians; neighbouring squares
// share their border lines, so a point on a border line is inside both.
#pragma once

namespace kestrany {

struct TArea {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; // cell units, both borders included

    bool Contains(float x, float y) const { return X0 <= x && x <= X1 && Y0 <= y && y <= Y1; }
    bool operator==(const TArea&) const = default;
};

inline constexpr int QuadAreaLevels = 4;

// The square of cell (cx, cy): 32 cells wide on the low side of the map, 31 at the top
// (480..511). A coordinate on a split line goes to the upper square.
TArea QuadArea(int cx, int cy);

} // namespace kestrany
