#include "models/CarBodyMesh.h"

#include <algorithm>
#include <cmath>

#include "common/MeshBuilder.h"
#include "models/CarAtlas.h"

namespace datagen {

namespace {

constexpr float ArchGap = 0.012f;       // between tyre and arch, units
constexpr float FenderShare = 0.09f;    // metal kept above an arch, share of the height
constexpr float SillClearance = 0.012f; // sill above the road, units
constexpr int ArchSamples = 9;

// A station in model units.
struct Section {
    float X, ZBottom, ZTop, HalfBottom, HalfTop;
};

Section Lerp(const Section& a, const Section& b, float x) {
    const float t = (b.X == a.X) ? 0 : (x - a.X) / (b.X - a.X);
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {x, mix(a.ZBottom, b.ZBottom), mix(a.ZTop, b.ZTop), mix(a.HalfBottom, b.HalfBottom),
            mix(a.HalfTop, b.HalfTop)};
}

Section SectionAt(const std::vector<Section>& loft, float x) {
    if (x <= loft.front().X)
        return loft.front();
    for (size_t i = 1; i < loft.size(); ++i)
        if (x <= loft[i].X)
            return Lerp(loft[i - 1], loft[i], x);
    return loft.back();
}

std::vector<Section> ToModelUnits(const CarBody& body, const BodyPart& part, float sillZ) {
    std::vector<Section> loft;
    for (const Station& s : part.Stations) {
        Section u{-body.Length / 2 + s.X * body.Length, s.ZBottom * body.Height,
                  s.ZTop * body.Height, s.HalfBottom * body.Width / 2, s.HalfTop * body.Width / 2};
        if (part.Arches)
            u.ZBottom = std::max(u.ZBottom, sillZ);
        loft.push_back(u);
    }
    return loft;
}

// Resamples a loft so that its underside rises in a round opening over each axle, as far as
// the metal above allows.
std::vector<Section> CutArches(const std::vector<Section>& loft, const WheelPlacement& w,
                               float fender, float centreY,
                               const std::vector<std::vector<Section>>& flares) {
    const float reach = w.Radius + ArchGap;
    std::vector<float> xs;
    for (const Section& s : loft)
        xs.push_back(s.X);
    for (float axle : {w.FrontX, w.RearX}) {
        xs.push_back(axle - reach - 0.002f);
        xs.push_back(axle + reach + 0.002f);
        for (int i = 0; i < ArchSamples; ++i) {
            const float angle =
                static_cast<float>(M_PI) * (static_cast<float>(i) / (ArchSamples - 1) - 0.5f);
            xs.push_back(axle + reach * std::sin(angle));
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(),
                         [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
             xs.end());

    std::vector<Section> out;
    for (float x : xs) {
        if (x < loft.front().X || x > loft.back().X)
            continue;
        Section s = SectionAt(loft, x);
        for (float axle : {w.FrontX, w.RearX}) {
            const float dx = x - axle;
            if (std::fabs(dx) > reach + 1e-5f || std::fabs(centreY) + s.HalfBottom <= w.InnerY)
                continue;
            const float arch = w.CentreZ + std::sqrt(std::max(0.0f, reach * reach - dx * dx));
            float metal = s.ZTop;
            for (const auto& flare : flares)
                if (x >= flare.front().X && x <= flare.back().X)
                    metal = std::max(metal, SectionAt(flare, x).ZTop);
            s.ZBottom = std::max(s.ZBottom, std::min(arch, metal - fender));
            s.ZBottom = std::min(s.ZBottom, s.ZTop - 0.002f); // under a flare only a sliver stays
        }
        out.push_back(s);
    }
    return out;
}

// Texturing of the faces: projected views for the painted finishes, swatches otherwise.
class Surfacer {
public:
    Surfacer(const CarAtlas& atlas, MeshBuilder& mesh) : Atlas(atlas), Mesh(mesh) {}

    // A quad a-b-c-d: swatches stretch over the whole quad (planks and ribs run from a to b),
    // the painted finishes take each triangle from the view its normal faces.
    void Quad(Finish finish, bool underside, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        if (underside || !Projected(finish)) {
            const Finish swatch = Projected(finish) ? Finish::Dark : finish;
            const UvRect r = CarAtlas::UvOf(CarAtlas::SwatchRect(swatch));
            const Vec2 ta{r.U0, r.V0}, tb{r.U1, r.V0}, tc{r.U1, r.V1}, td{r.U0, r.V1};
            Swatched(a, b, c, ta, tb, tc);
            Swatched(a, c, d, ta, tc, td);
            return;
        }
        Projected(a, b, c);
        Projected(a, c, d);
    }

private:
    static bool Degenerate(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 n = Normal(a, b, c);
        return std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z) < 1e-9f;
    }
    void Swatched(Vec3 a, Vec3 b, Vec3 c, Vec2 ta, Vec2 tb, Vec2 tc) {
        if (!Degenerate(a, b, c))
            Mesh.Triangle(a, b, c, ta, tb, tc);
    }
    void Projected(Vec3 a, Vec3 b, Vec3 c) {
        if (Degenerate(a, b, c))
            return;
        const AtlasView view = ViewFacing(Normal(a, b, c));
        Mesh.Triangle(a, b, c, Atlas.ToUv(view, a), Atlas.ToUv(view, b), Atlas.ToUv(view, c));
    }
    static bool Projected(Finish f) {
        return f == Finish::Paint || f == Finish::Glasshouse || f == Finish::Canvas;
    }
    static Vec3 Normal(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 u{b.X - a.X, b.Y - a.Y, b.Z - a.Z}, v{c.X - a.X, c.Y - a.Y, c.Z - a.Z};
        return {u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
    }
    static AtlasView ViewFacing(Vec3 n) {
        const float ax = std::fabs(n.X), ay = std::fabs(n.Y), az = std::fabs(n.Z);
        if (az >= ax && az >= ay)
            return AtlasView::Top; // downward faces are undersides, handled by the caller
        if (ay >= ax)
            return AtlasView::Side;
        return n.X < 0 ? AtlasView::Front : AtlasView::Rear;
    }

    const CarAtlas& Atlas;
    MeshBuilder& Mesh;
};

void EmitLoft(Surfacer& out, Finish finish, const std::vector<Section>& loft, float y0) {
    for (size_t i = 0; i + 1 < loft.size(); ++i) {
        const Section& a = loft[i];
        const Section& b = loft[i + 1];
        // left flank, right flank, top, underside; counter-clockwise seen from outside
        out.Quad(finish, false, {a.X, y0 - a.HalfBottom, a.ZBottom},
                 {b.X, y0 - b.HalfBottom, b.ZBottom}, {b.X, y0 - b.HalfTop, b.ZTop},
                 {a.X, y0 - a.HalfTop, a.ZTop});
        out.Quad(finish, false, {b.X, y0 + b.HalfBottom, b.ZBottom},
                 {a.X, y0 + a.HalfBottom, a.ZBottom}, {a.X, y0 + a.HalfTop, a.ZTop},
                 {b.X, y0 + b.HalfTop, b.ZTop});
        out.Quad(finish, false, {a.X, y0 - a.HalfTop, a.ZTop}, {b.X, y0 - b.HalfTop, b.ZTop},
                 {b.X, y0 + b.HalfTop, b.ZTop}, {a.X, y0 + a.HalfTop, a.ZTop});
        out.Quad(finish, true, {a.X, y0 + a.HalfBottom, a.ZBottom},
                 {b.X, y0 + b.HalfBottom, b.ZBottom}, {b.X, y0 - b.HalfBottom, b.ZBottom},
                 {a.X, y0 - a.HalfBottom, a.ZBottom});
    }
    const Section& f = loft.front();
    out.Quad(finish, false, {f.X, y0 + f.HalfBottom, f.ZBottom},
             {f.X, y0 - f.HalfBottom, f.ZBottom}, {f.X, y0 - f.HalfTop, f.ZTop},
             {f.X, y0 + f.HalfTop, f.ZTop});
    const Section& r = loft.back();
    out.Quad(finish, false, {r.X, y0 - r.HalfBottom, r.ZBottom},
             {r.X, y0 + r.HalfBottom, r.ZBottom}, {r.X, y0 + r.HalfTop, r.ZTop},
             {r.X, y0 - r.HalfTop, r.ZTop});
}

// The dark floor pan between the wheels, from the sill down to the bottom of the model. The
// bodies ride low on their big wheels, so this is what defines the bottom of the model; it is
// kept small and between the axles, where it reads as the shadowed underside of the car (the
// game's camera looks down on the cars, so it is hardly ever seen).
std::vector<Section> Underbody(const WheelPlacement& w, float sillZ) {
    const float half = 0.6f * w.InnerY;
    const float gap = w.RearX - w.FrontX - 2 * w.Radius;
    const float x0 = w.FrontX + w.Radius + 0.2f * gap, x1 = w.RearX - w.Radius - 0.2f * gap;
    const float top = sillZ + 0.02f;
    return {{x0, 0, top, half, half}, {x1, 0, top, half, half}};
}

// Highest top of the arched parts over a wheel at x, model units.
float BodyTopOverWheel(const CarBody& body, const WheelPlacement& w, float x, float sillZ) {
    float top = 0;
    for (const BodyPart& part : body.Parts) {
        const float offset = part.YOffset * body.Width / 2;
        const std::vector<Section> loft = ToModelUnits(body, part, sillZ);
        if (!part.Arches || x < loft.front().X || x > loft.back().X)
            continue;
        const Section s = SectionAt(loft, x);
        if (std::fabs(offset) + s.HalfTop > w.InnerY)
            top = std::max(top, s.ZTop);
    }
    return top;
}

float SillOf(const WheelPlacement& wheels) {
    return std::max(wheels.GroundZ, 0.0f) + SillClearance;
}

} // namespace

std::vector<BodyPart> FenderFlares(const CarBody& body, const WheelPlacement& w) {
    constexpr int Samples = 11;
    constexpr float Thickness = 0.016f;
    const float reach = w.Radius + ArchGap + Thickness;
    const float half = body.Width / 2;
    const float inner = w.InnerY - 0.004f, outer = std::min(half, w.InnerY + w.Width + 0.004f);
    std::vector<BodyPart> flares;
    for (float axle : {w.FrontX, w.RearX}) {
        const float sill = SillOf(w);
        const float topAtAxle = BodyTopOverWheel(body, w, axle, sill);
        if (topAtAxle <= 0 || w.CentreZ + reach <= topAtAxle + 0.005f)
            continue; // no arched body over this axle, or the wheel stays under it
        BodyPart flare{Finish::Paint, {}, (inner + outer) / 2 / half, true, false};
        for (int i = 0; i < Samples; ++i) {
            const float dx = reach * (2.0f * i / (Samples - 1) - 1);
            const float x = axle + dx;
            const float bodyTop = BodyTopOverWheel(body, w, x, sill);
            if (bodyTop <= 0)
                continue; // past the end of the body
            const float crown = w.CentreZ + std::sqrt(std::max(0.0f, reach * reach - dx * dx));
            const float bottom = bodyTop - 0.03f * body.Height;
            const float top = std::min(std::max(crown, bottom + 0.006f), body.Height);
            const float h = (outer - inner) / 2 / half;
            flare.Stations.push_back({(x + body.Length / 2) / body.Length, bottom / body.Height,
                                      top / body.Height, h, h * 0.85f});
        }
        if (flare.Stations.size() >= 2)
            flares.push_back(flare);
    }
    return flares;
}

Model3ds BuildCarBodyModel(const CarBody& body, const WheelPlacement& wheels,
                           const std::string& textureFile) {
    const CarAtlas atlas(body);
    MeshBuilder mesh("body", "paint");
    Surfacer out(atlas, mesh);
    const float sillZ = SillOf(wheels);
    std::vector<BodyPart> parts = body.Parts;
    const std::vector<BodyPart> flares = FenderFlares(body, wheels);
    std::vector<std::vector<Section>> flareLofts;
    for (const BodyPart& flare : flares)
        flareLofts.push_back(ToModelUnits(body, flare, sillZ));
    parts.insert(parts.end(), flares.begin(), flares.end());

    EmitLoft(out, Finish::Dark, Underbody(wheels, sillZ), 0);
    for (const BodyPart& part : parts) {
        std::vector<Section> loft = ToModelUnits(body, part, sillZ);
        const float offset = part.YOffset * body.Width / 2;
        if (part.Arches)
            loft = CutArches(loft, wheels, FenderShare * body.Height, offset, flareLofts);
        EmitLoft(out, part.Surface, loft, offset);
        if (part.Mirrored)
            EmitLoft(out, part.Surface, loft, -offset);
    }

    Model3ds model;
    model.Materials.push_back({"paint", {200, 200, 200}, textureFile});
    model.Objects.push_back(mesh.Take());
    return model;
}

LampPoints CarLampPoints(const CarBody& body, const WheelPlacement& wheels) {
    // The game draws the body centred on its box and one wheel radius below the chassis body.
    const float lift = -body.Height / 2 - wheels.Radius;
    LampPoints p{};
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        p.Head[i] = {-body.Length / 2, side * body.HeadLamps.Y * body.Width / 2,
                     body.HeadLamps.Z * body.Height + lift};
        p.Tail[i] = {body.Length / 2, side * body.TailLamps.Y * body.Width / 2,
                     body.TailLamps.Z * body.Height + lift};
    }
    return p;
}

} // namespace datagen
