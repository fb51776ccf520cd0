/*
 * Builds the town's 512 x 512 ground from the plan in a fixed sequence of whole-array passes, then
 * turns each cell into a cell-map word. The order matters. Curved streets and plazas skip cells
 * that are already Road, so straight streets keep their lane letters and junctions. Zebras read
 * the 'J' junctions that PaintStreets left. Pavements grow from roads and plazas once both are
 * painted, so park paths, laid afterwards, only replace the Park cells the pavements left. Lane
 * loops need finished carriageway cells that carry no marks yet.
 */
#include "city/CityGround.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace datagen::city {

namespace CB = kestrany::CellBits;

namespace {

// Squares of the old spa centre: cobbled, and drawn as such on the map.
constexpr const char* CobbledSquares[] = {"Town Square", "Colonnade Promenade", "Theatre Square",
                                          "Little Square", "Park Gate"};

// Exact, case-sensitive match, so a plaza is cobbled only if its plan name is spelled exactly as
// listed.
bool IsCobbledSquare(const char* name) {
    for (const char* square : CobbledSquares)
        if (std::strcmp(square, name) == 0)
            return true;
    return false;
}

// Surface bits of each kind of land (see the class table in world/CellMap.h).
uint32_t SurfaceBits(const TGroundCell& cell) {
    // Plaza cells carry Walk and Road together, so both walkers and traffic may use them; the
    // final return covers a Land value outside the listed cases.
    switch (cell.Land) {
    case TLand::Meadow:
    case TLand::Lot:
    case TLand::Rail:
        return CB::Rough;
    case TLand::Park:
        return CB::Lawn;
    case TLand::ParkPath:
        return CB::Lawn | CB::Walk;
    case TLand::Pavement:
        return CB::Walk;
    case TLand::Road:
        return CB::Road;
    case TLand::Plaza:
        return CB::Walk | CB::Road | (cell.Cobbled ? CB::Cobbles : 0);
    case TLand::Water:
        return CB::Water;
    }
    return CB::Rough;
}

// The projection t is clamped to 0..1, so points past an end measure to that end: with a=(0,0),
// b=(10,0) and p=(12,3), t is 1.2, clamped to 1, giving hypot(2,3) ≈ 3.61. A zero-length segment
// takes t = 0 and measures to a.
float DistanceToSegment(float px, float py, TPlanPoint a, TPlanPoint b) {
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / length2 : 0;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

constexpr int ZebraStreetLanes = 4;

} // namespace

// Every cell starts as Meadow from TGroundCell's defaults; the built-up areas become Lot before
// the later passes overwrite parts of them.
TCityGround::TCityGround() : Cells(size_t(Size) * Size) {
    for (const TCellRect& area : BuiltUpAreas())
        PaintRect(area, TLand::Lot);
    PaintSites();
    PaintStreets();
    PaintCurvedStreets();
    PaintPlazas();
    MarkZebras();
    DilatePavements();
    LayParkPaths();
    MarkLaneLoops();
}

void TCityGround::PaintRect(const TCellRect& rect, TLand land) {
    for (int x = rect.X0; x <= rect.X1; ++x)
        for (int y = rect.Y0; y <= rect.Y1; ++y)
            Cell(x, y).Land = land;
}

void TCityGround::PaintSites() {
    for (const TSite& site : Sites()) {
        if (site.Kind == TSiteKind::Water)
            PaintRect(site.Area, TLand::Water);
        else if (site.Kind == TSiteKind::Railway)
            PaintRect(site.Area, TLand::Rail);
        else if (site.Kind == TSiteKind::Park)
            PaintRect(site.Area, TLand::Park);
    }
}

void TCityGround::PaintStreets() {
    for (const TStreet& street : Streets()) {
        for (int along = street.From; along <= street.To; ++along) {
            for (int across = street.Lo; across <= street.Hi; ++across) {
                const int x = street.Horizontal ? along : across;
                const int y = street.Horizontal ? across : along;
                TGroundCell& cell = Cell(x, y);
                // A cell already painted Road by a street running the other way is a crossing and
                // becomes 'J', and a 'J' stays 'J' whatever paints it later; otherwise the cell
                // takes this street's lane letter for its position across, counted from Lo.
                const bool crossing =
                    cell.Land == TLand::Road && cell.Horizontal != street.Horizontal;
                cell.Land = TLand::Road;
                cell.Lane = crossing || cell.Lane == 'J' ? 'J' : street.Lanes[across - street.Lo];
                cell.Horizontal = street.Horizontal;
            }
        }
    }
}

void TCityGround::PaintCurvedStreets() {
    for (const TCurvedStreet& street : CurvedStreets()) {
        const float half = street.Width * 0.5f;
        for (size_t i = 0; i + 1 < street.Path.size(); ++i) {
            const TPlanPoint a = street.Path[i], b = street.Path[i + 1];
            // The box round the segment is widened by half the width plus one cell, so every cell
            // whose centre could lie within half the width gets tested.
            const int x0 = int(std::floor(std::fmin(a.X, b.X) - half)) - 1;
            const int x1 = int(std::ceil(std::fmax(a.X, b.X) + half)) + 1;
            const int y0 = int(std::floor(std::fmin(a.Y, b.Y) - half)) - 1;
            const int y1 = int(std::ceil(std::fmax(a.Y, b.Y) + half)) + 1;
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y) {
                    TGroundCell& cell = Cell(x, y);
                    // Cells already Road keep their lane letter or junction; with Width 3, a cell
                    // whose centre is 1.4 from the segment is painted and one 1.6 away is not.
                    if (cell.Land == TLand::Road ||
                        DistanceToSegment(x + 0.5f, y + 0.5f, a, b) > half)
                        continue;
                    cell.Land = TLand::Road;
                    cell.Lane = 'C';
                }
        }
    }
}

void TCityGround::PaintPlazas() {
    for (const TPlaza& plaza : Plazas()) {
        for (int x = plaza.Area.X0; x <= plaza.Area.X1; ++x)
            for (int y = plaza.Area.Y0; y <= plaza.Area.Y1; ++y) {
                TGroundCell& cell = Cell(x, y);
                // Streets crossing a plaza keep their Road cells; where plazas overlap, the later
                // one sets the kind and cobbling.
                if (cell.Land == TLand::Road)
                    continue;
                cell.Land = TLand::Plaza;
                cell.Plaza = plaza.Kind;
                cell.Cobbled = IsCobbledSquare(plaza.Name);
            }
    }
}

// Crossings on the avenues (four lanes and more), where people need them most.
void TCityGround::MarkZebras() {
    for (const TStreet& street : Streets()) {
        if (street.Hi - street.Lo + 1 < ZebraStreetLanes)
            continue;
        auto junctionAt = [&](int along) {
            if (along < street.From || along > street.To)
                return false;
            for (int across = street.Lo; across <= street.Hi; ++across) {
                const int x = street.Horizontal ? along : across;
                const int y = street.Horizontal ? across : along;
                if (At(x, y).Lane == 'J')
                    return true;
            }
            return false;
        };
        for (int along = street.From; along <= street.To; ++along) {
            // A row gets a zebra when it is not a junction and not next to one, but is two
            // positions from one: with junction rows 20 to 23, rows 19 and 24 stay plain and rows
            // 18 and 25 get zebras.
            const bool nearJunction = junctionAt(along - 1) || junctionAt(along + 1);
            if (junctionAt(along) || nearJunction ||
                !(junctionAt(along - 2) || junctionAt(along + 2)))
                continue;
            for (int across = street.Lo; across <= street.Hi; ++across) {
                TGroundCell& cell = street.Horizontal ? Cell(along, across) : Cell(across, along);
                cell.Zebra = cell.Lane != 'T';
            }
        }
    }
}

void TCityGround::DilatePavements() {
    // Marks go into a separate array so that cells turned to pavement in this pass do not spread
    // further: the result is one ring of pavement, diagonals included, round every road and plaza
    // cell. The outer border is skipped so x ± 1 and y ± 1 stay inside.
    std::vector<uint8_t> besideTraffic(Cells.size(), 0);
    for (int x = 1; x < Size - 1; ++x)
        for (int y = 1; y < Size - 1; ++y) {
            if (!IsDrivable(x, y))
                continue;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    besideTraffic[Index(x + dx, y + dy)] = 1;
        }
    for (size_t i = 0; i < Cells.size(); ++i) {
        const TLand land = Cells[i].Land;
        if (besideTraffic[i] &&
            (land == TLand::Lot || land == TLand::Park || land == TLand::Meadow))
            Cells[i].Land = TLand::Pavement;
    }
}

// A ring path three cells inside each park's edge and a cross through its middle.
void TCityGround::LayParkPaths() {
    for (const TSite& site : Sites()) {
        if (site.Kind != TSiteKind::Park)
            continue;
        const TCellRect& a = site.Area;
        // Integer midpoints: a park from X0 10 to X1 40 gets its cross at x 25 and its ring on
        // columns 13 and 37.
        const int midX = (a.X0 + a.X1) / 2, midY = (a.Y0 + a.Y1) / 2;
        for (int x = a.X0; x <= a.X1; ++x)
            for (int y = a.Y0; y <= a.Y1; ++y) {
                const bool ring =
                    ((x == a.X0 + 3 || x == a.X1 - 3) && y >= a.Y0 + 3 && y <= a.Y1 - 3) ||
                    ((y == a.Y0 + 3 || y == a.Y1 - 3) && x >= a.X0 + 3 && x <= a.X1 - 3);
                const bool cross = x == midX || y == midY;
                // Only cells still Park become paths, so pavement already laid along the park's
                // edge stays.
                if ((ring || cross) && Cell(x, y).Land == TLand::Park)
                    Cell(x, y).Land = TLand::ParkPath;
            }
    }
}

// Each loop runs clockwise round its block in the lane touching it; every corner cell takes
// the direction of the side it starts, so the ring closes and no two rings share a cell.
void TCityGround::MarkLaneLoops() {
    for (const TCellRect& block : LoopBlocks()) {
        const int left = block.X0 - 1, right = block.X1 + 1;
        const int bottom = block.Y0 - 1, top = block.Y1 + 1;
        auto mark = [&](int x, int y, uint32_t direction) {
            TGroundCell& cell = Cell(x, y);
            // A loop cell that is off the carriageway, or already marked by another loop, stops
            // generation with an exception.
            if (cell.Land != TLand::Road || cell.Marks != 0)
                throw std::logic_error("Lane loop cell " + std::to_string(x) + ", " +
                                       std::to_string(y) + " is not a free carriageway cell");
            cell.Marks = direction;
        };
        // Each side covers a half-open range starting at its own corner, so every corner is marked
        // exactly once; a block w wide and h high gets 2w + 2h + 4 marked cells.
        for (int x = left; x < right; ++x)
            mark(x, top, CB::MarkEast);
        for (int y = top; y > bottom; --y)
            mark(right, y, CB::MarkSouth);
        for (int x = right; x > left; --x)
            mark(x, bottom, CB::MarkWest);
        for (int y = bottom; y < top; ++y)
            mark(left, y, CB::MarkNorth);
    }
}

bool TCityGround::IsDrivable(int x, int y) const {
    const TLand land = At(x, y).Land;
    return land == TLand::Road || land == TLand::Plaza;
}

uint32_t TCityGround::CellWord(int x, int y) const {
    const TGroundCell& cell = At(x, y);
    return SurfaceBits(cell) | cell.Marks;
}

// Word [x][r] describes the cell whose y is 510 - r; the last row (y = -1) repeats y = 0.
kestrany::TCellMap TCityGround::BuildCellMap() const {
    kestrany::TCellMap map;
    for (int x = 0; x < Size; ++x)
        for (int row = 0; row < kestrany::TCellMap::Size; ++row)
            map.At(x, row) = CellWord(x, row == Size - 1 ? 0 : Size - 2 - row);
    return map;
}

} // namespace datagen::city
