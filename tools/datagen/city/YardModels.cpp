#include "city/YardModels.h"

#include <cmath>
#include <functional>

#include "city/YardAtlas.h"
#include "common/MeshBuilder.h"
#include "common/Model3ds.h"
#include "models/ModelPreview.h"

namespace datagen::city {

namespace {

using S = TYardSurface;

Vec3 V(float x, float y, float z) {
    return {x, y, z};
}

UvRect Uv(S surface) {
    return YardUv(surface);
}

// A box whose four flanks share one surface, with its own top (the bottom is never seen).
void Block(MeshBuilder& m, Vec3 lo, Vec3 hi, S flanks, S top) {
    const UvRect side = Uv(flanks);
    const UvRect sides[6] = {side, side, side, side, side, Uv(top)};
    m.Box(lo, hi, sides, false);
}

// --- goods ------------------------------------------------------------------------------------
// A euro pallet is 1.2 x 0.8 m: 0.3 x 0.2 units, 0.036 high.
constexpr float PalletLong = 0.30f, PalletShort = 0.20f, PalletHeight = 0.036f;

// A pallet at (x, y) on height z, its long side along x or y; returns the height of its deck.
float Pallet(MeshBuilder& m, float x, float y, float z, bool alongX) {
    const float w = alongX ? PalletLong : PalletShort, d = alongX ? PalletShort : PalletLong;
    Block(m, V(x, y, z), V(x + w, y + d, z + PalletHeight), S::PalletSide, S::PalletTop);
    return z + PalletHeight;
}

void PalletStack(MeshBuilder& m) {
    // empty pallets stacked four high
    float z = 0;
    for (int i = 0; i < 4; ++i)
        z = Pallet(m, 0.20f, 0.22f, z, true);
    // a load of cartons in stretch film
    z = Pallet(m, 0.52f, 0.22f, 0, true);
    Block(m, V(0.53f, 0.23f, z), V(0.81f, 0.41f, z + 0.26f), S::Cartons, S::Cartons);
    // green bottle crates, three layers
    z = Pallet(m, 0.20f, 0.47f, 0, false);
    Block(m, V(0.21f, 0.48f, z), V(0.39f, 0.76f, z + 0.2f), S::BottleCrate, S::BottleTops);
    // a taller load, half unwrapped
    z = Pallet(m, 0.46f, 0.50f, 0, true);
    Block(m, V(0.47f, 0.51f, z), V(0.75f, 0.69f, z + 0.34f), S::Cartons, S::Cartons);
    Block(m, V(0.50f, 0.53f, z + 0.34f), V(0.64f, 0.67f, z + 0.42f), S::Cartons, S::CrateTop);
}

void CrateStack(MeshBuilder& m) {
    const float c = 0.22f;
    struct TCrate {
        float X, Y, Z, Size;
    };
    const TCrate crates[] = {
        {0.18f, 0.20f, 0, c},     {0.41f, 0.20f, 0, c},     {0.18f, 0.20f, c, c},
        {0.20f, 0.44f, 0, c},     {0.50f, 0.48f, 0, 0.28f}, {0.52f, 0.50f, 0.28f, 0.2f},
        {0.43f, 0.22f, c, 0.18f},
    };
    for (const TCrate& crate : crates)
        Block(m, V(crate.X, crate.Y, crate.Z),
              V(crate.X + crate.Size, crate.Y + crate.Size, crate.Z + crate.Size), S::CrateSide,
              S::CrateTop);
}

// --- vehicles: the nose points to -x, the right side is +y ------------------------------------

void Wheel(MeshBuilder& m, float x, float y, float radius) {
    m.CylinderY(V(x, y, radius), radius, 0.07f, 10, Uv(S::Tyre), Uv(S::Hub));
}

// The Velmirka lorry, 1.8 long: a cab, a chassis and the green box body with the brand.
void Lorry(MeshBuilder& m) {
    const float y0 = 0.2f, y1 = 0.8f, wheel = 0.12f;
    Block(m, V(0.10f, y0 + 0.05f, 0.10f), V(1.90f, y1 - 0.05f, 0.22f), S::Chassis, S::Chassis);
    const UvRect cabSide = Uv(S::LorryCabSide), paint = Uv(S::LorryPaint);
    const UvRect cab[6] = {Uv(S::LorryCabFront), paint, cabSide, cabSide, paint, paint};
    m.Box(V(0.10f, y0 + 0.02f, 0.18f), V(0.50f, y1 - 0.02f, 0.74f), cab, false);
    const UvRect box = Uv(S::LorryBoxSide);
    const UvRect body[6] = {paint, Uv(S::LorryBoxRear), box, box, paint, paint};
    m.Box(V(0.54f, y0, 0.22f), V(1.90f, y1, 0.86f), body, false);
    for (float x : {0.30f, 1.38f, 1.64f})
        for (float y : {y0 + 0.02f, y1 - 0.02f})
            Wheel(m, x, y, wheel);
    // mirrors on their arms
    for (float y : {y0 - 0.03f, y1 + 0.03f})
        Block(m, V(0.12f, y - 0.015f, 0.48f), V(0.16f, y + 0.015f, 0.62f), S::Chassis, S::Chassis);
}

// The bakery van, 1.2 long, with a sloping bonnet and windscreen.
void Van(MeshBuilder& m) {
    const float y0 = 0.25f, y1 = 0.75f, wheel = 0.10f, x0 = -0.10f, x1 = 1.10f;
    const float sill = 0.12f, roof = 0.62f, bonnet = 0.36f, nose = x0 + 0.12f;
    const UvRect paint = Uv(S::VanPaint), front = Uv(S::VanFront);
    const UvRect body[6] = {paint, Uv(S::VanRear), Uv(S::VanSide), Uv(S::VanSideRight),
                            paint, paint};
    m.Box(V(nose, y0, sill), V(x1, y1, roof), body, false);
    // the bonnet ahead of the windscreen, its front carrying grille and lamps
    const UvRect noseSides[6] = {front, paint, paint, paint, paint, paint};
    m.Box(V(x0, y0 + 0.01f, sill), V(nose, y1 - 0.01f, bonnet), noseSides, false);
    Block(m, V(x0 - 0.01f, y0, 0.08f), V(x1 + 0.01f, y1, sill + 0.02f), S::Chassis, S::Chassis);
    for (float x : {0.12f, 0.86f})
        for (float y : {y0 + 0.02f, y1 - 0.02f})
            Wheel(m, x, y, wheel);
    for (float y : {y0 - 0.03f, y1 + 0.03f})
        Block(m, V(nose + 0.02f, y - 0.015f, 0.40f), V(nose + 0.06f, y + 0.015f, 0.50f), S::Chassis,
              S::Chassis);
}

// --- the loading ramp -------------------------------------------------------------------------
// A dock 2 long and 0.3 high (a lorry's floor height) along x, its face with rubber bumpers
// towards -y, and a chequered slope down to the yard at the +x end.
void LoadingRamp(MeshBuilder& m) {
    const float y0 = 0.12f, y1 = 0.88f, top = 0.3f, end = 2.0f, foot = 2.95f;
    const UvRect dock = Uv(S::DockSide), concrete = Uv(S::Concrete);
    const UvRect sides[6] = {dock, concrete, dock, dock, concrete, concrete};
    m.Box(V(0.05f, y0, 0), V(end, y1, top), sides, false);
    for (float x : {0.35f, 1.05f, 1.75f})
        Block(m, V(x, y0 - 0.05f, 0.08f), V(x + 0.12f, y0, 0.26f), S::Bumper, S::Bumper);
    // the slope: its chequered top, two side triangles and nothing under it
    const UvRect plate = Uv(S::Checker);
    m.Quad(V(end, y0, top), V(foot, y0, 0), V(foot, y1, 0), V(end, y1, top), plate);
    const Vec2 a{concrete.U0, concrete.V0}, b{concrete.U1, concrete.V0},
        c{concrete.U0, concrete.V1};
    m.Triangle(V(end, y0, 0), V(foot, y0, 0), V(end, y0, top), a, b, c);
    m.Triangle(V(foot, y1, 0), V(end, y1, 0), V(end, y1, top), b, a, c);
    // a hand rail along the open back edge
    for (float x = 0.15f; x < end; x += 0.6f)
        Block(m, V(x, y1 - 0.04f, top), V(x + 0.03f, y1 - 0.01f, top + 0.22f), S::CastIron,
              S::CastIron);
    Block(m, V(0.15f, y1 - 0.045f, top + 0.2f), V(end, y1 - 0.005f, top + 0.24f), S::CastIron,
          S::CastIron);
}

// --- square furniture -------------------------------------------------------------------------

// A park bench facing -y in front of a stone trough of flowers.
void Bench(MeshBuilder& m) {
    const float x0 = 0.24f, x1 = 0.76f, y0 = 0.24f, y1 = 0.38f;
    Block(m, V(x0, y0, 0.11f), V(x1, y1, 0.13f), S::BenchSlats, S::BenchSlats);
    const UvRect slats = Uv(S::BenchSlats), iron = Uv(S::CastIron);
    const UvRect back[6] = {iron, iron, slats, slats, iron, iron};
    m.Box(V(x0, y1, 0.15f), V(x1, y1 + 0.025f, 0.27f), back, false);
    for (float x : {x0, x1 - 0.03f}) {
        Block(m, V(x, y0, 0), V(x + 0.03f, y1 + 0.025f, 0.11f), S::CastIron, S::CastIron);
        Block(m, V(x - 0.005f, y0, 0.17f), V(x + 0.035f, y1, 0.19f), S::CastIron, S::CastIron);
    }
    Block(m, V(0.20f, 0.44f, 0), V(0.80f, 0.80f, 0.14f), S::PlanterStone, S::Flowers);
    m.Ellipsoid(V(0.32f, 0.62f, 0.2f), V(0.1f, 0.1f, 0.1f), Uv(S::Box));
    m.Ellipsoid(V(0.68f, 0.62f, 0.2f), V(0.1f, 0.1f, 0.1f), Uv(S::Box));
}

void Planter(MeshBuilder& m) {
    Block(m, V(0.20f, 0.20f, 0), V(0.80f, 0.80f, 0.16f), S::PlanterStone, S::Flowers);
    Block(m, V(0.18f, 0.18f, 0.16f), V(0.82f, 0.82f, 0.18f), S::PlanterStone, S::PlanterStone);
    Block(m, V(0.24f, 0.24f, 0.18f), V(0.76f, 0.76f, 0.185f), S::Flowers, S::Flowers);
    m.Ellipsoid(V(0.5f, 0.5f, 0.34f), V(0.17f, 0.17f, 0.2f), Uv(S::Box));
}

// A flat ring from radius r0 to r1 at height z, facing up.
void Ring(MeshBuilder& m, Vec3 centre, float r0, float r1, int segments, UvRect uv) {
    for (int i = 0; i < segments; ++i) {
        const double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
        auto at = [&](double a, float r) {
            return V(centre.X + r * float(std::cos(a)), centre.Y + r * float(std::sin(a)),
                     centre.Z);
        };
        m.Quad(at(a0, r0), at(a0, r1), at(a1, r1), at(a1, r0), uv);
    }
}

// The inner wall of a basin: a cylinder mantle seen from inside.
void InnerWall(MeshBuilder& m, Vec3 base, float radius, float height, int segments, UvRect uv) {
    for (int i = 0; i < segments; ++i) {
        const double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
        const Vec3 p0 =
            V(base.X + radius * float(std::cos(a0)), base.Y + radius * float(std::sin(a0)), base.Z);
        const Vec3 p1 =
            V(base.X + radius * float(std::cos(a1)), base.Y + radius * float(std::sin(a1)), base.Z);
        m.Quad(p1, p0, V(p0.X, p0.Y, p0.Z + height), V(p1.X, p1.Y, p1.Z + height), uv);
    }
}

// The spa fountain: a round stone basin 2.6 across, a pedestal with a bowl and a jet.
void Fountain(MeshBuilder& m) {
    const Vec3 c = V(1.5f, 1.5f, 0);
    const float outer = 1.3f, inner = 1.14f, rim = 0.18f, water = 0.13f;
    const int segments = 24;
    const UvRect stone = Uv(S::PlanterStone), pool = Uv(S::Water), spray = Uv(S::Spray);
    m.CylinderZ(c, outer, rim, segments, stone, stone, false);
    Ring(m, V(c.X, c.Y, rim), inner, outer, segments, stone);
    InnerWall(m, V(c.X, c.Y, water), inner, rim - water, segments, stone);
    Ring(m, V(c.X, c.Y, water), 0.14f, inner, segments, pool);
    m.CylinderZ(V(c.X, c.Y, water), 0.14f, 0.42f, 12, stone, stone, false);
    m.CylinderZ(V(c.X, c.Y, 0.55f), 0.48f, 0.08f, 16, stone, pool);
    m.CylinderZ(V(c.X, c.Y, 0.63f), 0.06f, 0.2f, 8, stone, stone);
    // the jet: a slim cone of spray rising from the bowl
    const Vec3 tip = V(c.X, c.Y, 1.25f);
    for (int i = 0; i < 8; ++i) {
        const double a0 = 2 * M_PI * i / 8, a1 = 2 * M_PI * (i + 1) / 8;
        const Vec3 p0 =
            V(c.X + 0.09f * float(std::cos(a0)), c.Y + 0.09f * float(std::sin(a0)), 0.83f);
        const Vec3 p1 =
            V(c.X + 0.09f * float(std::cos(a1)), c.Y + 0.09f * float(std::sin(a1)), 0.83f);
        m.Triangle(p0, p1, tip, {spray.U0, spray.V0}, {spray.U1, spray.V0},
                   {(spray.U0 + spray.U1) / 2, spray.V1});
    }
    // four spouts falling from the bowl into the pool
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        const float x = c.X + 0.5f * float(std::cos(a)), y = c.Y + 0.5f * float(std::sin(a));
        Block(m, V(x - 0.03f, y - 0.03f, water), V(x + 0.03f, y + 0.03f, 0.58f), S::Spray,
              S::Spray);
    }
}

// A clipped box tree in a hooped wooden tub.
void TubTree(MeshBuilder& m) {
    Block(m, V(0.33f, 0.33f, 0), V(0.67f, 0.67f, 0.2f), S::TubWood, S::Soil);
    m.CylinderZ(V(0.5f, 0.5f, 0.2f), 0.025f, 0.42f, 6, Uv(S::Bark), Uv(S::Bark), false);
    m.Ellipsoid(V(0.5f, 0.5f, 0.8f), V(0.28f, 0.28f, 0.26f), Uv(S::Box));
}

struct TYardModel {
    TModelInfo Info;
    std::function<void(MeshBuilder&)> Build;
};

// clang-format off
const std::vector<TYardModel>& YardModels() {
    static const std::vector<TYardModel> table{
        {{TModel::PalletStack, "yard_pallets.3ds", 1, 1}, PalletStack},
        {{TModel::CrateStack, "yard_crates.3ds", 1, 1}, CrateStack},
        {{TModel::Lorry, "yard_lorry.3ds", 2, 1}, Lorry},
        {{TModel::Van, "yard_van.3ds", 1, 1}, Van},
        {{TModel::LoadingRamp, "yard_ramp.3ds", 3, 1}, LoadingRamp},
        {{TModel::Bench, "square_bench.3ds", 1, 1}, Bench},
        {{TModel::Planter, "square_planter.3ds", 1, 1}, Planter},
        {{TModel::Fountain, "square_fountain.3ds", 3, 3}, Fountain},
        {{TModel::TubTree, "square_tub_tree.3ds", 1, 1}, TubTree},
    };
    return table;
}
// clang-format on

} // namespace

const std::vector<TModelInfo>& YardModelCatalogue() {
    static const std::vector<TModelInfo> catalogue = [] {
        std::vector<TModelInfo> infos;
        for (const TYardModel& model : YardModels())
            infos.push_back(model.Info);
        return infos;
    }();
    return catalogue;
}

void WriteYardModels(const std::filesystem::path& folder, Random& rng,
                     std::vector<PictureRecord>* sheet) {
    const std::vector<uint8_t> atlas = WriteYardAtlas(folder / YardAtlasFile, rng);
    std::vector<Model3ds> models;
    for (const TYardModel& yard : YardModels()) {
        MeshBuilder m(yard.Info.File, "yard");
        yard.Build(m);
        Model3ds model;
        model.Materials.push_back({"yard", {255, 255, 255}, YardAtlasFile});
        model.Objects.push_back(m.Take());
        WriteModel3ds(folder / yard.Info.File, model);
        models.push_back(std::move(model));
    }
    if (!sheet)
        return;
    constexpr int Picture = 256;
    for (size_t i = 0; i < models.size(); ++i) {
        ModelPreview preview;
        preview.AddTexture(YardAtlasFile, {YardAtlasPixels, YardAtlasPixels, atlas});
        preview.Add({&models[i], 0, {}});
        sheet->push_back({YardModels()[i].Info.File, Picture, Picture,
                          preview.Render({35, 35}, Picture, Picture, {200, 206, 196})});
    }
}

} // namespace datagen::city
