/*
 * Builds the mesh of each model in the style table and writes it as a .3ds file textured from the
 * shared building atlas. Styles() holds one TSpec per model, and BuildModel dispatches on its
 * shape to a builder that adds quads, triangles, boxes, cylinders and ellipsoids to one
 * MeshBuilder. A house is put together from walls, a flat or pitched roof, an optional name board
 * and an optional tower. WriteBuildingModels writes the atlas, then the models in table order,
 * then the yard models, all from one Random, so reordering the table or adding a draw changes
 * every model after it. ModelCatalogue and ModelInfo give the footprints to the rest of the
 * generator.
 */
#include "city/BuildingModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "city/YardModels.h"
#include "common/Model3ds.h"

namespace datagen::city {

namespace {

// The default storey height for the house and flat styles; other styles set their own
// StoreyHeight, and a building's top is Storeys times that height.
constexpr float Storey = 0.75f;
// The flat roof's rim and the pitched roof's eaves are drawn on the footprint edge itself, so they
// overhang the walls by this much; the name board sits 0.04 in front of the front wall plane.
constexpr float WallInset = 0.08f; // walls stand back from the footprint; eaves reach it

// Only the storey-0 bays of the front side read this: Door puts a door in the middle, Shops makes
// every other front bay a shop, and Gate adds a door on every third bay.
enum class TGroundFloor { Windows, Door, Shops, Gate };
enum class TRoof { Red, Slate, Flat };
// Chooses the builder in BuildModel; only Building reads the storey, ground-floor and tower
// fields.
enum class TShape { Building, Lamp, LeafyTree, Conifer, Chimney, Crane, Colonnade };

// One row of the style table. For Building, Storeys times StoreyHeight gives the eaves height, and
// Facade with Colour picks the bays from the atlas. Lamp, tree, chimney and crane builders read
// nothing but the file name, so those rows fill the other fields with arbitrary values.
struct TSpec {
    TModelInfo Info;
    TShape Shape;
    int Storeys;
    float StoreyHeight;
    TFacade Facade;
    int Colour;
    TGroundFloor Ground;
    TRoof Roof;
    // Kept as an int so NoSign fits; NameBoard casts it back to TSign.
    int Sign; // a TSign, or -1
    // Adds the clock tower over the middle of the front.
    bool Tower;
};

constexpr int NoSign = -1;

// clang-format off
const std::vector<TSpec>& Styles() {
    using F = TFacade; using G = TGroundFloor; using R = TRoof; using S = TShape;
    // Built once, on first call. Each row's Width and Depth are the footprint that placement and
    // the city file use. The row order sets the catalogue order and the order in which models
    // consume random draws.
    static const std::vector<TSpec> table{
        {{TModel::SpaCream, "spa_cream.3ds", 3, 3}, S::Building, 3, Storey, F::Spa, 0, G::Door, R::Red, NoSign, false},
        {{TModel::SpaOchre, "spa_ochre.3ds", 3, 3}, S::Building, 3, Storey, F::Spa, 1, G::Door, R::Red, NoSign, false},
        {{TModel::SpaPink, "spa_pink.3ds", 4, 3}, S::Building, 3, Storey, F::Spa, 2, G::Shops, R::Slate, NoSign, false},
        {{TModel::SpaGreen, "spa_green.3ds", 3, 4}, S::Building, 3, Storey, F::Spa, 3, G::Door, R::Red, NoSign, false},
        {{TModel::SpaBlue, "spa_blue.3ds", 5, 3}, S::Building, 4, Storey, F::Spa, 4, G::Shops, R::Slate, NoSign, false},
        {{TModel::HouseWhite, "house_white.3ds", 2, 2}, S::Building, 2, Storey, F::Spa, 5, G::Door, R::Red, NoSign, false},
        {{TModel::HouseOchre, "house_ochre.3ds", 2, 3}, S::Building, 2, Storey, F::Spa, 1, G::Door, R::Red, NoSign, false},
        {{TModel::HousePink, "house_pink.3ds", 3, 2}, S::Building, 2, Storey, F::Spa, 2, G::Door, R::Red, NoSign, false},
        {{TModel::TownhouseShop, "townhouse_shop.3ds", 3, 3}, S::Building, 3, Storey, F::Spa, 4, G::Shops, R::Slate, NoSign, false},
        {{TModel::ShopRow, "shop_row.3ds", 5, 3}, S::Building, 2, Storey, F::Flats, 1, G::Shops, R::Flat, NoSign, false},
        {{TModel::FlatsLong, "flats_long.3ds", 8, 3}, S::Building, 6, Storey, F::Flats, 0, G::Door, R::Flat, NoSign, false},
        {{TModel::FlatsTower, "flats_tower.3ds", 4, 4}, S::Building, 9, Storey, F::Flats, 1, G::Door, R::Flat, NoSign, false},
        {{TModel::FlatsMid, "flats_mid.3ds", 6, 3}, S::Building, 5, Storey, F::Flats, 2, G::Door, R::Flat, NoSign, false},
        {{TModel::FlatsBlue, "flats_blue.3ds", 5, 3}, S::Building, 4, Storey, F::Flats, 3, G::Door, R::Flat, NoSign, false},
        {{TModel::StreetLamp, "street_lamp.3ds", 1, 1}, S::Lamp, 0, 0, F::Metal, 0, G::Windows, R::Flat, NoSign, false},
        {{TModel::FactoryHall, "factory_hall.3ds", 10, 6}, S::Building, 2, 1.2f, F::Brick, 0, G::Gate, R::Slate, int(TSign::Velmirka), false},
        {{TModel::FactoryShed, "factory_shed.3ds", 6, 5}, S::Building, 2, 1.0f, F::Brick, 0, G::Gate, R::Slate, NoSign, false},
        {{TModel::Chimney, "chimney.3ds", 2, 2}, S::Chimney, 0, 0, F::Brick, 0, G::Windows, R::Flat, NoSign, false},
        {{TModel::Warehouse, "warehouse.3ds", 8, 4}, S::Building, 2, 1.0f, F::Metal, 0, G::Gate, R::Flat, int(TSign::Harbour), false},
        {{TModel::Crane, "crane.3ds", 2, 4}, S::Crane, 0, 0, F::Metal, 0, G::Windows, R::Flat, NoSign, false},
        {{TModel::MainStation, "station_main.3ds", 24, 7}, S::Building, 3, 1.0f, F::Station, 0, G::Door, R::Slate, int(TSign::Kestrany), true},
        {{TModel::NorthWestStation, "station_north.3ds", 8, 6}, S::Building, 2, 1.0f, F::Station, 0, G::Door, R::Red, int(TSign::Station), false},
        {{TModel::Hospital, "hospital.3ds", 14, 8}, S::Building, 4, Storey, F::Hospital, 0, G::Door, R::Flat, int(TSign::Hospital), false},
        {{TModel::Mall, "mall.3ds", 16, 8}, S::Building, 2, 1.0f, F::Glass, 0, G::Door, R::Flat, int(TSign::Mall), false},
        {{TModel::Hotel, "hotel.3ds", 7, 6}, S::Building, 5, Storey, F::Spa, 0, G::Door, R::Slate, int(TSign::Hotel), false},
        {{TModel::TownHall, "town_hall.3ds", 12, 6}, S::Building, 3, 0.9f, F::Spa, 1, G::Door, R::Red, int(TSign::TownHall), true},
        {{TModel::Cinema, "cinema.3ds", 6, 5}, S::Building, 2, 1.0f, F::Flats, 3, G::Door, R::Flat, int(TSign::Cinema), false},
        {{TModel::Laboratory, "laboratory.3ds", 6, 5}, S::Building, 3, Storey, F::Hospital, 0, G::Door, R::Flat, int(TSign::Laboratory), false},
        {{TModel::SportsHall, "sports_hall.3ds", 10, 7}, S::Building, 2, 1.3f, F::Metal, 0, G::Door, R::Flat, int(TSign::SportsHall), false},
        {{TModel::Restaurant, "restaurant.3ds", 3, 3}, S::Building, 2, Storey, F::Spa, 3, G::Shops, R::Red, int(TSign::Restaurant), false},
        {{TModel::LeafyTree, "tree_leafy.3ds", 1, 1}, S::LeafyTree, 0, 0, F::Metal, 0, G::Windows, R::Flat, NoSign, false},
        {{TModel::Conifer, "tree_conifer.3ds", 1, 1}, S::Conifer, 0, 0, F::Metal, 0, G::Windows, R::Flat, NoSign, false},
        {{TModel::Colonnade, "colonnade.3ds", 10, 2}, S::Colonnade, 0, 0, F::Spa, 5, G::Windows, R::Red, int(TSign::Colonnade), false},
        {{TModel::Workshop, "workshop.3ds", 4, 3}, S::Building, 1, 1.1f, F::Brick, 0, G::Gate, R::Flat, int(TSign::Workshop), false},
        {{TModel::PetrolKiosk, "petrol_kiosk.3ds", 3, 2}, S::Building, 1, 0.9f, F::Glass, 0, G::Door, R::Flat, int(TSign::Petrol), false},
    };
    return table;
}
// clang-format on

Vec3 V(float x, float y, float z) {
    return {x, y, z};
}

// Picks the ground-floor bay of one side. Front doors sit in the middle bay and, on sides of 8 or
// more bays, every fourth bay from 1 on. For example, 5 bays give a door at bay 2, while 8 bays
// give doors at 1, 4 and 5. A door wins over a shop; Gate styles also get doors at bays 0, 3, 6
// and so on.
TBay GroundBay(const TSpec& style, bool front, int bay, int bays) {
    const bool middle = bay == bays / 2 || (bays >= 8 && bay % 4 == 1);
    if (front && middle)
        return TBay::Door;
    if (front && style.Ground == TGroundFloor::Shops)
        return TBay::Shop;
    if (style.Ground == TGroundFloor::Gate && front && bay % 3 == 0)
        return TBay::Door;
    return TBay::Window;
}

// Facades: one quad per window bay and storey, walking the footprint counter-clockwise.
void Walls(MeshBuilder& m, const TSpec& style, float width, float depth, Random& rng) {
    // The walls run round the inset rectangle, starting with the front edge along y0 (side 0). The
    // fifth corner repeats the first, so side 3 can read corners[side + 1].
    const float x0 = WallInset, x1 = width - WallInset, y0 = WallInset, y1 = depth - WallInset;
    const Vec3 corners[5] = {V(x0, y0, 0), V(x1, y0, 0), V(x1, y1, 0), V(x0, y1, 0), V(x0, y0, 0)};
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = corners[side], b = corners[side + 1];
        const float length = std::hypot(b.X - a.X, b.Y - a.Y);
        // The sides are axis-aligned, so the length is the inset side length, and rounding it
        // gives near-unit bays. For example, width 3 gives 2.84, which makes 3 bays 0.947 wide; a
        // side under half a unit still gets one bay.
        const int bays = std::max(1, int(std::lround(length)));
        for (int storey = 0; storey < style.Storeys; ++storey) {
            const float z0 = storey * style.StoreyHeight, z1 = z0 + style.StoreyHeight;
            for (int bay = 0; bay < bays; ++bay) {
                const float t0 = float(bay) / bays, t1 = float(bay + 1) / bays;
                // Only storey 0 can have doors or shops; every upper bay starts as a window.
                TBay kind = storey == 0 ? GroundBay(style, side == 0, bay, bays) : TBay::Window;
                // Sides 1 and 3 are the two side walls running along y. A third of their windows
                // turn blank there, and a quarter of the windows left over are lit. Because of
                // short-circuiting, Chance is called only when the earlier conditions hold, so the
                // number of draws depends on the layout.
                if (kind == TBay::Window && side % 2 == 1 && rng.Chance(0.3))
                    kind = TBay::Wall;
                if (kind == TBay::Window && rng.Chance(0.25))
                    kind = TBay::LitWindow;
                // The bay's two bottom corners, interpolated along the side at fractions t0 and
                // t1.
                const float ax = a.X + (b.X - a.X) * t0, ay = a.Y + (b.Y - a.Y) * t0;
                const float bx = a.X + (b.X - a.X) * t1, by = a.Y + (b.Y - a.Y) * t1;
                m.Quad(V(ax, ay, z0), V(bx, by, z0), V(bx, by, z1), V(ax, ay, z1),
                       BayUv(style.Facade, kind, style.Colour));
            }
        }
    }
}

// A flat roof: a slab over the whole footprint, its gravel laid one unit square at a time so
// it keeps the texel density of the walls.
void FlatRoof(MeshBuilder& m, const TSpec& style, float width, float depth, float top) {
    // The parapet rim stands 0.12 above the eaves. Its four strips stand on the full footprint
    // edge and use the plain wall bay.
    const float rim = top + 0.12f;
    const UvRect wall = BayUv(style.Facade, TBay::Wall, style.Colour);
    const UvRect gravel = SurfaceUv(TSurface::RoofGravel);
    m.Quad(V(0, 0, top), V(width, 0, top), V(width, 0, rim), V(0, 0, rim), wall);
    m.Quad(V(width, 0, top), V(width, depth, top), V(width, depth, rim), V(width, 0, rim), wall);
    m.Quad(V(width, depth, top), V(0, depth, top), V(0, depth, rim), V(width, depth, rim), wall);
    m.Quad(V(0, depth, top), V(0, 0, top), V(0, 0, rim), V(0, depth, rim), wall);
    // The gravel is laid as a grid of near-unit squares. With whole-cell footprints, an 8 by 3
    // roof gives 24 squares of exactly one unit.
    const int columns = std::max(1, int(std::lround(width))),
              rows = std::max(1, int(std::lround(depth)));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const float x0 = width * i / columns, x1 = width * (i + 1) / columns;
            const float y0 = depth * j / rows, y1 = depth * (j + 1) / rows;
            m.Quad(V(x0, y0, rim), V(x1, y0, rim), V(x1, y1, rim), V(x0, y1, rim), gravel);
        }
}

// A pitched roof with its ridge along the longer side, tiled one unit at a time; `place`
// turns roof coordinates (u along the ridge, v across, z) into model coordinates.
void PitchedRoof(MeshBuilder& m, const TSpec& style, float width, float depth, float top) {
    // A square footprint takes its ridge along x.
    const bool alongX = width >= depth;
    const float length = alongX ? width : depth, span = alongX ? depth : width;
    // The pitch is 0.38 of the span, capped at 1.4: span 3 gives 1.14, while spans from about 3.7
    // up give 1.4.
    const float rise = std::min(1.4f, span * 0.38f);
    auto place = [&](float u, float v, float z) {
        // When the ridge runs along y, (u, v) is turned a quarter turn rather than swapped, so the
        // winding of every quad, and with it the side it faces, stays as it is.
        return alongX ? V(u, v, top + z) : V(width - v, u, top + z);
    };
    const UvRect tiles =
        SurfaceUv(style.Roof == TRoof::Red ? TSurface::RoofRed : TSurface::RoofSlate);
    const int pieces = std::max(1, int(std::lround(length)));
    // There are enough rows that each is at most one unit down the slope. For span 3 and rise
    // 1.14, the slope is hypot(1.5, 1.14) = 1.88, which gives 2 rows.
    const int rows = std::max(1, int(std::ceil(std::hypot(span / 2, rise))));
    for (int p = 0; p < pieces; ++p) {
        const float u0 = length * p / pieces, u1 = length * (p + 1) / pieces;
        for (int r = 0; r < rows; ++r) {
            const float f0 = float(r) / rows, f1 = float(r + 1) / rows;
            // near slope (v rising from 0 to the ridge), then the far slope (v falling)
            m.Quad(place(u0, span / 2 * f0, rise * f0), place(u1, span / 2 * f0, rise * f0),
                   place(u1, span / 2 * f1, rise * f1), place(u0, span / 2 * f1, rise * f1), tiles);
            // The far slope walks from the eave at v = span up to the ridge, with u1 before u0.
            // Listing u1 first reverses the winding, so this slope faces the other way.
            m.Quad(place(u1, span - span / 2 * f0, rise * f0),
                   place(u0, span - span / 2 * f0, rise * f0),
                   place(u0, span - span / 2 * f1, rise * f1),
                   place(u1, span - span / 2 * f1, rise * f1), tiles);
        }
    }
    const UvRect wall = BayUv(style.Facade, TBay::Wall, style.Colour);
    // The gable triangle takes the plain wall bay, with its base on the bay's bottom edge and its
    // peak at the middle of the top edge.
    const Vec2 t0{wall.U0, wall.V0}, t1{wall.U1, wall.V0}, tTop{(wall.U0 + wall.U1) / 2, wall.V1};
    const float g0 = WallInset, g1 = length - WallInset, v0 = WallInset, v1 = span - WallInset;
    // This lowers the gable peak so that its edges keep the roof's pitch from the inset walls,
    // tucked under the slope. For span 3 and rise 1.14, it gives 1.14 × 1.42 / 1.5 = 1.08.
    const float gableRise = rise * (span / 2 - WallInset) / (span / 2);
    // The two gables list their base corners in opposite order, so each faces out of its own end.
    m.Triangle(place(g0, v1, 0), place(g0, v0, 0), place(g0, span / 2, gableRise), t0, t1, tTop);
    m.Triangle(place(g1, v0, 0), place(g1, v1, 0), place(g1, span / 2, gableRise), t0, t1, tTop);
}

void NameBoard(MeshBuilder& m, const TSpec& style, float width) {
    // The board is at most 4 wide, leaves 0.3 clear on each side, and keeps the atlas sign's 4:1
    // shape. A 3-wide restaurant gets a 2.4 by 0.6 board, centred on the front, just above the
    // first storey. Widths of 0.6 or less would give no board, but every signed style is at least
    // 3 wide.
    const float boardWidth = std::min(4.0f, width - 0.6f), boardHeight = boardWidth / 4;
    const float x0 = (width - boardWidth) / 2, y = WallInset - 0.04f;
    const float z0 = style.StoreyHeight + 0.06f;
    m.Quad(V(x0, y, z0), V(x0 + boardWidth, y, z0), V(x0 + boardWidth, y, z0 + boardHeight),
           V(x0, y, z0 + boardHeight), SignUv(TSign(style.Sign)));
}

// A clock tower over the middle of the front, with a pyramid cap.
void Tower(MeshBuilder& m, const TSpec& style, float width, float top) {
    // The tower is a 1.8-square column whose front face is flush with the front wall plane,
    // centred along x.
    const float cx = width / 2, half = 0.9f, y0 = WallInset, y1 = y0 + 2 * half;
    const float z1 = top + 2.2f;
    const UvRect wall = BayUv(style.Facade, TBay::Window, style.Colour);
    const UvRect sides[6] = {wall, wall, wall, wall, wall, wall};
    // The box starts 0.2 below the eaves, so it reaches down into the roof, and rises 2.2 above
    // them.
    m.Box(V(cx - half, y0, top - 0.2f), V(cx + half, y1, z1), sides, false);
    const UvRect roof = SurfaceUv(TSurface::RoofSlate);
    const Vec3 apex = V(cx, (y0 + y1) / 2, z1 + 1.3f);
    const Vec3 c[4] = {V(cx - half, y0, z1), V(cx + half, y0, z1), V(cx + half, y1, z1),
                       V(cx - half, y1, z1)};
    // Each triangle joins one edge of the box top to the apex; wrapping i + 1 with % 4 closes the
    // pyramid.
    for (int i = 0; i < 4; ++i)
        m.Triangle(c[i], c[(i + 1) % 4], apex, {roof.U0, roof.V0}, {roof.U1, roof.V0},
                   {(roof.U0 + roof.U1) / 2, roof.V1});
}

void Building(MeshBuilder& m, const TSpec& style, Random& rng) {
    const float width = float(style.Info.Width), depth = float(style.Info.Depth);
    // For example, FlatsTower gives 9 × 0.75 = 6.75, and FactoryHall gives 2 × 1.2 = 2.4; roofs,
    // tower and board are placed from this height.
    const float top = style.Storeys * style.StoreyHeight;
    // Only the walls draw from rng, so a building's roof and extras never shift the random stream.
    Walls(m, style, width, depth, rng);
    if (style.Roof == TRoof::Flat)
        FlatRoof(m, style, width, depth, top);
    else
        PitchedRoof(m, style, width, depth, top);
    if (style.Sign != NoSign)
        NameBoard(m, style, width);
    if (style.Tower)
        Tower(m, style, width, top);
}

// A slim post with a bracket along x: a pair of lanterns on a crossbar over the road (+x, where
// the game hangs the light, 0.6 from the post at 1.34) and a hanging basket of flowers behind.
// The bracket reaches as far back as forward, so the post stands at the model's centre, where
// the game gives it its collision box; the lanterns' crossbar makes the model half a cell deep.
void Lamp(MeshBuilder& m) {
    const UvRect metal = SurfaceUv(TSurface::Metal), glass = SurfaceUv(TSurface::LampGlass);
    m.CylinderZ(V(0, 0, 0), 0.06f, 0.12f, 8, metal, metal);
    m.CylinderZ(V(0, 0, 0.12f), 0.035f, 1.3f, 8, metal, metal);
    // The crossbar runs from x -0.68 to 0.62; the short bar at x 0.6 runs across it along y and
    // carries the lanterns.
    m.Box(V(-0.68f, -0.02f, 1.37f), V(0.62f, 0.02f, 1.42f), metal);
    m.Box(V(0.57f, -0.25f, 1.37f), V(0.63f, 0.25f, 1.42f), metal);
    const UvRect lantern[6] = {glass, glass, glass, glass, glass, metal};
    // Two lanterns, each 0.15 deep, hang at y -0.27 to -0.12 and 0.12 to 0.27, one on each side of
    // the crossbar.
    for (float y0 : {-0.27f, 0.12f})
        m.Box(V(0.52f, y0, 1.27f), V(0.68f, y0 + 0.15f, 1.37f), lantern, true);
    // A thin hanger at x -0.3 drops from the crossbar to the flower basket ellipsoid below it.
    m.Box(V(-0.31f, -0.01f, 1.22f), V(-0.29f, 0.01f, 1.37f), metal);
    m.Ellipsoid(V(-0.3f, 0, 1.14f), V(0.12f, 0.12f, 0.08f), SurfaceUv(TSurface::Leaves));
}

void LeafyTree(MeshBuilder& m, Random& rng) {
    m.CylinderZ(V(0, 0, 0), 0.07f, 0.7f, 6, SurfaceUv(TSurface::Bark), SurfaceUv(TSurface::Bark),
                false);
    // One draw per tree varies the crown's width. The crown's half-height of 0.55 puts its bottom
    // at 0.5, so the 0.7 trunk runs into it.
    const float r = float(rng.Uniform(0.40, 0.46));
    m.Ellipsoid(V(0, 0, 1.05f), V(r, r, 0.55f), SurfaceUv(TSurface::Leaves));
}

void Conifer(MeshBuilder& m) {
    m.CylinderZ(V(0, 0, 0), 0.06f, 0.4f, 6, SurfaceUv(TSurface::Bark), SurfaceUv(TSurface::Bark),
                false);
    const UvRect leaves = SurfaceUv(TSurface::DarkLeaves);
    const int segments = 8;
    // There are two stacked cones. Tier 0 has its base at 0.3 with radius 0.44 and its apex at
    // 1.3; tier 1 has its base at 0.9 with radius 0.32 and its apex at 1.9, so the upper cone
    // overlaps the lower.
    for (int tier = 0; tier < 2; ++tier) {
        const float base = 0.3f + tier * 0.6f, radius = 0.44f - tier * 0.12f, apex = base + 1.0f;
        for (int i = 0; i < segments; ++i) {
            const double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
            const Vec3 p0 = V(radius * float(std::cos(a0)), radius * float(std::sin(a0)), base);
            const Vec3 p1 = V(radius * float(std::cos(a1)), radius * float(std::sin(a1)), base);
            m.Triangle(p0, p1, V(0, 0, apex), {leaves.U0, leaves.V0}, {leaves.U1, leaves.V0},
                       {(leaves.U0 + leaves.U1) / 2, leaves.V1});
            // The underside triangle runs to the centre of the base, with its corners reversed so
            // it faces down and the cone is closed.
            m.Triangle(p1, p0, V(0, 0, base), {leaves.U1, leaves.V0}, {leaves.U0, leaves.V0},
                       {(leaves.U0 + leaves.U1) / 2, leaves.V1});
        }
    }
}

void ChimneyStack(MeshBuilder& m) {
    const UvRect brick = SurfaceUv(TSurface::Chimney);
    // The stack is a 2 by 2 plinth 0.7 high, with a 5.5-tall shaft of radius 0.45 on it. A wider
    // 0.3-high collar of radius 0.55 caps the shaft at 6.2 and passes Metal as its second
    // material.
    m.Box(V(0, 0, 0), V(2, 2, 0.7f), brick);
    m.CylinderZ(V(1, 1, 0.7f), 0.45f, 5.5f, 12, brick, brick, false);
    m.CylinderZ(V(1, 1, 6.2f), 0.55f, 0.3f, 12, brick, SurfaceUv(TSurface::Metal), true);
}

// A quay crane: four legs over the quay, a machine house on top and its jib reaching out
// over the water in front.
void Crane(MeshBuilder& m) {
    const UvRect yellow = SurfaceUv(TSurface::CraneYellow), metal = SurfaceUv(TSurface::Metal);
    // The four 0.2-square legs stand at x 0.1 and 1.7 and y 2.1 and 3.7, so the crane's base fills
    // the back half of its 2 by 4 footprint.
    for (float x : {0.1f, 1.7f})
        for (float y : {2.1f, 3.7f})
            m.Box(V(x, y, 0), V(x + 0.2f, y + 0.2f, 2.2f), yellow);
    m.Box(V(0.1f, 2.1f, 2.2f), V(1.9f, 3.9f, 2.6f), yellow);
    m.Box(V(0.4f, 2.4f, 2.6f), V(1.6f, 3.6f, 3.4f), metal);
    // The jib runs along y from the back of the machine house to y = 0, the front edge of the
    // footprint.
    m.Box(V(0.85f, 0.0f, 3.1f), V(1.15f, 3.9f, 3.35f), yellow);
}

void Colonnade(MeshBuilder& m, const TSpec& style) {
    const UvRect stone = SurfaceUv(TSurface::Stone);
    const float width = float(style.Info.Width);
    // The columns are one unit apart in two rows, at y 0.3 and 1.7, so a 10-wide colonnade has 10
    // in each row.
    for (float x = 0.5f; x < width; x += 1.0f)
        for (float y : {0.3f, 1.7f})
            m.CylinderZ(V(x, y, 0), 0.12f, 1.6f, 8, stone, stone, false);
    const UvRect wall = BayUv(TFacade::Spa, TBay::Wall, style.Colour);
    const UvRect sides[6] = {wall, wall, wall, wall, stone, wall};
    // A 0.25-thick beam on the columns carries the pitched roof, whose span is the 2-unit depth.
    m.Box(V(0, 0, 1.6f), V(width, 2, 1.85f), sides, true);
    TSpec roofSpec = style;
    PitchedRoof(m, roofSpec, width, 2, 1.85f);
    // A one-storey spec with height 1.62 makes NameBoard put the board at 1.68, within the beam's
    // height.
    NameBoard(m,
              TSpec{style.Info, style.Shape, 1, 1.62f, style.Facade, style.Colour, style.Ground,
                    style.Roof, style.Sign, false},
              width);
}

Model3ds BuildModel(const TSpec& style, Random& rng) {
    // Every model is one object with the single material "atlas".
    MeshBuilder m(style.Info.File, "atlas");
    switch (style.Shape) {
    case TShape::Building:
        Building(m, style, rng);
        break;
    case TShape::Lamp:
        Lamp(m);
        break;
    case TShape::LeafyTree:
        LeafyTree(m, rng);
        break;
    case TShape::Conifer:
        Conifer(m);
        break;
    case TShape::Chimney:
        ChimneyStack(m);
        break;
    case TShape::Crane:
        Crane(m);
        break;
    case TShape::Colonnade:
        Colonnade(m, style);
        break;
    }
    Model3ds model;
    // The material is white, so the atlas texture shows in its own colours.
    model.Materials.push_back({"atlas", {255, 255, 255}, BuildingAtlasFile});
    model.Objects.push_back(m.Take());
    return model;
}

} // namespace

const std::vector<TModelInfo>& ModelCatalogue() {
    // Built once: the style rows come first, in table order, then the yard models, so the
    // catalogue follows the TModel numbers 0 to 34 and then the furniture.
    static const std::vector<TModelInfo> catalogue = [] {
        std::vector<TModelInfo> infos;
        for (const TSpec& style : Styles())
            infos.push_back(style.Info);
        for (const TModelInfo& info : YardModelCatalogue())
            infos.push_back(info);
        return infos;
    }();
    return catalogue;
}

const TModelInfo& ModelInfo(TModel model) {
    // A linear search by model number. A model that is in no catalogue throws logic_error rather
    // than returning a default.
    for (const TModelInfo& info : ModelCatalogue())
        if (info.Model == model)
            return info;
    throw std::logic_error("Model " + std::to_string(int(model)) + " is not in the catalogue");
}

void WriteBuildingModels(const std::filesystem::path& folder, Random& rng,
                         std::vector<PictureRecord>* sheet) {
    // The atlas is drawn before any model and from the same rng, so its draws come first in the
    // stream.
    WriteBuildingAtlas(folder / BuildingAtlasFile, rng);
    for (const TSpec& style : Styles())
        WriteModel3ds(folder / style.Info.File, BuildModel(style, rng));
    WriteYardModels(folder, rng, sheet);
}

} // namespace datagen::city
