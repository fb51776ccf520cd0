/*
 * Decides where every model of the city stands on the ground grid. The constructor runs its passes
 * in a fixed order over one occupancy grid (one byte per cell, indexed x * N + y) and one list of
 * placements. Mission-target squares are reserved first. Then come named places near their targets
 * or sites, then district buildings along the streets, then trees, then lamps, then plaza
 * furniture. Each pass can use only the cells the earlier ones left free, and all of them share
 * one Random. Reordering the passes therefore changes both the free cells and the random stream.
 * PlaceNear throws when a named place finds no room, and PlaceLamps throws when there is too
 * little pavement.
 */
#include "city/CityFurnishing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "city/PlazaFurnishing.h"
#include "game/MissionTargets.h"
#include "world/StationAreas.h"

namespace datagen::city {

namespace {

constexpr int N = TCityGround::Size;
// PlaceNear scans the front cells of a 61 by 61 square around the anchor.
constexpr int SearchRadius = 30;

// The four sides a front can face, in turn order: south, west, north, east.
constexpr int FrontStep[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

struct TNamedPlace {
    TModel Model;
    int Mission;      // the place stands by this mission's target ...
    int Target;       // ... of this index
    const char* Site; // or, when set, in the middle of this site of the plan
};

// clang-format off
constexpr TNamedPlace NamedPlaces[] = {
    {TModel::MainStation, 4, 1, "Main station building"},
    {TModel::NorthWestStation, 14, 0, "North-west station"},
    {TModel::Hotel, 9, 0, nullptr},          {TModel::Laboratory, 20, 0, nullptr},
    {TModel::Hospital, 23, 0, "Hospital"},   {TModel::TownHall, 13, 0, "Town Hall"},
    {TModel::Mall, 8, 1, "Mall north-east"}, {TModel::Mall, 8, 2, "Mall west"},
    {TModel::Mall, 8, 3, "Mall south"},      {TModel::Cinema, 11, 0, nullptr},
    {TModel::Cinema, 11, 1, nullptr},        {TModel::SportsHall, 21, 0, nullptr},
    {TModel::FactoryHall, 1, 0, "Velmirka main works"}, {TModel::Chimney, 1, 0, "Velmirka main works"},
    {TModel::FactoryShed, 1, 0, "Velmirka main works"}, {TModel::FactoryHall, 3, 0, "North-west works"},
    {TModel::Chimney, 3, 0, "North-west works"}, {TModel::FactoryShed, 3, 0, "North-west works"},
    {TModel::FactoryHall, 21, 1, "South-west works"}, {TModel::Chimney, 21, 1, "South-west works"},
    {TModel::FactoryShed, 21, 1, "South-west works"},
    {TModel::Warehouse, 6, 0, nullptr},      {TModel::Crane, 6, 0, nullptr},
    {TModel::Warehouse, 24, 0, nullptr},     {TModel::Crane, 24, 0, nullptr},
    {TModel::Warehouse, 16, 0, nullptr},
    {TModel::Colonnade, 28, 1, nullptr},     {TModel::Colonnade, 28, 3, nullptr},
    {TModel::Colonnade, 28, 5, nullptr},
    {TModel::Restaurant, 19, 0, nullptr},    {TModel::Restaurant, 19, 1, nullptr},
    {TModel::Restaurant, 19, 2, nullptr},    {TModel::Restaurant, 19, 3, nullptr},
    {TModel::Restaurant, 19, 4, nullptr},    {TModel::Restaurant, 19, 5, nullptr},
    {TModel::Restaurant, 19, 6, nullptr},    {TModel::Restaurant, 19, 7, nullptr},
};

// What each district builds along its streets.
const std::vector<TModel> IndustryModels{TModel::FactoryShed, TModel::Workshop, TModel::Warehouse};
// FillBlocks starts each list at a random entry and tries the following entries in turn, so the
// order decides which model is tried next after one does not fit.
const std::vector<TModel> SpaModels{TModel::SpaCream, TModel::SpaOchre, TModel::SpaPink, TModel::SpaGreen,
                                    TModel::SpaBlue, TModel::TownhouseShop};
const std::vector<TModel> OldTownModels{TModel::HouseWhite, TModel::HouseOchre, TModel::HousePink,
                                        TModel::SpaGreen, TModel::TownhouseShop, TModel::SpaCream};
const std::vector<TModel> EstateModels{TModel::FlatsLong, TModel::FlatsTower, TModel::FlatsMid,
                                       TModel::FlatsBlue, TModel::ShopRow};
const std::vector<TModel> HarbourModels{TModel::Warehouse, TModel::FlatsBlue, TModel::Workshop, TModel::ShopRow};
const std::vector<TModel> MixedModels{TModel::ShopRow, TModel::TownhouseShop, TModel::FlatsMid, TModel::SpaOchre,
                                      TModel::HouseWhite, TModel::FlatsBlue, TModel::SpaPink};
// clang-format on

const std::vector<TModel>& DistrictModels(int x, int y) {
    // The first test that matches wins, and factory sites win over every coordinate band. For
    // example, (250, 300) is spa, (350, 420) is estate, (400, 250) is harbour, and (220, 450)
    // falls through to mixed.
    for (const TSite& site : Sites())
        if (site.Kind == TSiteKind::Factory && site.Area.Contains(x, y))
            return IndustryModels;
    if (x < 207 && y < 240)
        return IndustryModels;
    if (x >= 207 && x <= 330 && y >= 280 && y <= 380)
        return SpaModels;
    if (x < 207 && y > 395)
        return OldTownModels;
    if ((x > 330 && y > 395) || (x > 240 && y > 440))
        return EstateModels;
    if (x > 395 && y > 230 && y < 340)
        return HarbourModels;
    return MixedModels;
}

TPlanPoint Anchor(const TNamedPlace& place) {
    // The site's centre is the midpoint of its X0–X1 and Y0–Y1 bounds. A name that matches no site
    // falls through to the mission target.
    if (place.Site)
        for (const TSite& site : Sites())
            if (std::strcmp(site.Name, place.Site) == 0)
                return {(site.Area.X0 + site.Area.X1) / 2.0f, (site.Area.Y0 + site.Area.Y1) / 2.0f};
    const kestrany::TMissionTarget& target = kestrany::MissionTarget(place.Mission, place.Target);
    return {float(target.X), float(target.Y)};
}

bool IsStreetSide(TLand land) {
    // A building's front must face one of these kinds of land.
    return land == TLand::Pavement || land == TLand::Plaza || land == TLand::Road;
}

} // namespace

TCityFurnishing::TCityFurnishing(const TCityGround& ground, Random& rng)
    : Ground(ground), Occupied(size_t(N) * N, 0) {
    KeepTargetsClear();
    PlaceNamedPlaces();
    FillBlocks(rng);
    PlantTrees(rng);
    PlaceLamps();
    FurnishPlazas(rng); // last, so the rest of the town keeps its random draws
}

// Nothing may stand in a target square: the car has to drive into all of it.
void TCityFurnishing::KeepTargetsClear() {
    // Each target reserves a square 2 × TargetHalfSize on a side, from X - H up to X + H - 1 and
    // the same in y.
    for (const kestrany::TMissionTarget& target : kestrany::MissionTargetTable)
        for (int x = target.X - kestrany::TargetHalfSize; x < target.X + kestrany::TargetHalfSize;
             ++x)
            for (int y = target.Y - kestrany::TargetHalfSize;
                 y < target.Y + kestrany::TargetHalfSize; ++y)
                Occupied[size_t(x) * N + y] = 1;
}

bool TCityFurnishing::Fits(int x, int y, int width, int depth) const {
    // A one-cell margin is kept free on every side of the grid. Every covered cell must be free
    // Lot land.
    if (x < 1 || y < 1 || x + width >= N || y + depth >= N)
        return false;
    for (int i = x; i < x + width; ++i)
        for (int j = y; j < y + depth; ++j)
            if (Ground.At(i, j).Land != TLand::Lot || IsTaken(i, j))
                return false;
    return true;
}

// Puts `model` with its front on cell (x, y) facing side `turn`; the footprint grows away
// from the street and towards +x / +y along it.
bool TCityFurnishing::TryPlace(TModel model, int x, int y, int turn) {
    const TModelInfo& info = ModelInfo(model);
    // Odd turns swap the footprint; for example, a 16 by 8 mall at turn 1 covers 8 along x and 16
    // along y.
    const int width = turn % 2 ? info.Depth : info.Width,
              depth = turn % 2 ? info.Width : info.Depth;
    // The front cell is the footprint's corner nearest the street. For turn 3 (east) the footprint
    // grows towards -x, and for turn 2 (north) towards -y. For turns 0 and 1 it grows towards +y
    // and +x from (x, y).
    const int x0 = turn == 3 ? x - width + 1 : x, y0 = turn == 2 ? y - depth + 1 : y;
    if (!Fits(x0, y0, width, depth))
        return false;
    for (int i = x0; i < x0 + width; ++i)
        for (int j = y0; j < y0 + depth; ++j)
            Occupied[size_t(i) * N + j] = 1;
    // Every placement here is solid and keeps the turn it was found with.
    Placed.push_back({model, x0, y0, width, depth, turn, true});
    return true;
}

// The free spot nearest the anchor, the front turned towards it where it can be.
void TCityFurnishing::PlaceNear(TModel model, int anchorX, int anchorY) {
    struct TCandidate {
        int X, Y, Turn;
        float Score;
    };
    const TModelInfo& info = ModelInfo(model);
    TCandidate best{0, 0, 0, 1e9f};
    for (int x = anchorX - SearchRadius; x <= anchorX + SearchRadius; ++x)
        for (int y = anchorY - SearchRadius; y <= anchorY + SearchRadius; ++y)
            for (int turn = 0; turn < 4; ++turn) {
                const int width = turn % 2 ? info.Depth : info.Width,
                          depth = turn % 2 ? info.Width : info.Depth;
                const int x0 = turn == 3 ? x - width + 1 : x, y0 = turn == 2 ? y - depth + 1 : y;
                const float cx = x0 + width / 2.0f, cy = y0 + depth / 2.0f;
                // The front's direction dotted with the direction to the anchor is positive when
                // the front faces the anchor.
                const float facing =
                    FrontStep[turn][0] * (anchorX - cx) + FrontStep[turn][1] * (anchorY - cy);
                // Facing the anchor is worth 3 cells of distance: a centre 5 away that faces it
                // scores 2, which beats one 4.5 away that faces elsewhere.
                const float score =
                    std::hypot(anchorX - cx, anchorY - cy) - (facing > 0 ? 3.0f : 0.0f);
                // A strict comparison keeps the first-scanned spot on a tie, which is the lowest
                // x, then y, then turn.
                if (score < best.Score && Fits(x0, y0, width, depth))
                    best = {x, y, turn, score};
            }
    // A score still at the sentinel means nothing fitted; the exception stops the whole city from
    // being built.
    if (best.Score >= 1e9f || !TryPlace(model, best.X, best.Y, best.Turn))
        throw std::logic_error("No room for a named place near " + std::to_string(anchorX) + ", " +
                               std::to_string(anchorY));
}

void TCityFurnishing::PlaceNamedPlaces() {
    // Table order matters: a factory's hall, chimney and shed share one anchor, so each takes the
    // nearest spot left by the ones before it. The anchor's coordinates are truncated to whole
    // cells.
    for (const TNamedPlace& place : NamedPlaces) {
        const TPlanPoint anchor = Anchor(place);
        PlaceNear(place.Model, int(anchor.X), int(anchor.Y));
    }
    for (const kestrany::TGroundPlace& petrol : kestrany::PetrolStationPlaces)
        PlaceNear(TModel::PetrolKiosk, petrol.X, petrol.Y);
    for (const kestrany::TGroundPlace& service : kestrany::ServiceStationPlaces)
        PlaceNear(TModel::Workshop, service.X, service.Y);
}

// Walks every block edge and lines it with the district's buildings, fronts to the street.
void TCityFurnishing::FillBlocks(Random& rng) {
    // The scan runs x-major. Once a building is placed, the cells of its footprint are taken, so
    // the scan skips them.
    for (int x = 1; x < N - 1; ++x)
        for (int y = 1; y < N - 1; ++y) {
            if (Ground.At(x, y).Land != TLand::Lot || IsTaken(x, y))
                continue;
            for (int turn = 0; turn < 4; ++turn) {
                // The turns are tried in order: south, west, north, east. The district is decided
                // by the front cell, not by the whole footprint.
                const TLand front = Ground.At(x + FrontStep[turn][0], y + FrontStep[turn][1]).Land;
                // Because of short-circuiting, the 12% gap is drawn only for sides that face a
                // street.
                if (!IsStreetSide(front) || rng.Chance(0.12)) // now and then a gap, a garden
                    continue;
                const std::vector<TModel>& choices = DistrictModels(x, y);
                const int first = rng.Int(0, int(choices.size()) - 1);
                bool placed = false;
                // Every model of the district is tried once, from a random start, until one fits.
                // The first side that takes a building ends the search for this cell.
                for (size_t k = 0; k < choices.size() && !placed; ++k)
                    placed = TryPlace(choices[(first + k) % choices.size()], x, y, turn);
                if (placed)
                    break;
            }
        }
}

void TCityFurnishing::PlantTrees(Random& rng) {
    for (int x = 1; x < N - 1; ++x)
        for (int y = 1; y < N - 1; ++y) {
            const TLand land = Ground.At(x, y).Land;
            // Parks get trees on 12% of their cells and leftover lots on 0.8%. Chance is still
            // called for every free cell, even where the chance is 0.
            const double chance = land == TLand::Park ? 0.12 : land == TLand::Lot ? 0.008 : 0.0;
            if (IsTaken(x, y) || !rng.Chance(chance))
                continue;
            const TModel tree = rng.Chance(0.3) ? TModel::Conifer : TModel::LeafyTree;
            Occupied[size_t(x) * N + y] = 1;
            // Each tree is a solid 1 by 1 placement with a random quarter turn.
            Placed.push_back({tree, x, y, 1, 1, rng.Int(0, 3), true});
        }
}

// Lamps stand on the kerb side of the pavement with their arm over the carriageway, every
// few cells, away from junction corners; the candidates are thinned evenly to the exact count.
void TCityFurnishing::PlaceLamps() {
    struct TLampSpot {
        int X, Y, Turn;
    };
    // Turn 0 has its arm east, turn 1 south, turn 2 west and turn 3 north.
    constexpr int ArmTowards[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}}; // turn 0: arm east
    auto nearJunction = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (Ground.At(x + dx, y + dy).Lane == 'J')
                    return true;
        return false;
    };
    auto spots = [&](int spacing) {
        std::vector<TLampSpot> found;
        // The scan stays two cells in from the edges, so nearJunction's 5 by 5 window always reads
        // inside the grid.
        for (int x = 2; x < N - 2; ++x)
            for (int y = 2; y < N - 2; ++y) {
                // Candidate cells lie on diagonals where x + y is a multiple of the spacing.
                if ((x + y) % spacing != 0 || Ground.At(x, y).Land != TLand::Pavement ||
                    IsTaken(x, y))
                    continue;
                for (int turn = 0; turn < 4; ++turn) {
                    const TGroundCell& road =
                        Ground.At(x + ArmTowards[turn][0], y + ArmTowards[turn][1]);
                    // The first turn whose neighbour is a non-junction road decides the spot. If
                    // the cell is within two cells of a junction, it is dropped without trying the
                    // other turns.
                    if (road.Land == TLand::Road && road.Lane != 'J') {
                        if (!nearJunction(x, y))
                            found.push_back({x, y, turn});
                        break;
                    }
                }
            }
        return found;
    };
    std::vector<TLampSpot> candidates;
    // The spacing is tightened from 12 down to 2 until there are enough candidates. Each rescan
    // replaces the list rather than adding to it.
    for (int spacing = 12; spacing >= 2 && candidates.size() < size_t(StreetLampCount); --spacing)
        candidates = spots(spacing);
    if (candidates.size() < size_t(StreetLampCount))
        throw std::logic_error("Not enough pavement for the street lamps");
    for (int i = 0; i < StreetLampCount; ++i) {
        // The lamps are spread evenly over the candidates. For example, with 1000 candidates for
        // 400 lamps, the indices taken are 0, 2, 5, 7, 10 and so on.
        const TLampSpot& spot = candidates[size_t(i) * candidates.size() / StreetLampCount];
        Occupied[size_t(spot.X) * N + spot.Y] = 1;
        Placed.push_back({TModel::StreetLamp, spot.X, spot.Y, 1, 1, spot.Turn, true});
    }
}

void TCityFurnishing::FurnishPlazas(Random& rng) {
    TPlazaFurnishing(Ground, Occupied, Placed).FurnishAll(rng);
}

} // namespace datagen::city
