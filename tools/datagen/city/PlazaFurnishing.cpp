#include "city/PlazaFurnishing.h"

#include <algorithm>
#include <cmath>

#include "game/MissionSetup.h"
#include "game/MissionTargets.h"
#include "world/StationAreas.h"

namespace datagen::city {

namespace {

constexpr int N = TCityGround::Size;
constexpr int TargetMargin = 1;   // a free ring round every target square
constexpr int StartAhead = 7;     // cells kept free ahead of a mission start's nose
constexpr int StartAside = 1;     // and to each side of the car's line
constexpr int StationMargin = 1;  // round petrol, service and parking areas
constexpr int EntranceMargin = 1; // round every carriageway cell touching a plaza
constexpr int FlankDistance = 2;  // rows of furniture either side of a start on a plaza
constexpr int FlankBehind = 5, FlankAhead = 8;

// The four sides of a plaza: 0 north, 1 west, 2 south, 3 east. A model facing into the plaza
// from a side has the turn FaceTurn; one whose long axis points into the plaza (a lorry
// backed up to a ramp) has (FaceTurn + 3) % 4, its nose away from the edge.
constexpr int FaceTurn[4] = {0, 3, 2, 1};
constexpr int Outward[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

int EdgeLength(const TCellRect& area, int side) {
    return side % 2 ? area.Height() : area.Width();
}

int SideDepth(const TCellRect& area, int side) {
    return side % 2 ? area.Width() : area.Height();
}

// The cells `along` .. `along + length - 1` along a side, `inset` .. `inset + depth - 1` in.
TCellRect EdgeRect(const TCellRect& area, int side, int along, int inset, int length, int depth) {
    switch (side) {
    case 0:
        return {area.X0 + along, area.X0 + along + length - 1, area.Y1 - inset - depth + 1,
                area.Y1 - inset};
    case 1:
        return {area.X0 + inset, area.X0 + inset + depth - 1, area.Y0 + along,
                area.Y0 + along + length - 1};
    case 2:
        return {area.X0 + along, area.X0 + along + length - 1, area.Y0 + inset,
                area.Y0 + inset + depth - 1};
    default:
        return {area.X1 - inset - depth + 1, area.X1 - inset, area.Y0 + along,
                area.Y0 + along + length - 1};
    }
}

// The turn that points a model's front (or a vehicle's nose, which is its -x) along (dx, dy).
int FrontTurn(int dx, int dy) {
    return dy < 0 ? 0 : dx < 0 ? 1 : dy > 0 ? 2 : 3;
}
int NoseTurn(int dx, int dy) {
    return (FrontTurn(dx, dy) + 3) % 4;
}

TCellRect Grown(const TCellRect& rect, int by) {
    return {rect.X0 - by, rect.X1 + by, rect.Y0 - by, rect.Y1 + by};
}

// No other model within a cell of the rectangle.
bool RingFree(const std::vector<uint8_t>& occupied, const TCellRect& rect) {
    for (int x = rect.X0 - 1; x <= rect.X1 + 1; ++x)
        for (int y = rect.Y0 - 1; y <= rect.Y1 + 1; ++y)
            if (TCityGround::Inside(x, y) && occupied[size_t(x) * N + y])
                return false;
    return true;
}

} // namespace

// A model of a module: `Along` cells from the module's start, `Inset` cells in from the edge;
// `Across` turns its long axis into the plaza.
struct TPlazaFurnishing::TPiece {
    TModel Model;
    int Along, Inset;
    bool Across;
};

struct TPlazaFurnishing::TModule {
    int Length, Depth;
    std::vector<TPiece> Pieces;
};

TPlazaFurnishing::TPlazaFurnishing(const TCityGround& ground, std::vector<uint8_t>& occupied,
                                   std::vector<TPlacedModel>& placed)
    : Ground(ground), Occupied(occupied), Placed(placed), KeepClear(size_t(N) * N, 0) {
    MarkMissionPlaces();
    MarkEntrances();
}

void TPlazaFurnishing::MarkClear(int x0, int y0, int x1, int y1) {
    for (int x = std::max(0, x0); x <= std::min(N - 1, x1); ++x)
        for (int y = std::max(0, y0); y <= std::min(N - 1, y1); ++y)
            KeepClear[Index(x, y)] = 1;
}

void TPlazaFurnishing::MarkMissionPlaces() {
    using namespace kestrany;
    for (const TMissionTarget& target : MissionTargetTable)
        MarkClear(target.X - TargetHalfSize - TargetMargin,
                  target.Y - TargetHalfSize - TargetMargin,
                  target.X + TargetHalfSize - 1 + TargetMargin,
                  target.Y + TargetHalfSize - 1 + TargetMargin);
    for (const TMissionSetup& mission : MissionSetupTable) {
        const double heading = mission.StartHeading * M_PI / 180;
        const double noseX = -std::cos(heading), noseY = -std::sin(heading); // nose is local -x
        for (int along = -1; along <= StartAhead; ++along) {
            const int x = int(std::floor(mission.StartX + noseX * along)),
                      y = int(std::floor(mission.StartY + noseY * along));
            MarkClear(x - StartAside, y - StartAside, x + StartAside, y + StartAside);
        }
    }
    auto markArea = [&](const TAreaRect& area) {
        MarkClear(int(area.X0) - StationMargin, int(area.Y0) - StationMargin,
                  int(std::ceil(area.X1)) + StationMargin, int(std::ceil(area.Y1)) + StationMargin);
    };
    for (const TAreaRect& area : PetrolStationAreas)
        markArea(area);
    for (const TAreaRect& area : ServiceStationAreas)
        markArea(area);
    markArea(MafiaParkingArea);
}

// Cars come into a plaza from the carriageways beside it: the mouths stay open.
void TPlazaFurnishing::MarkEntrances() {
    for (const TPlaza& plaza : Plazas()) {
        const TCellRect around = Grown(plaza.Area, 1);
        for (int x = around.X0; x <= around.X1; ++x)
            for (int y = around.Y0; y <= around.Y1; ++y)
                if (TCityGround::Inside(x, y) && Ground.At(x, y).Land == TLand::Road)
                    MarkClear(x - EntranceMargin, y - EntranceMargin, x + EntranceMargin,
                              y + EntranceMargin);
    }
}

bool TPlazaFurnishing::Free(const TCellRect& rect) const {
    for (int x = rect.X0; x <= rect.X1; ++x)
        for (int y = rect.Y0; y <= rect.Y1; ++y) {
            if (!TCityGround::Inside(x, y) || Ground.At(x, y).Land != TLand::Plaza ||
                Ground.At(x, y).Marks != 0 || Occupied[Index(x, y)] || KeepClear[Index(x, y)])
                return false;
        }
    return true;
}

bool TPlazaFurnishing::Place(TModel model, const TCellRect& rect, int turn) {
    if (!Free(rect))
        return false;
    for (int x = rect.X0; x <= rect.X1; ++x)
        for (int y = rect.Y0; y <= rect.Y1; ++y)
            Occupied[Index(x, y)] = 1;
    Placed.push_back({model, rect.X0, rect.Y0, rect.Width(), rect.Height(), turn, true});
    return true;
}

bool TPlazaFurnishing::PlaceModule(const TPlaza& plaza, int side, int along,
                                   const TModule& module) {
    std::vector<TCellRect> rects;
    for (const TPiece& piece : module.Pieces) {
        const TModelInfo& info = ModelInfo(piece.Model);
        const int length = piece.Across ? info.Depth : info.Width,
                  depth = piece.Across ? info.Width : info.Depth;
        const TCellRect rect =
            EdgeRect(plaza.Area, side, along + piece.Along, piece.Inset, length, depth);
        if (!Free(rect))
            return false;
        rects.push_back(rect);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const TPiece& piece = module.Pieces[i];
        Place(piece.Model, rects[i], piece.Across ? (FaceTurn[side] + 3) % 4 : FaceTurn[side]);
    }
    return true;
}

// Walks each side and sets the kind's modules along it in turn, a cell or two apart, sliding
// a module on while it does not fit.
void TPlazaFurnishing::LineEdges(const TPlaza& plaza, Random& rng) {
    using TM = TModel;
    // clang-format off
    const TModule dock{3, 3, {{TM::LoadingRamp, 0, 0, false}, {TM::Lorry, 1, 1, true}}};
    const TModule goods{3, 1, {{TM::PalletStack, 0, 0, false}, {TM::CrateStack, 1, 0, false},
                               {TM::PalletStack, 2, 0, false}}};
    const TModule stack{2, 2, {{TM::CrateStack, 0, 0, false}, {TM::PalletStack, 1, 0, false},
                               {TM::PalletStack, 0, 1, false}}};
    const TModule lorry{2, 1, {{TM::Lorry, 0, 0, false}}};
    const TModule vans{3, 1, {{TM::Van, 0, 0, false}, {TM::Van, 2, 0, false}}};
    const TModule vanRow{3, 1, {{TM::Van, 0, 0, true}, {TM::Van, 1, 0, true}, {TM::Van, 2, 0, true}}};
    const TModule seats{4, 1, {{TM::TubTree, 0, 0, false}, {TM::Bench, 1, 0, false},
                               {TM::Bench, 2, 0, false}, {TM::TubTree, 3, 0, false}}};
    const TModule bench{1, 1, {{TM::Bench, 0, 0, false}}};
    const TModule planter{1, 1, {{TM::Planter, 0, 0, false}}};
    const TModule tub{1, 1, {{TM::TubTree, 0, 0, false}}};
    // clang-format on
    for (int side = 0; side < 4; ++side) {
        int water = 0;
        for (int along = 0; along < EdgeLength(plaza.Area, side); ++along) {
            const TCellRect cell = EdgeRect(plaza.Area, side, along, 0, 1, 1);
            const int ox = cell.X0 + Outward[side][0], oy = cell.Y0 + Outward[side][1];
            water += TCityGround::Inside(ox, oy) && Ground.At(ox, oy).Land == TLand::Water;
        }
        std::vector<const TModule*> cycle;
        switch (plaza.Kind) {
        case TPlazaKind::Yard:
            cycle = {&dock, &goods, &vans, &stack, &lorry, &goods};
            break;
        case TPlazaKind::Quay:
            cycle = water > 0 ? std::vector<const TModule*>{&goods, &stack, &goods}
                              : std::vector<const TModule*>{&lorry, &goods, &vans, &stack};
            break;
        case TPlazaKind::Square:
            cycle = {&seats, &planter, &tub, &bench, &tub};
            break;
        case TPlazaKind::Forecourt:
            cycle = {&tub, &planter, &bench};
            break;
        case TPlazaKind::CarPark:
            cycle = {&vanRow, &vans};
            break;
        }
        // a module may take at most a third of the plaza's depth, so the middle stays open
        cycle.erase(std::remove_if(cycle.begin(), cycle.end(),
                                   [&](const TModule* m) {
                                       return m->Depth * 3 > SideDepth(plaza.Area, side);
                                   }),
                    cycle.end());
        if (cycle.empty())
            continue;
        size_t next = size_t(rng.Int(0, int(cycle.size()) - 1));
        for (int along = rng.Int(0, 1); along < EdgeLength(plaza.Area, side);) {
            const TModule& module = *cycle[next % cycle.size()];
            if (PlaceModule(plaza, side, along, module)) {
                along += module.Length + 1 + rng.Int(0, 1);
                ++next;
            } else {
                ++along;
            }
        }
    }
}

// A fountain as near the middle of a large square as it fits, with benches facing it from
// the four sides and tub trees at the corners of its ring.
void TPlazaFurnishing::PlaceFountain(const TPlaza& plaza) {
    const int cx = (plaza.Area.X0 + plaza.Area.X1) / 2, cy = (plaza.Area.Y0 + plaza.Area.Y1) / 2;
    constexpr int Ring = 3;
    int bestX = 0, bestY = 0, best = -1;
    for (int x = plaza.Area.X0 + Ring + 1; x <= plaza.Area.X1 - Ring - 1; ++x)
        for (int y = plaza.Area.Y0 + Ring + 1; y <= plaza.Area.Y1 - Ring - 1; ++y) {
            const int distance = std::abs(x - cx) + std::abs(y - cy);
            if ((best < 0 || distance < best) && Free({x - Ring, x + Ring, y - Ring, y + Ring}))
                best = distance, bestX = x, bestY = y;
        }
    if (best < 0)
        return;
    Place(TModel::Fountain, {bestX - 1, bestX + 1, bestY - 1, bestY + 1}, 0);
    for (int side = 0; side < 4; ++side) {
        const int bx = bestX + Outward[side][0] * Ring, by = bestY + Outward[side][1] * Ring;
        Place(TModel::Bench, {bx, bx, by, by}, FaceTurn[side]);
    }
    for (int dx : {-Ring, Ring})
        for (int dy : {-Ring, Ring})
            Place(TModel::TubTree, {bestX + dx, bestX + dx, bestY + dy, bestY + dy}, 0);
}

// Two rows of tub trees along a large square's long axis, four cells apart with a bench
// between each two, so that crossing it reads as driving down an avenue rather than over an
// empty field.
void TPlazaFurnishing::PlantAvenues(const TPlaza& plaza) {
    const TCellRect& a = plaza.Area;
    const bool alongX = a.Width() >= a.Height();
    const int span = alongX ? a.Height() : a.Width(), length = alongX ? a.Width() : a.Height();
    // benches between the trees face the square's long side nearer to them
    for (int row : {span / 3, span - 1 - span / 3})
        for (int step = 3; step < length - 3; step += 2) {
            const bool tree = (step - 3) % 4 == 0, lowerHalf = row < span / 2;
            const int x = alongX ? a.X0 + step : a.X0 + row, y = alongX ? a.Y0 + row : a.Y0 + step;
            const TCellRect cell{x, x, y, y};
            const int benchTurn = alongX ? (lowerHalf ? 0 : 2) : (lowerHalf ? 1 : 3);
            if (Free(cell) && RingFree(Occupied, cell))
                Place(tree ? TModel::TubTree : TModel::Bench, cell, tree ? 0 : benchTurn);
        }
}

// Goods waiting out in a large yard: a 2 x 2 block of pallets and crates in each quarter.
void TPlazaFurnishing::StackGoods(const TPlaza& plaza) {
    const TCellRect& a = plaza.Area;
    for (int qx : {a.X0 + a.Width() / 4, a.X1 - a.Width() / 4 - 1})
        for (int qy : {a.Y0 + a.Height() / 4, a.Y1 - a.Height() / 4 - 1}) {
            const TCellRect block{qx, qx + 1, qy, qy + 1};
            if (!Free(block) || !RingFree(Occupied, block))
                continue;
            Place(TModel::PalletStack, {qx, qx, qy, qy}, 0);
            Place(TModel::CrateStack, {qx + 1, qx + 1, qy, qy}, 1);
            Place(TModel::CrateStack, {qx, qx, qy + 1, qy + 1}, 2);
            Place(TModel::PalletStack, {qx + 1, qx + 1, qy + 1, qy + 1}, 3);
        }
}

// The first thing a player sees is the few cells round the car: a start on a yard, quay or
// square gets a row of furniture on each side of its way out, two cells off the car's line
// (and another two further out on quays and squares, whose targets keep the nearer rows
// short), from behind the car to well ahead of it. On a yard one row is parked vehicles, nose the
// way the car faces, the other goods; on a quay both are goods; on a square benches face the car's
// way between tub trees and planters.
void TPlazaFurnishing::FlankStarts() {
    using TM = TModel;
    const std::vector<TM> vehicles{TM::Lorry, TM::Van, TM::Lorry, TM::Van, TM::Van};
    const std::vector<TM> goods{TM::PalletStack, TM::CrateStack, TM::PalletStack, TM::CrateStack,
                                TM::CrateStack};
    const std::vector<TM> seats{TM::TubTree, TM::Bench, TM::TubTree, TM::Planter};
    for (const kestrany::TMissionSetup& mission : kestrany::MissionSetupTable) {
        const int sx = int(std::floor(mission.StartX)), sy = int(std::floor(mission.StartY));
        const TPlaza* plaza = nullptr;
        for (const TPlaza& p : Plazas())
            if (p.Area.Contains(sx, sy))
                plaza = &p;
        if (!plaza || Ground.At(sx, sy).Land != TLand::Plaza)
            continue;
        const double heading = mission.StartHeading * M_PI / 180;
        const int nx = int(std::lround(-std::cos(heading))),
                  ny = int(std::lround(-std::sin(heading)));
        // yards are busy enough with one row a side; open quays and squares get a second one
        std::vector<int> laterals{FlankDistance, -FlankDistance};
        if (plaza->Kind != TPlazaKind::Yard)
            laterals.insert(laterals.end(), {2 * FlankDistance, -2 * FlankDistance});
        for (int lateral : laterals) {
            const int distance = std::abs(lateral), lx = -ny * lateral / distance,
                      ly = nx * lateral / distance;
            const bool vehicleRow = plaza->Kind == TPlazaKind::Yard && lateral > 0;
            const std::vector<TM>& row = plaza->Kind == TPlazaKind::Square ? seats
                                         : vehicleRow                      ? vehicles
                                                                           : goods;
            size_t next = 0;
            for (int t = -FlankBehind; t <= FlankAhead;) {
                const TM model = row[next % row.size()];
                const int length = ModelInfo(model).Width;
                const int x0 = sx + nx * t + lx * distance, y0 = sy + ny * t + ly * distance;
                const int x1 = x0 + nx * (length - 1), y1 = y0 + ny * (length - 1);
                const TCellRect rect{std::min(x0, x1), std::max(x0, x1), std::min(y0, y1),
                                     std::max(y0, y1)};
                const bool vehicle = model == TM::Lorry || model == TM::Van;
                const int turn = vehicle              ? NoseTurn(nx, ny)
                                 : model == TM::Bench ? FrontTurn(-lx, -ly)
                                                      : FrontTurn(nx, ny);
                if (Place(model, rect, turn)) {
                    t += length + (vehicle || next % 2 ? 1 : 0); // vehicles never bumper to bumper
                    ++next;
                } else {
                    ++t;
                }
            }
        }
    }
}

void TPlazaFurnishing::FurnishAll(Random& rng) {
    FlankStarts();
    constexpr int LargeSquare = 12, LargeYard = 15, LargeForecourt = 8;
    for (const TPlaza& plaza : Plazas()) {
        const bool large = std::min(plaza.Area.Width(), plaza.Area.Height()) >=
                           (plaza.Kind == TPlazaKind::Yard ? LargeYard : LargeSquare);
        if (large && plaza.Kind == TPlazaKind::Square)
            PlaceFountain(plaza);
        LineEdges(plaza, rng);
        if ((large && plaza.Kind == TPlazaKind::Square) ||
            (plaza.Kind == TPlazaKind::Forecourt &&
             std::min(plaza.Area.Width(), plaza.Area.Height()) >= LargeForecourt))
            PlantAvenues(plaza);
        if (large && plaza.Kind == TPlazaKind::Yard)
            StackGoods(plaza);
    }
}

} // namespace datagen::city
