// TCityGround: what lies on every one of the city's 512 x 512 cells, built from the street plan.
//
// The ground is the single source the rest of the city module reads: the cell map's surface
// bits and lane marks, the ground tiles, where buildings, trees and lamps may stand, the map
// picture and the routes of the curve files. It is built with whole-array passes (paint the
// areas, then dilate the carriageways into pavements), never with per-cell searches.
#pragma once

#include <cstdint>
#include <vector>

#include "city/CityPlan.h"
#include "world/CellMap.h"

namespace datagen::city {

enum class TLand : uint8_t {
    Meadow,   // hills and fields round the town
    Lot,      // land inside a block: buildings, yards, gardens
    Park,     // lawn of the parks
    ParkPath, // gravel paths through the parks
    Pavement, // the walk beside every carriageway
    Road,     // carriageways, junctions, bridges
    Plaza,    // squares, quays, forecourts, yards, car parks
    Water,    // river, harbour basin, canal
    Rail,     // railway tracks
};

struct TGroundCell {
    TLand Land = TLand::Meadow;
    char Lane = 0;           // Road: E W S N M T as in the plan, J junction, C curved street
    bool Horizontal = false; // Road: the street runs west-east
    bool Zebra = false;      // Road: a pedestrian crossing one cell before a junction
    bool Cobbled = false;    // Plaza: a square of the old spa centre
    TPlazaKind Plaza = TPlazaKind::Square;
    uint32_t Marks = 0; // lane-loop direction mark (cell-map bits 8..15)
};

class TCityGround {
public:
    static constexpr int Size = 512;

    TCityGround(); // builds the whole town from the plan

    static bool Inside(int x, int y) { return x >= 0 && x < Size && y >= 0 && y < Size; }
    const TGroundCell& At(int x, int y) const { return Cells[Index(x, y)]; }
    bool IsDrivable(int x, int y) const;   // carriageway or plaza
    uint32_t CellWord(int x, int y) const; // surface bits, walk bit and mark
    kestrany::TCellMap BuildCellMap() const;

private:
    static size_t Index(int x, int y) { return size_t(x) * Size + y; }
    TGroundCell& Cell(int x, int y) { return Cells[Index(x, y)]; }
    void PaintRect(const TCellRect& rect, TLand land);
    void PaintSites();
    void PaintStreets();
    void PaintCurvedStreets();
    void PaintPlazas();
    void MarkZebras();
    void DilatePavements();
    void LayParkPaths();
    void MarkLaneLoops();

    std::vector<TGroundCell> Cells;
};

} // namespace datagen::city
