#include "models/WheelModel.h"

#include <algorithm>
#include <cmath>

#include "common/MeshBuilder.h"
#include "models/CarAtlas.h"

namespace datagen {

namespace {

constexpr int Segments = 20;
constexpr float TyreShare = 0.30f; // tyre wall as a share of the radius
constexpr float RimRecess = 0.35f; // rim sits this share of the width inside the tyre wall
constexpr float HubShare = 0.22f;  // hub cap radius as a share of the radius
constexpr float HubHeight = 0.10f; // hub cap stands out by this share of the width
constexpr float FlankClearance = 0.006f;

// Disc point of angle a at radius share s of the rim picture (s = 1 is the tyre's edge).
Vec2 DiscUv(const UvRect& r, float a, float s) {
    const float cu = (r.U0 + r.U1) / 2, cv = (r.V0 + r.V1) / 2;
    return {cu + (r.U1 - r.U0) / 2 * s * std::cos(a), cv + (r.V1 - r.V0) / 2 * s * std::sin(a)};
}

// An annulus (or a disc when s0 is 0) in the plane y = `y` between radius shares s0 < s1,
// facing -y (outwards) or +y; `uv` is the rim picture, whose edge is the tyre's edge.
void Ring(MeshBuilder& mesh, float y, float radius, float s0, float s1, bool facesMinusY,
          const UvRect& uv) {
    const float step = 2 * static_cast<float>(M_PI) / Segments;
    for (int i = 0; i < Segments; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        auto at = [&](float a, float s) {
            return Vec3{radius * s * std::cos(a), y, radius * s * std::sin(a)};
        };
        const Vec3 p00 = at(a0, s0), p01 = at(a1, s0), p10 = at(a0, s1), p11 = at(a1, s1);
        const Vec2 t00 = DiscUv(uv, a0, s0), t01 = DiscUv(uv, a1, s0);
        const Vec2 t10 = DiscUv(uv, a0, s1), t11 = DiscUv(uv, a1, s1);
        // seen from -y, x runs right and z up, so growing angles turn counter-clockwise
        if (facesMinusY) {
            mesh.Triangle(p00, p10, p11, t00, t10, t11);
            if (s0 > 0)
                mesh.Triangle(p00, p11, p01, t00, t11, t01);
        } else {
            mesh.Triangle(p00, p11, p10, t00, t11, t10);
            if (s0 > 0)
                mesh.Triangle(p00, p01, p11, t00, t01, t11);
        }
    }
}

// A band around the axle between y0 and y1 at `radius`, facing outwards or towards the axle.
void Band(MeshBuilder& mesh, float y0, float y1, float radius, bool outwards, const UvRect& uv) {
    const float step = 2 * static_cast<float>(M_PI) / Segments;
    for (int i = 0; i < Segments; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        const Vec3 p0{radius * std::cos(a0), 0, radius * std::sin(a0)};
        const Vec3 p1{radius * std::cos(a1), 0, radius * std::sin(a1)};
        const float v0 = uv.V0 + (uv.V1 - uv.V0) * i / Segments;
        const float v1 = uv.V0 + (uv.V1 - uv.V0) * (i + 1) / Segments;
        const Vec3 a{p0.X, y1, p0.Z}, b{p1.X, y1, p1.Z}, c{p1.X, y0, p1.Z}, d{p0.X, y0, p0.Z};
        const Vec2 ta{uv.U1, v0}, tb{uv.U1, v1}, tc{uv.U0, v1}, td{uv.U0, v0};
        if (outwards) {
            mesh.Triangle(a, b, c, ta, tb, tc);
            mesh.Triangle(a, c, d, ta, tc, td);
        } else {
            mesh.Triangle(a, c, b, ta, tc, tb);
            mesh.Triangle(a, d, c, ta, td, tc);
        }
    }
}

} // namespace

WheelPlacement PlaceWheels(const CarBody& body, const CarSpec& car) {
    WheelPlacement w{};
    w.Radius = car.WheelRadius;
    const float flankRoom = 2 * (body.Width / 2 - car.HalfTrack) - FlankClearance;
    w.Width = std::clamp(flankRoom, 0.45f * w.Radius, 0.62f * w.Radius);
    w.FrontX = -car.FrontAxle * body.Length;
    w.RearX = car.RearAxle * body.Length;
    w.CentreZ = 3 * w.Radius - body.Height / 2;
    w.GroundZ = w.CentreZ - w.Radius;
    w.InnerY = car.HalfTrack - w.Width / 2;
    return w;
}

Model3ds BuildWheelModel(const WheelPlacement& wheels, const std::string& textureFile) {
    const float r = wheels.Radius, half = wheels.Width / 2;
    const float rimRadius = 1 - TyreShare;
    const float rimY = -half + RimRecess * half;
    const UvRect rim = CarAtlas::UvOf(CarAtlas::RimRect());
    const UvRect tread = CarAtlas::UvOf(CarAtlas::TreadRect());
    const UvRect dark = CarAtlas::UvOf(CarAtlas::SwatchRect(Finish::Dark));

    const float hubY = rimY - HubHeight * wheels.Width;
    MeshBuilder mesh("wheel", "wheel");
    Band(mesh, -half, half, r, true, tread);             // tread
    Ring(mesh, -half, r, rimRadius, 1, true, rim);       // outer tyre wall
    Band(mesh, -half, rimY, r * rimRadius, false, dark); // lip down to the rim
    Ring(mesh, rimY, r, HubShare, rimRadius, true, rim); // rim face
    Band(mesh, hubY, rimY, r * HubShare, true, dark);    // edge of the hub cap
    Ring(mesh, hubY, r, 0, HubShare, true, rim);         // hub cap
    Ring(mesh, half, r, 0, 1, false, dark);              // inner side

    Model3ds model;
    model.Materials.push_back({"wheel", {40, 40, 40}, textureFile});
    model.Objects.push_back(mesh.Take());
    return model;
}

} // namespace datagen
