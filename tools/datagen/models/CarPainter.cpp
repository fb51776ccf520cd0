/*
 * Paints the RGBA texture atlas that the body and wheel models sample. It holds the four projected
 * views of the car (side, top, front, rear), a rim, a tread strip and flat swatches for the
 * unprojected finishes. AtlasPainter keeps the body, the wheel placement and the paint, a CarAtlas
 * that maps body fractions to atlas pixels, a canvas, the cabin part and the fender flares. Run
 * paints in a fixed order, so later strokes cover earlier ones, and adds grain last. Most steps
 * build a path on the canvas (Polygon, Box, Path, Ellipse) and then fill or stroke it.
 */
#include "models/CarPainter.h"

#include <algorithm>
#include <cmath>

#include "common/Canvas.h"
#include "models/CarAtlas.h"
#include "models/CarBodyMesh.h"

namespace datagen {

namespace {

const Colour GlassDark = Colour::Rgb(34, 48, 66);
const Colour GlassLight = Colour::Rgb(110, 142, 170);
const Colour ChromeLight = Colour::Rgb(236, 238, 242);
const Colour ChromeDark = Colour::Rgb(128, 132, 140);
const Colour Rubber = Colour::Rgb(38, 38, 40);
const Colour Underside = Colour::Rgb(24, 24, 26);
const Colour GapLine = Colour::Rgb(0, 0, 0, 0.55);
const Colour LampGlass = Colour::Rgb(250, 250, 232);
const Colour TailRed = Colour::Rgb(196, 22, 18);
const Colour Amber = palette::HudOrange;
const Colour TarpGreen = palette::DeepGreen.Mix(palette::HerbalGreen, 0.35);
const Colour PlateWhite = Colour::Rgb(244, 244, 236);

class AtlasPainter {
public:
    // Cabin refers into body.Parts at index Glasshouse, so that index must be valid and the body
    // must outlive the painter. The flares are recomputed from the same wheels the mesh uses, so
    // the painted flares line up with the modelled ones.
    AtlasPainter(const CarBody& body, const WheelPlacement& wheels, const CarPaint& paint)
        : Body(body), Wheels(wheels), Paint(paint), Atlas(body), C(CarAtlas::Size, CarAtlas::Size),
          Cabin(body.Parts[body.Glasshouse]), Flares(FenderFlares(body, wheels)) {}

    // Clear fills the whole atlas with body paint first, so any pixel outside the painted
    // rectangles still reads as paint. Grain is added after all drawing: 0.07 for metallic paints,
    // 0.025 otherwise.
    std::vector<uint8_t> Run(Random& rng) {
        C.Clear(Paint.Body);
        PaintSide();
        PaintTop();
        PaintFront();
        PaintRear();
        PaintRim();
        PaintTread();
        PaintSwatches();
        C.AddGrain(rng, Paint.Metallic ? 0.07 : 0.025);
        return C.Rgba();
    }

private:
    // --- geometry helpers --------------------------------------------------------------------
    Pixel At(AtlasView v, float x, float half, float z) const {
        // Takes body fractions: x' from the nose, h' as a fraction of half the width, z' from the
        // bottom. They become a model point and then a pixel of view v.
        return Atlas.ToPixel(v, Atlas.ModelPoint(x, half, z));
    }
    void Path(AtlasView v, std::initializer_list<std::array<float, 3>> points) {
        // With two points this gives a straight segment, which the callers only stroke.
        std::vector<double> xy;
        for (const auto& p : points) {
            const Pixel px = At(v, p[0], p[1], p[2]);
            xy.push_back(px.X);
            xy.push_back(px.Y);
        }
        C.Polygon(xy);
    }
    // A rectangle in a view given by two opposite corners in body fractions.
    void Box(AtlasView v, float x0, float h0, float z0, float x1, float h1, float z1) {
        // The corners may come in any order because min and fabs normalise them. For example,
        // pixels (120, 40) and (80, 70) give the rectangle at (80, 40), 40 wide and 30 high.
        const Pixel a = At(v, x0, h0, z0), b = At(v, x1, h1, z1);
        C.Rectangle(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(b.X - a.X),
                    std::fabs(b.Y - a.Y));
    }
    void FillView(AtlasView v, std::initializer_list<GradientStop> stops, bool vertical) {
        // The path covers the view's whole rectangle. A vertical gradient runs from Y0 to Y1 and a
        // horizontal one from X0 to X1; the other coordinate is passed as 0 because a linear
        // gradient along one axis ignores it.
        const PixelRect r = CarAtlas::ViewRect(v);
        C.Rectangle(r.X0, r.Y0, r.Width(), r.Height());
        if (vertical)
            C.FillLinear(0, r.Y0, 0, r.Y1, stops);
        else
            C.FillLinear(r.X0, 0, r.X1, 0, stops);
    }
    void GlassFill(double y0, double y1, bool preserve = false) {
        // The callers pass preserve as true when they stroke the same outline with rubber right
        // after the fill.
        C.FillLinear(0, y0, 0, y1,
                     {{0, GlassLight}, {0.45, GlassDark}, {1, GlassDark.Lighter(0.15)}}, preserve);
    }
    // The z' top of the cabin's first station, at the foot of the windscreen, serves as the belt
    // line in every view.
    float Belt() const { return Cabin.Stations.front().ZTop; }
    float Roof() const {
        // Starts from 0, so a cabin with no stations would give a roof at the bottom of the car.
        float z = 0;
        for (const Station& s : Cabin.Stations)
            z = std::max(z, s.ZTop);
        return z;
    }
    bool SlopedBack() const {
        // Needs at least two cabin stations. The back counts as sloped when the last station's top
        // is more than 0.1 z' below the one before it: tops of 0.95 and 0.8 differ by 0.15, giving
        // a rear screen in the top and rear views.
        const auto& s = Cabin.Stations;
        return s[s.size() - 2].ZTop - s.back().ZTop > 0.1f;
    }
    float BumperTop(bool front) const {
        // 0.3 z' is kept when no part qualifies.
        float top = 0.3f;
        for (const BodyPart& p : Body.Parts) {
            const bool swatch = p.Surface == Finish::Chrome || p.Surface == Finish::Rubber ||
                                p.Surface == Finish::Dark;
            const bool atEnd =
                front ? p.Stations.front().X <= 0.001f : p.Stations.back().X >= 0.999f;
            // A part counts when its finish is chrome, rubber or dark, it reaches the nose (x' 0)
            // or the tail (x' 1), and its first station spans more than 0.9 h'. Among such parts
            // the last one in Parts wins, and the first station's top is used even when the tail
            // end is being matched.
            if (swatch && atEnd && p.Stations.front().HalfTop > 0.9f)
                top = p.Stations.front().ZTop;
        }
        return top;
    }
    Colour Stripe() const {
        // Weighted luma of the body colour: a light paint above 0.45 gets a dark stripe, a darker
        // one a light stripe.
        const double luma = 0.3 * Paint.Body.R + 0.59 * Paint.Body.G + 0.11 * Paint.Body.B;
        return luma > 0.45 ? Colour::Rgb(24, 24, 28) : Colour::Rgb(240, 240, 236);
    }
    std::vector<const BodyPart*> PartsOf(Finish f) const {
        // The pointers point into Body.Parts and stay valid while the body does.
        std::vector<const BodyPart*> out;
        for (const BodyPart& p : Body.Parts)
            if (p.Surface == f)
                out.push_back(&p);
        return out;
    }
    // Repeats the sill of the mesh builder, which is the ground height clamped at 0 plus 0.012
    // units, as a fraction of the body height. If the mesh's sill clearance changes, this 0.012
    // has to change with it.
    float SillZ() const { return (std::max(Wheels.GroundZ, 0.0f) + 0.012f) / Body.Height; }

    // --- side ---------------------------------------------------------------------------------
    void PaintSide() {
        const AtlasView v = AtlasView::Side;
        // A vertical gradient over the side view: lighter paint at the top, darker at the bottom.
        FillView(v,
                 {{0, Paint.Body.Lighter(0.22)}, {0.55, Paint.Body}, {1, Paint.Body.Darker(0.35)}},
                 true);
        const float belt = Belt();
        // crease under the belt line and dark rocker panel
        Box(v, 0, 0, belt - 0.03f, 1, 0, belt - 0.015f);
        C.Fill(Paint.Body.Lighter(0.3));
        Box(v, 0, 0, belt - 0.045f, 1, 0, belt - 0.03f);
        C.Fill(Paint.Body.Darker(0.2));
        Box(v, 0, 0, 0, 1, 0, SillZ() + 0.05f);
        C.Fill(Paint.Body.Darker(0.45));
        if (Body.RacingStripes) {
            // The side stripe sits between 0.33 and 0.38 z' and runs from x' 0.03 to 0.95.
            Box(v, 0.03f, 0, 0.33f, 0.95f, 0, 0.38f);
            C.Fill(Stripe());
        }
        // Doors come first and glass next, so windows cover the door lines. The arches, flares and
        // canvas follow, and the indicator and filler cap come last.
        SideDoors(belt);
        SideGlass();
        SideArches();
        for (const BodyPart& flare : Flares)
            SideFlare(flare);
        for (const BodyPart* p : PartsOf(Finish::Canvas))
            SideCanvas(*p);
        // indicator behind the front arch, fuel filler on the rear quarter
        const float frontEdge = (Wheels.FrontX + Wheels.Radius) / Body.Length + 0.5f + 0.02f;
        Box(v, frontEdge, 0, belt - 0.12f, frontEdge + 0.03f, 0, belt - 0.08f);
        C.Fill(Amber);
        // The cap sits at x' 0.86 with a fixed radius of 4 pixels, independent of the car's size.
        const Pixel cap = At(v, 0.86f, 0, belt - 0.1f);
        C.Ellipse(cap.X, cap.Y, 4, 4);
        C.FillAndOutline(Paint.Body.Darker(0.1), GapLine, 1);
    }

    void SideDoors(float belt) {
        const AtlasView v = AtlasView::Side;
        const float sill = SillZ() + 0.05f;
        for (float x : Body.DoorLines) {
            // Each gap runs from just above the rocker panel up to 0.05 z' below the roof.
            Path(v, {{x, 0, sill}, {x, 0, Roof() - 0.05f}});
            C.Stroke(GapLine, 1.6);
        }
        // a handle just behind every door's front line except the last line (the door's end)
        for (size_t i = 0; i + 1 < Body.DoorLines.size(); ++i) {
            const float x = Body.DoorLines[i + 1] - 0.06f;
            Box(v, x, 0, belt - 0.1f, x + 0.035f, 0, belt - 0.07f);
            C.FillAndOutline(ChromeLight, GapLine, 0.8);
        }
    }

    void SideGlass() {
        const AtlasView v = AtlasView::Side;
        const auto& st = Cabin.Stations;
        // pillars and roof rail in the paint
        std::vector<double> outline, inner;
        auto push = [&](std::vector<double>& xy, float x, float z) {
            const Pixel p = At(v, x, 0, z);
            xy.push_back(p.X);
            xy.push_back(p.Y);
        };
        // The cabin's silhouette runs forward along the station tops and back along their bottoms.
        // It is filled a little lighter than the body so the pillars and roof stand out.
        for (const Station& s : st)
            push(outline, s.X, s.ZTop);
        for (auto it = st.rbegin(); it != st.rend(); ++it)
            push(outline, it->X, it->ZBottom);
        C.Polygon(outline);
        C.Fill(Paint.Body.Lighter(0.1));
        const float rail = 0.07f;
        // The inner outline drops the tops by the roof rail and cuts the bottom flat at 0.03 z'
        // above the belt. Clipped to it, each rectangular window span takes the cabin's sloped
        // pillar and roof lines.
        for (const Station& s : st)
            push(inner, s.X, s.ZTop - rail);
        for (auto it = st.rbegin(); it != st.rend(); ++it)
            push(inner, it->X, Belt() + 0.03f);
        cairo_t* cr = C.Context();
        cairo_save(cr);
        C.Polygon(inner);
        cairo_clip(cr);
        for (const auto& span : Body.SideWindows) {
            Box(v, span[0], 0, Belt() + 0.03f, span[1], 0, Roof());
            // Every window shares one gradient, from roof to belt, so all the panes shade alike.
            const Pixel top = At(v, 0, 0, Roof()), bottom = At(v, 0, 0, Belt());
            GlassFill(top.Y, bottom.Y, true);
            C.Stroke(Rubber, 1.5);
        }
        // Restoring the saved state lifts the clip before the arches and flares are painted.
        cairo_restore(cr);
    }

    void SideArches() {
        const AtlasView v = AtlasView::Side;
        cairo_t* clip = C.Context();
        cairo_save(clip);
        // The clip keeps the arch strokes below 0.05 z' under the belt, out of the windows.
        Box(v, 0, 0, 0, 1, 0, Belt() - 0.05f);
        cairo_clip(clip);
        for (float axle : {Wheels.FrontX, Wheels.RearX}) {
            const float reach = Wheels.Radius + 0.012f;
            // The centre pixel and the pixel one reach away in x and z give the pixel scale of the
            // opening, so the arc can be drawn as a unit circle stretched to the view. The reach
            // of radius plus 0.012 matches the arch gap of the mesh.
            const Pixel c = Atlas.ToPixel(v, {axle, 0, Wheels.CentreZ});
            const Pixel e = Atlas.ToPixel(v, {axle + reach, 0, Wheels.CentreZ + reach});
            cairo_t* cr = C.Context();
            cairo_save(cr);
            cairo_translate(cr, c.X, c.Y);
            cairo_scale(cr, e.X - c.X, c.Y - e.Y);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1.08, M_PI, 2 * M_PI);
            // Restoring the state before the stroke keeps the 3-pixel line width from being
            // scaled, while the arc stays on the path. The arc runs from angle pi to 2 pi at 1.08
            // times the reach.
            cairo_restore(cr);
            C.Stroke(Paint.Body.Darker(0.5), 3);
        }
        cairo_restore(clip);
    }

    // A flare over a wheel: painted metal wherever it stands, even over the cabin's windows.
    // (Seen from above or from the ends a flare shows what those views hold: the paint, or
    // the edge of a window where the glasshouse shares the view.)
    void SideFlare(const BodyPart& flare) {
        std::vector<double> xy;
        auto push = [&](float x, float z) {
            const Pixel p = At(AtlasView::Side, x, 0, z);
            xy.push_back(p.X);
            xy.push_back(p.Y);
        };
        // Built like the cabin outline, along the tops and back along the bottoms. It is drawn
        // after the glass, so a flare covers any window behind it.
        for (const Station& s : flare.Stations)
            push(s.X, s.ZTop);
        for (auto it = flare.Stations.rbegin(); it != flare.Stations.rend(); ++it)
            push(it->X, it->ZBottom);
        C.Polygon(xy);
        C.FillAndOutline(Paint.Body.Lighter(0.12), Paint.Body.Darker(0.3), 1);
    }

    void SideCanvas(const BodyPart& part) {
        const AtlasView v = AtlasView::Side;
        const Station& a = part.Stations.front();
        const Station& b = part.Stations.back();
        // The whole box uses the first station's bottom and top, from the first station's x' to
        // the last.
        Box(v, a.X, 0, a.ZBottom, b.X, 0, a.ZTop);
        const Pixel top = At(v, 0, 0, a.ZTop), bottom = At(v, 0, 0, a.ZBottom);
        C.FillLinear(0, top.Y, 0, bottom.Y,
                     {{0, TarpGreen.Lighter(0.15)}, {1, TarpGreen.Darker(0.2)}});
        // Straps start 0.06 x' in and repeat every 0.11 until 0.02 before the end. A tarpaulin
        // from 0.6 to 0.95 gets straps at 0.66, 0.77 and 0.88.
        for (float x = a.X + 0.06f; x < b.X - 0.02f; x += 0.11f) {
            Path(v, {{x, 0, a.ZBottom}, {x, 0, a.ZTop}});
            C.Stroke(TarpGreen.Darker(0.35), 2);
        }
        // rope along the lower edge and the factory's leaf in the middle
        Path(v, {{a.X, 0, a.ZBottom + 0.04f}, {b.X, 0, a.ZBottom + 0.04f}});
        C.Stroke(palette::Cream.Darker(0.2), 1.5);
        const Pixel mid = At(v, (a.X + b.X) / 2, 0, (a.ZBottom + a.ZTop) / 2);
        // The emblem scales with the box: its outer ellipse is 0.32 times the box's pixel height
        // tall and 1.6 times that wide.
        const double size = (bottom.Y - top.Y) * 0.32;
        C.Ellipse(mid.X, mid.Y, size * 1.6, size);
        C.FillAndOutline(palette::Cream, palette::DeepGreen, 2);
        C.Ellipse(mid.X, mid.Y, size * 1.1, size * 0.45);
        C.Fill(palette::HerbalGreen);
        cairo_move_to(C.Context(), mid.X - size * 1.1, mid.Y);
        cairo_line_to(C.Context(), mid.X + size * 1.1, mid.Y);
        C.Stroke(palette::DeepGreen, 1.5);
    }

    // --- top ----------------------------------------------------------------------------------
    void PaintTop() {
        const AtlasView v = AtlasView::Top;
        const PixelRect r = CarAtlas::ViewRect(v);
        C.Rectangle(r.X0, r.Y0, r.Width(), r.Height());
        // A gradient across the top view, dark at both edges and bright along the middle.
        C.FillLinear(0, r.Y0, 0, r.Y1,
                     {{0, Paint.Body.Darker(0.3)},
                      {0.5, Paint.Body.Lighter(0.18)},
                      {1, Paint.Body.Darker(0.3)}});
        const auto& st = Cabin.Stations;
        // bonnet creases from the nose to the windscreen
        for (float side : {-0.5f, 0.5f}) {
            // The creases run from x' 0.03 at h' 0.5 on each side to the windscreen foot, slightly
            // narrower there.
            Path(v, {{0.03f, side, 0}, {st.front().X, side * 0.95f, 0}});
            C.Stroke(Paint.Body.Darker(0.25), 1.2);
        }
        // roof panel
        std::vector<double> roof;
        // One side of the roof runs forward to back at -HalfTop and the other back to front at
        // +HalfTop, closing the roof outline.
        for (const Station& s : st) {
            const Pixel p = At(v, s.X, -s.HalfTop, 0);
            roof.push_back(p.X);
            roof.push_back(p.Y);
        }
        for (auto it = st.rbegin(); it != st.rend(); ++it) {
            const Pixel p = At(v, it->X, it->HalfTop, 0);
            roof.push_back(p.X);
            roof.push_back(p.Y);
        }
        C.Polygon(roof);
        C.FillAndOutline(Paint.Body.Lighter(0.08), GapLine, 1.2);
        // The stripes run the full length at h' -0.2 and 0.2, each 0.18 wide. The glass painted
        // next covers them where the screens are.
        if (Body.RacingStripes)
            for (float y : {-0.2f, 0.2f}) {
                Box(v, 0, y - 0.09f, 0, 1, y + 0.09f, 0);
                C.Fill(Stripe());
            }
        TopGlass(st[0], st[1]);
        // The last station is passed first, so the rear screen's gradient starts dark at the tail.
        if (SlopedBack())
            TopGlass(st[st.size() - 1], st[st.size() - 2]);
        // wipers resting at the windscreen's foot
        for (float y : {-0.35f, 0.25f}) {
            // The wipers sit 0.01 x' behind the windscreen foot. They start at h' -0.35 and 0.25
            // and each is 0.4 long.
            Path(v, {{st[0].X + 0.01f, y, 0}, {st[0].X + 0.01f, y + 0.4f, 0}});
            C.Stroke(Rubber, 1.5);
        }
        // Rear-engined cars get vents near the tail: from x' 0.88 to 0.97 in steps of 0.012, which
        // is eight strokes.
        if (Body.Nose == NoseStyle::BootLid)
            Louvres(v, 0.88f, 0.97f);
        for (const BodyPart* p : PartsOf(Finish::Canvas))
            TopCanvas(*p);
    }

    void TopGlass(const Station& a, const Station& b) {
        const AtlasView v = AtlasView::Top;
        // The pane is inset 0.08 h' from each side of the cabin, and its gradient runs along x
        // from station a to station b.
        const float in = 0.08f;
        Path(v, {{a.X, -(a.HalfTop - in), 0},
                 {b.X, -(b.HalfTop - in), 0},
                 {b.X, b.HalfTop - in, 0},
                 {a.X, a.HalfTop - in, 0}});
        const Pixel p0 = At(v, a.X, 0, 0), p1 = At(v, b.X, 0, 0);
        C.FillLinear(p0.X, 0, p1.X, 0,
                     {{0, GlassDark}, {0.6, GlassLight}, {1, GlassDark.Lighter(0.1)}}, true);
        C.Stroke(Rubber, 1.5);
    }

    void Louvres(AtlasView v, float x0, float x1) {
        for (float x = x0; x < x1; x += 0.012f) {
            Path(v, {{x, -0.5f, 0}, {x, 0.5f, 0}});
            C.Stroke(Rubber, 1.4);
        }
    }

    void TopCanvas(const BodyPart& part) {
        const AtlasView v = AtlasView::Top;
        const Station& a = part.Stations.front();
        const Station& b = part.Stations.back();
        // The front station's half-width is used for the whole length. The straps repeat the side
        // view's spacing, so both views line up.
        Box(v, a.X, -a.HalfTop, 0, b.X, a.HalfTop, 0);
        C.Fill(TarpGreen);
        for (float x = a.X + 0.06f; x < b.X - 0.02f; x += 0.11f) {
            Box(v, x - 0.006f, -a.HalfTop, 0, x + 0.006f, a.HalfTop, 0);
            C.Fill(TarpGreen.Darker(0.3));
        }
        Path(v, {{a.X, 0, 0}, {b.X, 0, 0}});
        C.Stroke(TarpGreen.Lighter(0.2), 2);
    }

    // --- front --------------------------------------------------------------------------------
    void PaintFront() {
        const AtlasView v = AtlasView::Front;
        // Drawing order here is fill, canvas ends, windscreen, nose, lamps and then plate, so the
        // lamps sit on top of the grille.
        FillView(v, {{0, Paint.Body.Lighter(0.15)}, {1, Paint.Body.Darker(0.3)}}, true);
        for (const BodyPart* p : PartsOf(Finish::Canvas))
            EndCanvas(v, *p);
        const auto& st = Cabin.Stations;
        EndGlass(v, st[0].ZTop, st[0].HalfTop, st[1].ZTop, st[1].HalfTop);
        Nose();
        for (float side : {-1.0f, 1.0f})
            HeadLamp(side);
        // The plate's centre is 0.075 z' above the front bumper. With its half-height of 0.045,
        // its lower edge clears the bumper by 0.03.
        Plate(v, 0, BumperTop(true) + 0.075f);
    }

    // A window in the front or rear view: trapezoid from (z0, half h0) up to (z1, half h1).
    void EndGlass(AtlasView v, float z0, float h0, float z1, float h1) {
        // The pane is inset 0.08 h' at each side and 0.03 z' from its bottom and top. The rear
        // view passes the last station as z0 and the one before it as z1.
        const float in = 0.08f, rim = 0.03f;
        Path(v, {{0, -(h0 - in), z0 + rim},
                 {0, h0 - in, z0 + rim},
                 {0, h1 - in, z1 - rim},
                 {0, -(h1 - in), z1 - rim}});
        const Pixel top = At(v, 0, 0, z1), bottom = At(v, 0, 0, z0);
        GlassFill(top.Y, bottom.Y, true);
        C.Stroke(Rubber, 1.5);
    }

    void Nose() {
        const AtlasView v = AtlasView::Front;
        const LampSet& l = Body.HeadLamps;
        // The grille stops 0.6 lamp-widths inside each lamp centre. For example, lamps at h' 0.7
        // and 0.2 wide give a grille from -0.58 to 0.58, 1.2 lamp-heights tall.
        const float inner = l.Y - l.Width * 0.6f;
        const float z0 = l.Z - l.Height * 0.6f, z1 = l.Z + l.Height * 0.6f;
        switch (Body.Nose) {
        case NoseStyle::Grille:
            Box(v, 0, -inner, z0, 0, inner, z1);
            C.FillAndOutline(Underside, ChromeDark, 1.5);
            // Slats every 0.035 z', starting 0.03 above the grille's bottom.
            for (float z = z0 + 0.03f; z < z1 - 0.01f; z += 0.035f) {
                Path(v, {{0, -inner, z}, {0, inner, z}});
                C.Stroke(ChromeDark, 1);
            }
            Badge(v, 0, l.Z);
            break;
        case NoseStyle::Kidneys:
            // Each kidney spans h' 0.04 to 0.2 on its side and rises from 0.02 below to 0.04 above
            // the lamp band, with bars every 0.04 h' inside it.
            for (float side : {-1.0f, 1.0f}) {
                const Pixel a = At(v, 0, side * 0.04f, z1 + 0.04f),
                            b = At(v, 0, side * 0.2f, z0 - 0.02f);
                C.RoundedRectangle(std::min(a.X, b.X), a.Y, std::fabs(b.X - a.X), b.Y - a.Y, 4);
                C.FillAndOutline(Underside, ChromeLight, 1.8);
                for (float h = 0.07f; h < 0.2f; h += 0.04f) {
                    Path(v, {{0, side * h, z0}, {0, side * h, z1 + 0.02f}});
                    C.Stroke(ChromeDark, 1);
                }
            }
            // Dark bands from 0.24 h' out to the grille's inner edge link the kidneys to the
            // lamps. They appear only when that inner edge lies beyond 0.24.
            Box(v, 0, -inner, z0 + 0.02f, 0, -0.24f, z1 - 0.02f);
            C.Fill(Underside);
            Box(v, 0, 0.24f, z0 + 0.02f, 0, inner, z1 - 0.02f);
            C.Fill(Underside);
            break;
        case NoseStyle::BootLid:
            Path(v, {{0, -inner, l.Z}, {0, inner, l.Z}});
            C.Stroke(ChromeLight, 2.5);
            Badge(v, 0, l.Z + 0.08f);
            break;
        case NoseStyle::TruckGrille: {
            // The cab-over grille fills from the top of the lamps to 0.06 z' under the belt, with
            // its badge just above.
            const float top = Belt() - 0.06f;
            Box(v, 0, -inner, l.Z + l.Height, 0, inner, top);
            C.FillAndOutline(Underside.Lighter(0.1), ChromeDark, 1.5);
            for (float z = l.Z + l.Height + 0.03f; z < top - 0.01f; z += 0.03f) {
                Path(v, {{0, -inner, z}, {0, inner, z}});
                C.Stroke(ChromeDark, 1.5);
            }
            Badge(v, 0, top + 0.03f);
            break;
        }
        }
    }

    void Badge(AtlasView v, float half, float z) {
        const Pixel p = At(v, 0, half, z);
        // The badge is a fixed 4.5-pixel disc at the given height, always on the centre line.
        C.Ellipse(p.X, p.Y, 4.5, 4.5);
        C.FillAndOutline(palette::HerbalGreen, ChromeLight, 1.5);
    }

    void HeadLamp(float side) {
        const AtlasView v = AtlasView::Front;
        const LampSet& l = Body.HeadLamps;
        // Kidney noses get two lamps per side, set 0.55 lamp-widths either side of the lamp
        // centre.
        const bool twin = Body.Nose == NoseStyle::Kidneys;
        const float spread = twin ? l.Width * 0.55f : 0;
        for (float offset : twin ? std::vector<float>{-spread, spread} : std::vector<float>{0}) {
            const float y = side * (l.Y + offset);
            Lamp(v, l, y, LampGlass, ChromeLight);
        }
        // indicator outside the lamp
        const float y = side * std::min(0.95f, l.Y + l.Width * (twin ? 1.1f : 0.65f));
        Box(v, 0, y - side * 0.04f, l.Z - l.Height * 0.5f, 0, y + side * 0.03f,
            l.Z - l.Height * 0.1f);
        C.Fill(Amber);
    }

    void Lamp(AtlasView v, const LampSet& l, float y, const Colour& glass, const Colour& rim) {
        const Pixel c = At(v, 0, y, l.Z);
        const Pixel e = At(v, 0, y + l.Width / 2, l.Z + l.Height / 2);
        // The radii in pixels come from the lamp centre to its corner. A round lamp takes the
        // smaller radius, so it stays a circle even when the view stretches the axes unequally.
        const double rx = std::fabs(e.X - c.X), ry = std::fabs(e.Y - c.Y);
        if (l.Shape == LampShape::Round)
            C.Ellipse(c.X, c.Y, std::min(rx, ry), std::min(rx, ry));
        else
            C.RoundedRectangle(c.X - rx, c.Y - ry, 2 * rx, 2 * ry, 2);
        // The highlight is offset up and left of the centre and fades through the glass colour to
        // a darker rim.
        C.FillRadial(c.X - rx * 0.3, c.Y - ry * 0.3, 0, std::max(rx, ry) * 1.2,
                     {{0, Colour::Rgb(255, 255, 255)}, {0.5, glass}, {1, glass.Darker(0.25)}},
                     true);
        C.Stroke(rim, 1.6);
    }

    void Plate(AtlasView v, float half, float z) {
        const Pixel a = At(v, 0, half - 0.26f, z - 0.045f), b = At(v, 0, half + 0.26f, z + 0.045f);
        // The plate spans plus or minus 0.26 h' and plus or minus 0.045 z' around its centre.
        const double x = std::min(a.X, b.X), w = std::fabs(b.X - a.X), y = b.Y, h = a.Y - b.Y;
        C.Rectangle(x, y, w, h);
        C.FillAndOutline(PlateWhite, Colour::Rgb(20, 20, 20), 1);
        // The font is first set at 0.8 of the plate height to measure the text, then shrunk to fit
        // 90% of the width. With h = 20, w = 100 and a width of 120 at size 16, the size becomes
        // 16 * 90 / 120 = 12. Empty text measures 0, and the max with 1 keeps the division finite.
        C.SetFont(Typeface::CondensedBold, h * 0.8);
        const double size =
            std::min(h * 0.8, h * 0.8 * (w * 0.9) / std::max(1.0, C.TextWidth(Body.Plate)));
        C.SetFont(Typeface::CondensedBold, size);
        // The baseline is 0.36 of the font size below the plate's middle, which centres the
        // capitals vertically.
        C.Text(Body.Plate, x + w / 2, y + h / 2 + size * 0.36, Colour::Rgb(16, 16, 16),
               TextAlign::Centre);
    }

    // --- rear ---------------------------------------------------------------------------------
    void PaintRear() {
        const AtlasView v = AtlasView::Rear;
        FillView(v, {{0, Paint.Body.Lighter(0.1)}, {1, Paint.Body.Darker(0.35)}}, true);
        const auto& st = Cabin.Stations;
        const Station& last = st.back();
        // A sloped back gets a rear screen between the last two stations. Otherwise two upright
        // panes sit either side of a centre gap, over the top 60% of the last station.
        if (SlopedBack()) {
            const Station& prev = st[st.size() - 2];
            EndGlass(v, last.ZTop, last.HalfTop, prev.ZTop, prev.HalfTop);
        } else {
            const float z0 = last.ZBottom + (last.ZTop - last.ZBottom) * 0.4f;
            for (float side : {-1.0f, 1.0f}) {
                Box(v, 0, side * 0.06f, z0, 0, side * (last.HalfTop - 0.1f), last.ZTop - 0.06f);
                const Pixel top = At(v, 0, 0, last.ZTop), bottom = At(v, 0, 0, z0);
                GlassFill(top.Y, bottom.Y, true);
                C.Stroke(Rubber, 1.5);
            }
            Path(v, {{0, 0, last.ZBottom + 0.02f}, {0, 0, last.ZTop - 0.02f}});
            C.Stroke(GapLine, 1.5);
        }
        for (const BodyPart* p : PartsOf(Finish::Canvas))
            EndCanvas(v, *p);
        if (Body.Nose == NoseStyle::BootLid)
            RearLouvres();
        const LampSet& l = Body.TailLamps;
        for (float side : {-1.0f, 1.0f})
            TailLamp(side * l.Y);
        // The plate sits between the tail lamps, at their height, when their inner edges lie more
        // than 0.3 h' out. Lamps at 0.7 that are 0.2 wide give 0.6, so the plate goes between
        // them; otherwise it goes above the rear bumper.
        const bool plateBetween = l.Y - l.Width / 2 > 0.3f;
        Plate(v, 0, plateBetween ? l.Z : BumperTop(false) + 0.075f);
        // The exhaust is a fixed 4 by 3 pixel ellipse at h' -0.55, 0.04 z' above the sill.
        const Pixel pipe = At(v, 0, -0.55f, SillZ() + 0.04f);
        C.Ellipse(pipe.X, pipe.Y, 4, 3);
        C.FillAndOutline(Underside, ChromeDark, 1.5);
    }

    void RearLouvres() {
        const AtlasView v = AtlasView::Rear;
        const LampSet& l = Body.TailLamps;
        // Vents every 0.025 z' from the top of the tail lamps to 0.03 under the belt, across h'
        // -0.4 to 0.4.
        for (float z = l.Z + l.Height; z < Belt() - 0.03f; z += 0.025f) {
            Path(v, {{0, -0.4f, z}, {0, 0.4f, z}});
            C.Stroke(Rubber, 1.3);
        }
    }

    void TailLamp(float y) {
        const AtlasView v = AtlasView::Rear;
        const LampSet& l = Body.TailLamps;
        Lamp(v, l, y, TailRed, ChromeDark);
        // amber and white sections on the outer and inner ends
        const float w = l.Width / 2, dir = y > 0 ? 1.0f : -1.0f;
        Box(v, 0, y + dir * w * 0.45f, l.Z - l.Height * 0.4f, 0, y + dir * w * 0.9f,
            l.Z + l.Height * 0.4f);
        C.Fill(Amber);
        Box(v, 0, y - dir * w * 0.9f, l.Z - l.Height * 0.4f, 0, y - dir * w * 0.5f,
            l.Z + l.Height * 0.4f);
        C.Fill(LampGlass.Darker(0.05));
    }

    void EndCanvas(AtlasView v, const BodyPart& part) {
        const Station& a = part.Stations.front();
        // Both end views use the canvas part's front station for its width and height. Three
        // straps are drawn, at h' -0.6, 0 and 0.6.
        Box(v, 0, -a.HalfTop, a.ZBottom, 0, a.HalfTop, a.ZTop);
        C.Fill(TarpGreen.Darker(0.1));
        for (float h : {-0.6f, 0.0f, 0.6f}) {
            Box(v, 0, h - 0.03f, a.ZBottom, 0, h + 0.03f, a.ZTop);
            C.Fill(TarpGreen.Darker(0.35));
        }
    }

    // --- wheels and swatches ------------------------------------------------------------------
    void PaintRim() {
        const PixelRect r = CarAtlas::RimRect();
        // The tyre disc fills the rim cell less 2 pixels. Its radial gradient covers only the
        // outer 30%, where the sidewall shows.
        const double cx = (r.X0 + r.X1) / 2, cy = (r.Y0 + r.Y1) / 2, R = r.Width() / 2 - 2;
        C.Rectangle(r.X0, r.Y0, r.Width(), r.Height());
        C.Fill(Rubber);
        C.Ellipse(cx, cy, R, R);
        C.FillRadial(cx, cy, R * 0.7, R,
                     {{0, Colour::Rgb(30, 30, 32)},
                      {0.5, Colour::Rgb(58, 58, 62)},
                      {1, Colour::Rgb(26, 26, 28)}});
        const double rim = R * 0.7;
        // Steel rims are plain grey metal; the other rim styles use the chrome colour.
        const Colour metal =
            Body.Rims == RimStyle::Steel ? Colour::Rgb(168, 170, 174) : ChromeLight;
        C.Ellipse(cx, cy, rim, rim);
        C.FillRadial(cx - rim * 0.3, cy - rim * 0.3, 0, rim * 1.3,
                     {{0, metal.Lighter(0.3)}, {1, metal.Darker(0.3)}});
        C.Ellipse(cx, cy, rim * 0.93, rim * 0.93);
        C.Stroke(metal.Darker(0.45), 1.5);
        switch (Body.Rims) {
        case RimStyle::Steel:
            // Six dark holes 60 degrees apart at 0.6 of the rim radius.
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3;
                C.Ellipse(cx + std::cos(a) * rim * 0.6, cy + std::sin(a) * rim * 0.6, rim * 0.12,
                          rim * 0.12);
                C.Fill(Underside);
            }
            break;
        case RimStyle::Spokes:
            for (int i = 0; i < 5; ++i) {
                // Five openings rotated by pi / 5, each a quad from 0.4 to 0.86 of the rim radius.
                // The metal left between them forms the spokes.
                const double a = i * 2 * M_PI / 5 + M_PI / 5;
                const double b0 = a - 0.3, b1 = a + 0.3;
                C.Polygon(
                    {cx + std::cos(b0) * rim * 0.4, cy + std::sin(b0) * rim * 0.4,
                     cx + std::cos(b0 + 0.1) * rim * 0.86, cy + std::sin(b0 + 0.1) * rim * 0.86,
                     cx + std::cos(b1 - 0.1) * rim * 0.86, cy + std::sin(b1 - 0.1) * rim * 0.86,
                     cx + std::cos(b1) * rim * 0.4, cy + std::sin(b1) * rim * 0.4});
                C.Fill(Underside.Lighter(0.05));
            }
            break;
        case RimStyle::Slots:
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                cairo_t* cr = C.Context();
                // The translate and rotate turn each slot to point at the centre. Restoring before
                // the fill leaves the slot's path in place for the fill.
                cairo_save(cr);
                cairo_translate(cr, cx + std::cos(a) * rim * 0.62, cy + std::sin(a) * rim * 0.62);
                cairo_rotate(cr, a);
                C.RoundedRectangle(-rim * 0.18, -rim * 0.07, rim * 0.36, rim * 0.14, rim * 0.07);
                cairo_restore(cr);
                C.Fill(Underside);
            }
            break;
        }
        // hub cap with wheel nuts
        const double hub = R * 0.22;
        C.Ellipse(cx, cy, hub, hub);
        C.FillRadial(cx - hub * 0.3, cy - hub * 0.3, 0, hub * 1.2,
                     {{0, ChromeLight}, {1, ChromeDark}});
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            C.Ellipse(cx + std::cos(a) * hub * 1.45, cy + std::sin(a) * hub * 1.45, 2.2, 2.2);
            C.FillAndOutline(ChromeLight, Underside, 0.8);
        }
    }

    void PaintTread() {
        const PixelRect r = CarAtlas::TreadRect();
        C.Rectangle(r.X0, r.Y0, r.Width(), r.Height());
        // Dark at both edges and lighter across the middle, with V-shaped grooves every 8 pixels
        // down the strip.
        C.FillLinear(r.X0, 0, r.X1, 0,
                     {{0, Colour::Rgb(22, 22, 24)},
                      {0.5, Colour::Rgb(52, 52, 56)},
                      {1, Colour::Rgb(22, 22, 24)}});
        const double mid = (r.X0 + r.X1) / 2;
        for (double y = r.Y0 + 2; y < r.Y1; y += 8) {
            cairo_move_to(C.Context(), r.X0 + 3, y);
            cairo_line_to(C.Context(), mid, y + 4);
            cairo_line_to(C.Context(), r.X1 - 3, y);
            C.Stroke(Colour::Rgb(12, 12, 12), 2.2);
        }
    }

    void PaintSwatches() {
        Swatch(Finish::Dark, {{0, Underside.Lighter(0.06)}, {1, Underside}});
        Swatch(Finish::Chrome, {{0, ChromeLight},
                                {0.45, ChromeDark},
                                {0.55, ChromeDark.Lighter(0.2)},
                                {1, ChromeLight}});
        Swatch(Finish::Rubber, {{0, Rubber.Lighter(0.08)}, {1, Rubber}});
        Swatch(Finish::Wood, {{0, Colour::Rgb(156, 112, 66)}, {1, Colour::Rgb(128, 88, 50)}});
        Swatch(Finish::Ribbed, {{0, Colour::Rgb(80, 82, 86)}, {1, Colour::Rgb(64, 66, 70)}});
        const PixelRect wood = CarAtlas::SwatchRect(Finish::Wood);
        // Plank seams and ribs are horizontal lines across the full width of their swatches, 6.5
        // and 5 pixels apart.
        for (double y = wood.Y0 + 7; y < wood.Y1; y += 6.5) {
            cairo_move_to(C.Context(), wood.X0, y);
            cairo_line_to(C.Context(), wood.X1, y);
            C.Stroke(Colour::Rgb(84, 56, 30), 1);
        }
        const PixelRect ribs = CarAtlas::SwatchRect(Finish::Ribbed);
        for (double y = ribs.Y0 + 4; y < ribs.Y1; y += 5) {
            cairo_move_to(C.Context(), ribs.X0, y);
            cairo_line_to(C.Context(), ribs.X1, y);
            C.Stroke(Colour::Rgb(120, 122, 128), 1.5);
        }
    }

    // Only the unprojected finishes get swatches. Projected finishes read the views, and their
    // undersides fall back to the Dark swatch.
    void Swatch(Finish f, std::initializer_list<GradientStop> stops) {
        const PixelRect r = CarAtlas::SwatchRect(f);
        C.Rectangle(r.X0, r.Y0, r.Width(), r.Height());
        C.FillLinear(0, r.Y0, 0, r.Y1, stops);
    }

    const CarBody& Body;
    const WheelPlacement& Wheels;
    const CarPaint& Paint;
    CarAtlas Atlas;
    Canvas C;
    const BodyPart& Cabin;
    const std::vector<BodyPart> Flares;
};

} // namespace

std::vector<uint8_t> PaintCarAtlas(const CarBody& body, const WheelPlacement& wheels,
                                   const CarPaint& paint, Random& rng) {
    // A new painter is built for each call, and the rng is used only for the final grain.
    return AtlasPainter(body, wheels, paint).Run(rng);
}

} // namespace datagen
