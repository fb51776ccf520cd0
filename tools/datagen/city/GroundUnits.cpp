/*
 * Paints one picture for each kind of ground surface into a Canvas, using cairo directly for
 * strokes and clipping. PaintUnit picks a painter by TGroundUnit. Most painters are built from a
 * few shared helpers: Box, Specks, Grass, Slabs, AsphaltBase and Rails. Each painter fills the
 * square (x, y, size) and scales its counts of specks, blades, flowers and waves by the square's
 * area in cells, so a several-cell square keeps the same grain as a single cell. Every random
 * choice comes from the passed Random, so the exact picture depends on the rng state and the order
 * of calls.
 */
#include "city/GroundUnits.h"

#include <array>
#include <cmath>

namespace datagen::city {

namespace {

// Entries must stay in the enum's order, because UnitInfo indexes this table by the enum value.
// Each entry is Name, Symmetric, Organic. Pavement and the laid stones are symmetric but not
// organic.
constexpr std::array<TUnitInfo, UnitCount> Units{{
    {"meadow", true, true},
    {"meadow_flowers", true, true},
    {"garden", true, true},
    {"lawn", true, true},
    {"lawn_flowers", true, true},
    {"gravel", true, true},
    {"pavement", true, false},
    {"pavement_kerb", false, false},
    {"asphalt", true, true},
    {"zebra", false, false},
    {"tram_track", false, false},
    {"turn_lane", false, false},
    {"lane_edge_dash", false, false},
    {"lane_edge_solid", false, false},
    {"lane_dash_dash", false, false},
    {"lane_dash_solid", false, false},
    {"lane_solid_solid", false, false},
    {"paving", true, false},
    {"cobbles", true, false},
    {"concrete", true, false},
    {"quay", true, false},
    {"water", true, true},
    {"rail_track", false, false},
    {"ballast", true, true},
}};

const Colour AsphaltGrey = Colour::Rgb(74, 76, 80);
const Colour LineWhite = Colour::Rgb(236, 236, 228);
const Colour PavementGrey = Colour::Rgb(176, 172, 164);
const Colour KerbGrey = Colour::Rgb(206, 204, 198);
const Colour MeadowGreen = Colour::Rgb(120, 150, 70);
const Colour LawnGreen = Colour::Rgb(82, 142, 58);
const Colour GardenGreen = Colour::Rgb(96, 132, 62);
const Colour GravelBeige = Colour::Rgb(198, 184, 150);
const Colour WaterBlue = Colour::Rgb(52, 104, 146);
const Colour BallastBrown = Colour::Rgb(112, 104, 96);

void Box(Canvas& c, double x, double y, double w, double h, const Colour& colour) {
    c.Rectangle(x, y, w, h);
    c.Fill(colour);
}

// Specks of lighter and darker shades: the grain every surface has at close range.
void Specks(Canvas& c, double x, double y, double size, const Colour& base, int perCell,
            double radius, double spread, Random& rng) {
    // The count is perCell times the square's area in cells, truncated. For example, gravel at 220
    // per cell over a 128-pixel square gets 220 * 2 * 2 = 880 specks.
    const int count = static_cast<int>(perCell * (size / UnitPixels) * (size / UnitPixels));
    for (int i = 0; i < count; ++i) {
        const double shade = rng.Uniform(-spread, spread);
        // A positive shade lightens and a negative one darkens by its size, so specks scatter
        // evenly around the base colour.
        const Colour colour = shade > 0 ? base.Lighter(shade) : base.Darker(-shade);
        c.Ellipse(x + rng.Uniform(0, size), y + rng.Uniform(0, size),
                  radius * rng.Uniform(0.5, 1.2), radius * rng.Uniform(0.5, 1.2));
        c.Fill(colour);
    }
}

void Grass(Canvas& c, double x, double y, double size, const Colour& base, Random& rng) {
    Box(c, x, y, size, size, base);
    // Broad darker and lighter clumps come first, so the 260-per-cell blades drawn next sit on top
    // of them.
    Specks(c, x, y, size, base, 14, 7, 0.10, rng); // clumps
    cairo_t* cr = c.Context();
    const int blades = static_cast<int>(260 * (size / UnitPixels) * (size / UnitPixels));
    for (int i = 0; i < blades; ++i) {
        const double bx = x + rng.Uniform(0, size), by = y + rng.Uniform(0, size);
        const double shade = rng.Uniform(-0.25, 0.25);
        const Colour colour = shade > 0 ? base.Lighter(shade) : base.Darker(-shade);
        cairo_move_to(cr, bx, by);
        // With y pointing down, each blade rises 1.5 to 3.5 pixels and leans up to 1.5 pixels to
        // either side.
        cairo_line_to(cr, bx + rng.Uniform(-1.5, 1.5), by - rng.Uniform(1.5, 3.5));
        c.Stroke(colour, 0.9);
    }
}

void Flowers(Canvas& c, double x, double y, double size, Random& rng) {
    const Colour colours[] = {Colour::Rgb(246, 230, 90), Colour::Rgb(250, 250, 246),
                              Colour::Rgb(214, 96, 150), Colour::Rgb(160, 120, 220)};
    const int count = static_cast<int>(18 * (size / UnitPixels) * (size / UnitPixels));
    for (int i = 0; i < count; ++i) {
        // Flowers stay 2 pixels in from every edge so none is cut by the square's border. Each one
        // takes one of the four colours.
        c.Ellipse(x + rng.Uniform(2, size - 2), y + rng.Uniform(2, size - 2), 1.4, 1.4);
        c.Fill(colours[rng.Int(0, 3)]);
    }
}

void AsphaltBase(Canvas& c, double x, double y, double size, Random& rng) {
    Box(c, x, y, size, size, AsphaltGrey);
    Specks(c, x, y, size, AsphaltGrey, 90, 0.9, 0.25, rng);
    // About three squares in ten get a stain. Its centre keeps 10 pixels from the edges, so on a
    // 64-pixel cell it lies between 10 and 54.
    if (rng.Chance(0.3)) { // a repaired patch or an old stain
        c.Ellipse(x + rng.Uniform(10, size - 10), y + rng.Uniform(10, size - 10),
                  rng.Uniform(4, 12), rng.Uniform(3, 9));
        c.Fill(AsphaltGrey.Darker(0.12).WithAlpha(0.6));
    }
}

enum class Mark { None, Dashed, Solid };

// Half of a line on one edge of a lane: its neighbour paints the other half.
void EdgeLine(Canvas& c, double x, double y, double size, bool eastEdge, Mark mark) {
    if (mark == Mark::None)
        return;
    // Each half line is 2 pixels wide. On the east edge it starts at x + size - 2, and the
    // neighbouring lane's west half completes a 4-pixel line. A dashed half covers the middle half
    // of the cell, 16 to 48 on 64 pixels, so dashes and gaps repeat once per cell.
    const double half = 2.0, lineX = eastEdge ? x + size - half : x;
    if (mark == Mark::Solid)
        Box(c, lineX, y, half, size, LineWhite);
    else
        Box(c, lineX, y + size * 0.25, half, size * 0.5, LineWhite);
}

void Lane(Canvas& c, double x, double y, double size, Mark west, Mark east, Random& rng) {
    AsphaltBase(c, x, y, size, rng);
    // Tyres polish two darker tracks along the lane.
    Box(c, x + size * 0.22, y, size * 0.12, size, AsphaltGrey.Darker(0.08).WithAlpha(0.5));
    Box(c, x + size * 0.66, y, size * 0.12, size, AsphaltGrey.Darker(0.08).WithAlpha(0.5));
    EdgeLine(c, x, y, size, false, west);
    EdgeLine(c, x, y, size, true, east);
}

void Zebra(Canvas& c, double x, double y, double size, Random& rng) {
    AsphaltBase(c, x, y, size, rng);
    // Bars are 8 pixels wide, 16 apart and start 4 pixels in. On 64 pixels they start at 4, 20, 36
    // and 52, giving four bars, each inset 6 pixels top and bottom.
    for (double bx = x + 4; bx < x + size - 4; bx += 16)
        Box(c, bx, y + 6, 8, size - 12, LineWhite.Darker(rng.Uniform(0, 0.08)));
}

void Rails(Canvas& c, double x, double y, double size, double gauge, bool sleepers, Random& rng) {
    // The pair of rails is centred in the square. With gauge 23 on 64 pixels, they lie at x + 20.5
    // and x + 43.5.
    const double left = x + (size - gauge) / 2, right = left + gauge;
    if (sleepers)
        for (double sy = y + 3; sy < y + size; sy += 10)
            Box(c, left - 7, sy, gauge + 14, 5,
                Colour::Rgb(96, 70, 48).Darker(rng.Uniform(0, 0.2)));
    for (double rx : {left, right}) {
        // A 3-pixel dark foot is drawn under a 1-pixel bright head on each rail.
        Box(c, rx - 1.5, y, 3, size, Colour::Rgb(70, 66, 64));
        Box(c, rx - 0.5, y, 1, size, Colour::Rgb(190, 190, 196));
    }
}

void TramTrack(Canvas& c, double x, double y, double size, Random& rng) {
    Box(c, x, y, size, size, Colour::Rgb(150, 148, 142));
    Specks(c, x, y, size, Colour::Rgb(150, 148, 142), 60, 1.0, 0.15, rng);
    Rails(c, x, y, size, 23, false, rng);
}

void TurnLane(Canvas& c, double x, double y, double size, Random& rng) {
    AsphaltBase(c, x, y, size, rng);
    cairo_t* cr = c.Context();
    cairo_save(cr);
    // The clip stops the hatching 6 pixels short of each side. Saving and restoring keeps the clip
    // from reaching later painters.
    cairo_rectangle(cr, x + 6, y, size - 12, size);
    cairo_clip(cr);
    // Starting at -size lets the 45-degree lines, 16 pixels apart, also cover the lower-left half
    // of the square.
    for (double d = -size; d < size; d += 16) {
        cairo_move_to(cr, x, y + d);
        cairo_line_to(cr, x + size, y + d + size);
        c.Stroke(LineWhite, 3);
    }
    cairo_restore(cr);
}

// Square slabs with joints; each slab a slightly different shade.
void Slabs(Canvas& c, double x, double y, double size, double slab, const Colour& base,
           double spread, Random& rng) {
    // The darker background shows through the 1.4-pixel gaps between slabs as joints.
    Box(c, x, y, size, size, base.Darker(0.25));
    for (double sx = x; sx < x + size; sx += slab)
        for (double sy = y; sy < y + size; sy += slab) {
            c.Rectangle(sx + 0.7, sy + 0.7, slab - 1.4, slab - 1.4);
            // Each slab mixes the base up to `spread` of the way towards a darker shade.
            c.Fill(base.Mix(base.Darker(0.3), rng.Uniform(0, spread)));
        }
    Specks(c, x, y, size, base, 40, 0.8, 0.12, rng);
}

void PavementKerb(Canvas& c, double x, double y, double size, Random& rng) {
    Slabs(c, x, y, size, 16, PavementGrey, 0.15, rng);
    const double kerb = 6;
    // The kerb is a 6-pixel strip on the east edge, with joints every 21 pixels and a darker line
    // on its inner side.
    Box(c, x + size - kerb, y, kerb, size, KerbGrey);
    for (double sy = y; sy < y + size; sy += 21)
        Box(c, x + size - kerb, sy, kerb, 1, KerbGrey.Darker(0.3));
    Box(c, x + size - kerb - 1, y, 1, size, KerbGrey.Darker(0.4));
}

void Cobbles(Canvas& c, double x, double y, double size, Random& rng) {
    const Colour base = Colour::Rgb(150, 138, 124);
    Box(c, x, y, size, size, base.Darker(0.45));
    const double stone = 6.4;
    for (int row = 0; row * stone < size; ++row) {
        // Odd rows start half a stone further left, so the joints of neighbouring rows are
        // staggered.
        const double offset = (row % 2) * stone * 0.5;
        for (double sx = x - offset; sx < x + size; sx += stone) {
            c.RoundedRectangle(sx + 0.6, y + row * stone + 0.6, stone - 1.2, stone - 1.2, 1.8);
            const double shade = rng.Uniform(-0.15, 0.2);
            c.Fill(shade > 0 ? base.Lighter(shade) : base.Darker(-shade));
        }
    }
}

void Paving(Canvas& c, double x, double y, double size, Random& rng) {
    const Colour light = Colour::Rgb(204, 190, 168), dark = Colour::Rgb(168, 120, 96);
    Box(c, x, y, size, size, light.Darker(0.3));
    const double stone = 8;
    for (double sx = x; sx < x + size; sx += stone)
        for (double sy = y; sy < y + size; sy += stone) {
            const int gx = static_cast<int>((sx - x) / stone),
                      gy = static_cast<int>((sy - y) / stone);
            // Grid indices count from this square's own corner. Stones on the two diagonal
            // families where gx + gy or gx - gy is a multiple of 8 are dark, and the +64 keeps the
            // remainder's operand non-negative. For example, gx = 3 and gy = 5 gives 8, which
            // makes a dark stone.
            const bool pattern = ((gx + gy) % 8 == 0) || ((gx - gy + 64) % 8 == 0);
            c.Rectangle(sx + 0.6, sy + 0.6, stone - 1.2, stone - 1.2);
            c.Fill((pattern ? dark : light).Darker(rng.Uniform(0, 0.1)));
        }
}

void Water(Canvas& c, double x, double y, double size, Random& rng) {
    c.Rectangle(x, y, size, size);
    // The diagonal gradient is slightly lighter along the middle than at two opposite corners.
    c.FillLinear(x, y, x + size, y + size,
                 {{0, WaterBlue}, {0.5, WaterBlue.Lighter(0.08)}, {1, WaterBlue}});
    cairo_t* cr = c.Context();
    const int waves = static_cast<int>(14 * (size / UnitPixels) * (size / UnitPixels));
    for (int i = 0; i < waves; ++i) {
        const double wx = x + rng.Uniform(0, size), wy = y + rng.Uniform(0, size);
        const double w = rng.Uniform(5, 12);
        cairo_move_to(cr, wx, wy);
        // Each wave is a shallow arch 5 to 12 pixels wide. Its control points sit 2 pixels above
        // the ends.
        cairo_curve_to(cr, wx + w / 3, wy - 2, wx + 2 * w / 3, wy - 2, wx + w, wy);
        c.Stroke(WaterBlue.Lighter(rng.Uniform(0.2, 0.4)).WithAlpha(0.7), 1.1);
    }
}

} // namespace

const TUnitInfo& UnitInfo(TGroundUnit unit) {
    return Units[static_cast<size_t>(unit)];
}

void PaintUnit(Canvas& c, TGroundUnit unit, double x, double y, double size, Random& rng) {
    switch (unit) {
    case TGroundUnit::Meadow:
        Grass(c, x, y, size, MeadowGreen, rng);
        break;
    case TGroundUnit::MeadowFlowers:
        Grass(c, x, y, size, MeadowGreen.Lighter(0.05), rng);
        Flowers(c, x, y, size, rng);
        break;
    case TGroundUnit::Garden:
        Grass(c, x, y, size, GardenGreen, rng);
        break;
    case TGroundUnit::Lawn:
        Grass(c, x, y, size, LawnGreen, rng);
        break;
    case TGroundUnit::LawnFlowers:
        Grass(c, x, y, size, LawnGreen, rng);
        Flowers(c, x, y, size, rng);
        break;
    case TGroundUnit::Gravel:
        Box(c, x, y, size, size, GravelBeige);
        Specks(c, x, y, size, GravelBeige, 220, 0.9, 0.3, rng);
        break;
    case TGroundUnit::Pavement:
        Slabs(c, x, y, size, 16, PavementGrey, 0.15, rng);
        break;
    case TGroundUnit::PavementKerb:
        PavementKerb(c, x, y, size, rng);
        break;
    case TGroundUnit::Asphalt:
        AsphaltBase(c, x, y, size, rng);
        break;
    case TGroundUnit::Zebra:
        Zebra(c, x, y, size, rng);
        break;
    case TGroundUnit::TramTrack:
        TramTrack(c, x, y, size, rng);
        break;
    case TGroundUnit::TurnLane:
        TurnLane(c, x, y, size, rng);
        break;
    case TGroundUnit::LaneEdgeDash:
        Lane(c, x, y, size, Mark::None, Mark::Dashed, rng);
        break;
    case TGroundUnit::LaneEdgeSolid:
        Lane(c, x, y, size, Mark::None, Mark::Solid, rng);
        break;
    case TGroundUnit::LaneDashDash:
        Lane(c, x, y, size, Mark::Dashed, Mark::Dashed, rng);
        break;
    case TGroundUnit::LaneDashSolid:
        Lane(c, x, y, size, Mark::Dashed, Mark::Solid, rng);
        break;
    case TGroundUnit::LaneSolidSolid:
        Lane(c, x, y, size, Mark::Solid, Mark::Solid, rng);
        break;
    case TGroundUnit::Paving:
        Paving(c, x, y, size, rng);
        break;
    case TGroundUnit::Cobbles:
        Cobbles(c, x, y, size, rng);
        break;
    case TGroundUnit::Concrete:
        Slabs(c, x, y, size, 32, Colour::Rgb(168, 166, 160), 0.12, rng);
        break;
    case TGroundUnit::Quay:
        // A slab of 21.33 pixels fits three slabs across one 64-pixel cell. Concrete's 32 fits
        // two.
        Slabs(c, x, y, size, 21.33, Colour::Rgb(150, 140, 126), 0.25, rng);
        break;
    case TGroundUnit::Water:
        Water(c, x, y, size, rng);
        break;
    case TGroundUnit::RailTrack:
        // The rail track is ballast, painted the same way as the Ballast unit, with sleepers and
        // rails added on top.
        Box(c, x, y, size, size, BallastBrown);
        Specks(c, x, y, size, BallastBrown, 200, 1.1, 0.3, rng);
        Rails(c, x, y, size, 23, true, rng);
        break;
    case TGroundUnit::Ballast:
        Box(c, x, y, size, size, BallastBrown);
        Specks(c, x, y, size, BallastBrown, 200, 1.1, 0.3, rng);
        break;
    // Count is not a surface, so it paints nothing.
    case TGroundUnit::Count:
        break;
    }
}

} // namespace datagen::city
