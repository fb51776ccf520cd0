// The street plan of Kestrany: the fixed layout every other part of the city module builds on.
//
// Cells are (x, y) in ground coordinates, y north; cell (x, y) is cell-map word [x][510 - y].
// Ranges are inclusive. Streets carry their lane layout across the carriageway, one letter per
// row (west-east street) or column (north-south street), from the lower coordinate up:
// E/W/S/N a lane driven east/west/south/north, M a turning lane, T the tram median.
#pragma once

#include <string>
#include <vector>

namespace datagen::city {

struct TCellRect {
    int X0, X1, Y0, Y1;
    bool Contains(int x, int y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
    int Width() const { return X1 - X0 + 1; }
    int Height() const { return Y1 - Y0 + 1; }
};

struct TStreet {
    const char* Name;
    bool Horizontal;   // runs west-east (its lanes are rows)
    int Lo, Hi;        // the carriageway's rows (horizontal) or columns
    int From, To;      // its extent along the street
    const char* Lanes; // one letter per row/column Lo..Hi
};

struct TPlanPoint {
    float X, Y;
};

struct TCurvedStreet {
    const char* Name;
    std::vector<TPlanPoint> Path; // centre line, cell units
    float Width;                  // carriageway width
};

enum class TPlazaKind { Square, Quay, Forecourt, Yard, CarPark };

struct TPlaza {
    const char* Name;
    TPlazaKind Kind;
    TCellRect Area;
};

enum class TSiteKind { Water, Railway, Station, Factory, Park, Hospital, Mall, Hotel, TownHall };

struct TSite {
    const char* Name;
    TSiteKind Kind;
    TCellRect Area;
};

const std::vector<TStreet>& Streets();
const std::vector<TCurvedStreet>& CurvedStreets();
const std::vector<TPlaza>& Plazas();          // drivable, kerb-free, walkable
const std::vector<TSite>& Sites();            // water, railway and the named buildings' grounds
const std::vector<TCellRect>& LoopBlocks();   // each circled clockwise by one lane loop
const std::vector<TCellRect>& BuiltUpAreas(); // outside lie meadows and hills

} // namespace datagen::city
