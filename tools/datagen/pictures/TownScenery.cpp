/*
 * Paints the scenery pieces that picture generators combine: sky, hills, trees, spa houses, blocks
 * of flats, a colonnade, a church, a factory, a river, a car and a text shade. Each piece builds a
 * path on the Canvas, through its shape helpers or raw cairo calls on canvas.Context(), and the
 * next fill or stroke paints it. Y grows downward, and most pieces take baseY as their bottom edge
 * and build upward from it. Pieces that take Random& draw from the caller's generator in a fixed
 * order, so changing how many numbers one piece draws changes everything drawn after it. Daylight
 * chooses the sky gradient, window glass, smoke and a translucent night layer.
 */
#include "pictures/TownScenery.h"

#include <cmath>
#include <utility>
#include <vector>

namespace datagen::scenery {

namespace {

// Shared outline colour for every piece in this file: ink at 85% alpha.
const Colour Outline = palette::Ink.WithAlpha(0.85);

// Day glass is a fixed blue-grey mixed up to 35% toward sky blue. Any other light lights a window
// warm with chance 0.6 at Night and 0.35 otherwise; unlit windows are dark. A call draws one
// number by day, and at other times one for the Chance plus one more when lit.
Colour WindowGlass(Daylight light, Random& rng) {
    if (light == Daylight::Day)
        return Colour::Rgb(70, 96, 120).Mix(palette::SkyBlue, rng.Uniform(0.0, 0.35));
    if (rng.Chance(light == Daylight::Night ? 0.6 : 0.35))
        return Colour::Rgb(255, 206, 110).Mix(palette::Cream, rng.Uniform(0.0, 0.4));
    return Colour::Rgb(34, 40, 66);
}

// Draws the glass with its frame, one bar at mid-width and one at 40% of the height, then a sill
// below the bottom edge that overhangs 12% on each side. Widths scale with w but have floors: a
// window 10 wide gets a frame of max(1, 1.2) = 1.2 and bars of max(0.8, 0.8) = 0.8.
void FramedWindow(Canvas& canvas, double x, double y, double w, double h, const Colour& glass,
                  const Colour& frame) {
    canvas.Rectangle(x, y, w, h);
    canvas.FillAndOutline(glass, frame, std::max(1.0, w * 0.12));
    // glazing bars and a sill
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.4);
    cairo_line_to(cr, x + w, y + h * 0.4);
    canvas.Stroke(frame, std::max(0.8, w * 0.08));
    // The sill is at least 1.5 high, so small windows still show one.
    canvas.Rectangle(x - w * 0.12, y + h, w * 1.24, std::max(1.5, h * 0.08));
    canvas.Fill(frame.Darker(0.1));
}

} // namespace

// Fills the rectangle with a vertical gradient chosen by light, then adds stars at Night or clouds
// otherwise. Night returns before the cloud code, so night skies have no clouds and other skies
// have no stars.
void Sky(Canvas& canvas, double x, double y, double w, double h, Daylight light, Random& rng) {
    canvas.Rectangle(x, y, w, h);
    switch (light) {
    case Daylight::Day:
        canvas.FillLinear(0, y, 0, y + h,
                          {{0, Colour::Rgb(86, 146, 212)},
                           {0.65, Colour::Rgb(168, 206, 232)},
                           {1, Colour::Rgb(236, 228, 200)}});
        break;
    case Daylight::Dusk:
        canvas.FillLinear(0, y, 0, y + h,
                          {{0, Colour::Rgb(44, 58, 112)},
                           {0.5, Colour::Rgb(196, 110, 96)},
                           {1, Colour::Rgb(255, 186, 96)}});
        break;
    case Daylight::Night:
        canvas.FillLinear(
            0, y, 0, y + h,
            {{0, Colour::Rgb(8, 12, 36)}, {0.7, palette::NightBlue}, {1, Colour::Rgb(48, 52, 96)}});
        break;
    }
    if (light == Daylight::Night) {
        // One star per 1800 square units, placed only in the upper 75% so the horizon stays clear.
        // A 2048 x 512 sky would get 1048576 / 1800 = 582 stars.
        const int stars = static_cast<int>(w * h / 1800);
        for (int i = 0; i < stars; ++i) {
            const double sx = x + rng.Uniform() * w, sy = y + rng.Uniform() * h * 0.75;
            canvas.Ellipse(sx, sy, rng.Uniform(0.4, 1.3), rng.Uniform(0.4, 1.3));
            canvas.Fill(palette::Cream.WithAlpha(rng.Uniform(0.4, 1.0)));
        }
        return;
    }
    // soft clouds: clusters of overlapping translucent puffs
    const int clouds = std::max(2, static_cast<int>(w / 260));
    // Dusk clouds take a peach tint instead of white.
    const Colour puff = light == Daylight::Day ? palette::White : Colour::Rgb(255, 214, 180);
    // There are max(2, w / 260) clouds, and each has its own equal slice of the width, with its
    // centre between 10% and 90% of that slice. The title's 2048-wide sky gets 7 slices of about
    // 293. Puff size grows when h is above 300: a 512-high sky multiplies it by about 1.71.
    for (int c = 0; c < clouds; ++c) {
        const double cx = x + (c + rng.Uniform(0.1, 0.9)) * w / clouds;
        const double cy = y + h * rng.Uniform(0.1, 0.45);
        const double size = rng.Uniform(18, 34) * std::max(1.0, h / 300);
        for (int p = 0; p < 7; ++p) {
            const double px = cx + (p - 3) * size * 0.55 + rng.Uniform(-4, 4);
            // Puffs are spaced 0.55 size apart around p = 3 and lifted by sin(p / 6 * pi). The
            // middle puff rises 0.45 size above cy and the end puffs stay on cy, which domes the
            // cloud's top.
            const double py = cy - std::sin(p / 6.0 * M_PI) * size * 0.45;
            canvas.Ellipse(px, py, size * rng.Uniform(0.6, 0.9), size * rng.Uniform(0.4, 0.6));
            canvas.FillRadial(px, py - size * 0.2, 0, size,
                              {{0, puff.WithAlpha(0.85)}, {1, puff.WithAlpha(0.15)}});
        }
    }
}

// Closes a band from bottomY up to a crest made of two sine waves with random phases and
// wavelengths. The crest is sampled every 4 units and runs 4 past the right edge so the fill
// reaches it. The weights sum to 1, so the crest stays within crestY ± amplitude: the title's
// first call (250, 28) keeps it between 222 and 278. The gradient starts at crestY - amplitude,
// the highest a crest can reach.
void Hills(Canvas& canvas, double x, double w, double crestY, double bottomY, double amplitude,
           const Colour& colour, Random& rng) {
    const double phase1 = rng.Uniform(0, 6.28), phase2 = rng.Uniform(0, 6.28);
    const double wave1 = rng.Uniform(180, 320), wave2 = rng.Uniform(70, 120);
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, x, bottomY);
    for (double px = x; px <= x + w + 4; px += 4) {
        const double crest = crestY - amplitude * (0.7 * std::sin(px / wave1 + phase1) +
                                                   0.3 * std::sin(px / wave2 + phase2));
        cairo_line_to(cr, px, crest);
    }
    cairo_line_to(cr, x + w + 4, bottomY);
    cairo_close_path(cr);
    canvas.FillLinear(0, crestY - amplitude, 0, bottomY,
                      {{0, colour.Lighter(0.12)}, {1, colour.Darker(0.25)}}, true);
    canvas.Stroke(colour.Darker(0.45).WithAlpha(0.6), 1.5);
}

// baseY is the foot of the trunk, which is 12% of size wide and 45% tall. The crown is drawn
// afterwards and covers the trunk's top.
void Tree(Canvas& canvas, double x, double baseY, double size, const Colour& leaves, bool conifer) {
    canvas.Rectangle(x - size * 0.06, baseY - size * 0.45, size * 0.12, size * 0.45);
    canvas.FillAndOutline(Colour::Rgb(104, 72, 46), Outline, size * 0.03);
    if (conifer) {
        for (int tier = 0; tier < 3; ++tier) {
            // There are three tiers, each 0.5 size tall, with tops at 1.25, 1.0 and 0.75 size
            // above the base and half-widths of 0.22, 0.32 and 0.42 size. Each tier hides the
            // lower half of the one above it. For size 30 the tip is 37.5 above baseY.
            const double top = baseY - size * (1.25 - tier * 0.25);
            const double half = size * (0.22 + tier * 0.1);
            canvas.Polygon({x, top, x + half, top + size * 0.5, x - half, top + size * 0.5});
            canvas.FillLinear(x - half, 0, x + half, 0,
                              {{0, leaves.Lighter(0.1)}, {1, leaves.Darker(0.3)}}, true);
            canvas.Stroke(Outline, size * 0.03);
        }
        return;
    }
    // The round crown is centred 0.75 size up with radii 0.42 by 0.4. Its lower edge at 0.35 size
    // lies below the trunk's top at 0.45, so the trunk runs into it. The light clump sits up-left
    // and the dark clump down-right, matching the radial highlight.
    const double cy = baseY - size * 0.75;
    canvas.Ellipse(x, cy, size * 0.42, size * 0.4);
    canvas.FillRadial(x - size * 0.15, cy - size * 0.15, 0, size * 0.55,
                      {{0, leaves.Lighter(0.25)}, {1, leaves.Darker(0.3)}}, true);
    canvas.Stroke(Outline, size * 0.03);
    // a few leaf clumps for volume
    canvas.Ellipse(x - size * 0.14, cy - size * 0.12, size * 0.16, size * 0.12);
    canvas.Fill(leaves.Lighter(0.3).WithAlpha(0.55));
    canvas.Ellipse(x + size * 0.16, cy + size * 0.1, size * 0.14, size * 0.1);
    canvas.Fill(leaves.Darker(0.2).WithAlpha(0.5));
}

// h includes the roof, which takes the top 32%. Drawing order is roof, optional dormer, facade,
// cornice and plinth, then the window grid. At Night a translucent blue layer goes over the facade
// and lit windows alike.
void SpaHouse(Canvas& canvas, double x, double baseY, double w, double h, const Colour& wall,
              const Colour& roof, Random& rng, Daylight light) {
    const double roofH = h * 0.32;
    const double top = baseY - h;
    const double lineW = std::max(1.2, w * 0.012);
    // roof: pitched, with a dormer now and then
    canvas.Polygon({x - w * 0.03, top + roofH, x + w * 0.12, top, x + w * 0.88, top, x + w * 1.03,
                    top + roofH});
    canvas.FillLinear(0, top, 0, top + roofH, {{0, roof.Lighter(0.1)}, {1, roof.Darker(0.2)}},
                      true);
    canvas.Stroke(Outline, lineW);
    cairo_t* cr = canvas.Context();
    // Roof courses start at 30% of the roof height and repeat every 22%, giving lines at 0.30,
    // 0.52, 0.74 and 0.96. One call strokes all four.
    for (double ry = top + roofH * 0.3; ry < top + roofH; ry += roofH * 0.22) {
        cairo_move_to(cr, x + w * 0.06, ry);
        cairo_line_to(cr, x + w * 0.94, ry);
    }
    canvas.Stroke(roof.Darker(0.35).WithAlpha(0.6), lineW * 0.6);
    // The width test comes first, so houses 60 wide or less never draw the Chance. A dormer also
    // draws its position and one window's glass.
    if (w > 60 && rng.Chance(0.6)) {
        const double dx = x + w * rng.Uniform(0.35, 0.55), dw = w * 0.14;
        canvas.Polygon({dx, top + roofH * 0.9, dx, top + roofH * 0.35, dx + dw / 2,
                        top + roofH * 0.12, dx + dw, top + roofH * 0.35, dx + dw,
                        top + roofH * 0.9});
        canvas.FillAndOutline(wall.Lighter(0.1), Outline, lineW);
        FramedWindow(canvas, dx + dw * 0.25, top + roofH * 0.42, dw * 0.5, roofH * 0.36,
                     WindowGlass(light, rng), palette::Cream);
    }
    // facade with shading from the left
    canvas.Rectangle(x, top + roofH, w, h - roofH);
    canvas.FillLinear(x, 0, x + w, 0, {{0, wall.Lighter(0.12)}, {1, wall.Darker(0.12)}}, true);
    canvas.Stroke(Outline, lineW);
    // cornice and plinth
    canvas.Rectangle(x - w * 0.02, top + roofH, w * 1.04, h * 0.035);
    canvas.FillAndOutline(palette::Cream, Outline, lineW * 0.7);
    canvas.Rectangle(x, baseY - h * 0.07, w, h * 0.07);
    canvas.FillAndOutline(wall.Darker(0.3), Outline, lineW * 0.7);
    // windows in storeys
    const int columns = std::max(2, static_cast<int>(w / 26));
    // The window grid has max(2, w / 26) columns and max(1, storeyH / 34) storeys in 88% of the
    // facade height. For w 100 and h 150: roof 48, facade 102, storeyH 89.76, so 2 storeys of
    // 44.88 and 3 columns of 33.3.
    const double storeyH = (h - roofH) * 0.88;
    const int storeys = std::max(1, static_cast<int>(storeyH / 34));
    const double cellW = w / columns, cellH = storeyH / storeys;
    for (int s = 0; s < storeys; ++s)
        for (int c = 0; c < columns; ++c) {
            // The door takes column columns / 2 of the lowest storey, the left of the two middle
            // columns when the count is even. Its height runs from the window top down to the
            // plinth's top edge, so it meets the plinth at any storey height.
            const bool door = s == storeys - 1 && c == columns / 2;
            const double wx = x + c * cellW + cellW * 0.28, ww = cellW * 0.44;
            const double wy = top + roofH + h * 0.05 + s * cellH + cellH * 0.18;
            const double wh = door ? baseY - h * 0.07 - wy : cellH * 0.58;
            if (door) {
                canvas.RoundedRectangle(wx - ww * 0.1, wy, ww * 1.2, wh, ww * 0.5);
                canvas.FillAndOutline(Colour::Rgb(96, 62, 40), Outline, lineW);
            } else {
                FramedWindow(canvas, wx, wy, ww, wh, WindowGlass(light, rng), palette::Cream);
            }
        }
    // The night layer covers x to x + w, so the 3% roof overhang and the cornice ends stay
    // undimmed.
    if (light == Daylight::Night) {
        canvas.Rectangle(x, top, w, h);
        canvas.Fill(palette::NightBlue.WithAlpha(0.35));
    }
}

// The wall mixes up to 30% slate, so neighbouring blocks differ. The grid has at least 3 columns
// (w / 18) and 3 storeys (h / 22), so the title's 90 x 120 block gets 5 by 5. Windows sit in 92%
// of the height, starting 4% below the top. Each window draws its own glass, so a block uses one
// wall draw plus columns × storeys WindowGlass calls.
void BlockOfFlats(Canvas& canvas, double x, double baseY, double w, double h, Random& rng,
                  Daylight light) {
    const double lineW = std::max(1.2, w * 0.01);
    const Colour wall = Colour::Rgb(214, 206, 188).Mix(palette::Slate, rng.Uniform(0.0, 0.3));
    canvas.Rectangle(x, baseY - h, w, h);
    canvas.FillLinear(x, 0, x + w, 0, {{0, wall.Lighter(0.1)}, {1, wall.Darker(0.15)}}, true);
    canvas.Stroke(Outline, lineW);
    const int columns = std::max(3, static_cast<int>(w / 18)), storeys = std::max(3, int(h / 22));
    for (int s = 0; s < storeys; ++s) {
        for (int c = 0; c < columns; ++c) {
            const double cw = w / columns, ch = (h * 0.92) / storeys;
            canvas.Rectangle(x + c * cw + cw * 0.2, baseY - h + h * 0.04 + s * ch + ch * 0.25,
                             cw * 0.6, ch * 0.5);
            canvas.Fill(WindowGlass(light, rng));
        }
        // balcony band
        canvas.Rectangle(x, baseY - h + h * 0.04 + (s + 1) * (h * 0.92) / storeys - 2, w, 2);
        // Each balcony band is the 2-high strip at the bottom of storey s. The last one ends 4% of
        // h above baseY.
        canvas.Fill(wall.Darker(0.25));
    }
    if (light == Daylight::Night) {
        canvas.Rectangle(x, baseY - h, w, h);
        canvas.Fill(palette::NightBlue.WithAlpha(0.35));
    }
}

// h is split into a roof band (28%) holding the copper roof and cupola, and the hall below it,
// with a beam (10%) at its top and a plinth (8%) at its foot. The dark hall is painted first so it
// shows through the arches.
void Colonnade(Canvas& canvas, double x, double baseY, double w, double h) {
    cairo_t* cr = canvas.Context();
    const Colour stone = palette::Cream;
    const Colour copper = Colour::Rgb(96, 156, 122);
    const double roofH = h * 0.28, beamH = h * 0.1, plinthH = h * 0.08;
    const double hallTop = baseY - h + roofH;
    // the shaded hall behind the columns
    canvas.Rectangle(x, hallTop, w, h - roofH);
    canvas.FillLinear(0, hallTop, 0, baseY,
                      {{0, Colour::Rgb(90, 80, 70)}, {1, Colour::Rgb(150, 130, 110)}});
    // copper roof and the cupola
    canvas.Polygon({x - 6, hallTop, x + 10, baseY - h + roofH * 0.2, x + w - 10,
                    baseY - h + roofH * 0.2, x + w + 6, hallTop});
    canvas.FillLinear(0, baseY - h, 0, hallTop, {{0, copper.Lighter(0.2)}, {1, copper.Darker(0.2)}},
                      true);
    canvas.Stroke(Outline, 1.5);
    // The cupola stands on the roof's top line. Its Bezier controls 26 above the base give a peak
    // of 3/4 of that, 19.5, and the gold finial runs from 20 to 32 above the base.
    const double cx = x + w / 2, cupolaBase = baseY - h + roofH * 0.2;
    cairo_move_to(cr, cx - 18, cupolaBase);
    cairo_curve_to(cr, cx - 18, cupolaBase - 26, cx + 18, cupolaBase - 26, cx + 18, cupolaBase);
    cairo_close_path(cr);
    canvas.FillLinear(cx - 18, 0, cx + 18, 0, {{0, copper.Lighter(0.25)}, {1, copper.Darker(0.3)}},
                      true);
    canvas.Stroke(Outline, 1.5);
    cairo_move_to(cr, cx, cupolaBase - 20);
    cairo_line_to(cr, cx, cupolaBase - 32);
    canvas.Stroke(Colour::Rgb(212, 170, 60), 2);
    // entablature, plinth and the columns with arches between them
    canvas.Rectangle(x - 3, hallTop, w + 6, beamH);
    canvas.FillAndOutline(stone, Outline, 1.5);
    canvas.Rectangle(x - 3, baseY - plinthH, w + 6, plinthH);
    canvas.FillAndOutline(stone.Darker(0.15), Outline, 1.5);
    // There are max(3, w / 22) bays and one column more than bays, so both ends get a column. The
    // title's 214-wide colonnade has 9 bays of about 23.8 and 10 columns 3.8 wide.
    const int bays = std::max(3, static_cast<int>(w / 22));
    const double bay = w / bays, columnW = std::max(3.0, bay * 0.16);
    for (int i = 0; i <= bays; ++i) {
        const double px = x + i * bay;
        canvas.Rectangle(px - columnW / 2, hallTop + beamH, columnW, h - roofH - beamH - plinthH);
        canvas.FillLinear(px - columnW / 2, 0, px + columnW / 2, 0,
                          {{0, palette::White}, {1, stone.Darker(0.2)}}, true);
        canvas.Stroke(Outline, 1);
        if (i < bays) {
            // The arch path runs the half circle over the top from its right end to its left, then
            // along the beam's underside and back. It fills only the spandrel between arch and
            // beam, so the dark hall shows under the arch. A radius of bay / 2 - columnW / 2 makes
            // each arch meet the inner faces of its two columns.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, px + bay / 2, hallTop + beamH + bay * 0.45,
                               bay / 2 - columnW / 2, 0, M_PI);
            cairo_line_to(cr, px + columnW / 2, hallTop + beamH);
            cairo_line_to(cr, px + bay - columnW / 2, hallTop + beamH);
            cairo_close_path(cr);
            canvas.FillAndOutline(stone.Darker(0.05), Outline, 1);
        }
    }
}

// All sizes are units times scale, and baseY is the ground line. The nave is 90 by 70 with a gable
// peak at 105. The tower, 34 wide and 150 tall, is drawn over the nave's left side. The onion dome
// rises to 194 and the cross to 208, so at the title's scale of 1.1 the cross tip is 228.8 above
// baseY.
void Church(Canvas& canvas, double x, double baseY, double scale) {
    const double s = scale;
    const Colour wall = palette::Cream.Darker(0.05);
    // nave
    canvas.Rectangle(x, baseY - 70 * s, 90 * s, 70 * s);
    canvas.FillAndOutline(wall, Outline, 1.5 * s);
    canvas.Polygon(
        {x - 4 * s, baseY - 70 * s, x + 45 * s, baseY - 105 * s, x + 94 * s, baseY - 70 * s});
    canvas.FillAndOutline(palette::BrickRed, Outline, 1.5 * s);
    for (int i = 0; i < 3; ++i) {
        canvas.RoundedRectangle(x + (52 + i * 13) * s, baseY - 58 * s, 7 * s, 22 * s, 3.5 * s);
        canvas.FillAndOutline(Colour::Rgb(70, 90, 120), Outline, 1 * s);
    }
    // tower with onion dome
    const double tx = x + 8 * s, tw = 34 * s;
    canvas.Rectangle(tx, baseY - 150 * s, tw, 150 * s);
    canvas.FillLinear(tx, 0, tx + tw, 0, {{0, wall.Lighter(0.1)}, {1, wall.Darker(0.15)}}, true);
    canvas.Stroke(Outline, 1.5 * s);
    canvas.Ellipse(tx + tw / 2, baseY - 120 * s, 8 * s, 8 * s);
    canvas.FillAndOutline(palette::Cream, Outline, 1.2 * s);
    cairo_t* cr = canvas.Context();
    const double cx = tx + tw / 2, domeBase = baseY - 150 * s;
    cairo_move_to(cr, cx - 20 * s, domeBase);
    cairo_curve_to(cr, cx - 26 * s, domeBase - 20 * s, cx - 4 * s, domeBase - 26 * s, cx,
                   domeBase - 44 * s);
    cairo_curve_to(cr, cx + 4 * s, domeBase - 26 * s, cx + 26 * s, domeBase - 20 * s, cx + 20 * s,
                   domeBase);
    cairo_close_path(cr);
    canvas.FillLinear(cx - 20 * s, 0, cx + 20 * s, 0,
                      {{0, Colour::Rgb(92, 150, 112)}, {1, Colour::Rgb(40, 84, 62)}}, true);
    canvas.Stroke(Outline, 1.5 * s);
    cairo_move_to(cr, cx, domeBase - 44 * s);
    cairo_line_to(cr, cx, domeBase - 58 * s);
    cairo_move_to(cr, cx - 5 * s, domeBase - 53 * s);
    cairo_line_to(cr, cx + 5 * s, domeBase - 53 * s);
    canvas.Stroke(Colour::Rgb(212, 170, 60), 2 * s);
}

// Sizes are units times scale from x. The two 150-wide halls cover x to x + 300, the office spans
// 95 to 215 at 140 tall, and the 250-tall chimney stands at 330, right of the halls. Random draws
// come from the plume (9), from each hall's 4 teeth and 5 windows, and from the office's 12
// windows.
void Factory(Canvas& canvas, double x, double baseY, double scale, Random& rng, Daylight light) {
    const double s = scale;
    const Colour brick = palette::BrickRed;
    const double lineW = 1.8 * s;
    cairo_t* cr = canvas.Context();
    // chimney behind the halls, with its plume drifting right
    const double cx = x + 330 * s;
    canvas.Polygon({cx - 16 * s, baseY, cx - 10 * s, baseY - 250 * s, cx + 10 * s, baseY - 250 * s,
                    cx + 16 * s, baseY});
    canvas.FillLinear(cx - 16 * s, 0, cx + 16 * s, 0,
                      {{0, brick.Lighter(0.1)}, {1, brick.Darker(0.35)}}, true);
    canvas.Stroke(Outline, lineW);
    for (int band = 0; band < 2; ++band) {
        canvas.Rectangle(cx - 13 * s, baseY - (225 - band * 14) * s, 26 * s, 5 * s);
        canvas.Fill(palette::Cream.Darker(0.1));
    }
    const Colour smoke =
        light == Daylight::Night ? Colour::Rgb(120, 124, 150) : Colour::Rgb(236, 236, 230);
    // Puffs step 16 right and 9 up with a sine wobble. Their radius grows from 9 to 9 + 8 × 3.2 =
    // 34.6 while alpha falls from 0.75 to 0.75 - 8 × 0.07 = 0.19.
    for (int p = 0; p < 9; ++p) {
        const double px = cx + p * 16 * s + rng.Uniform(-3, 3) * s;
        const double py = baseY - 258 * s - p * 9 * s - std::sin(p * 0.8) * 6 * s;
        const double r = (9 + p * 3.2) * s;
        canvas.Ellipse(px, py, r, r * 0.8);
        canvas.Fill(smoke.WithAlpha(0.75 - p * 0.07));
    }
    // two halls with saw-tooth roofs and a taller office block with the sign
    for (int hall = 0; hall < 2; ++hall) {
        const double hx = x + hall * 150 * s, hw = 150 * s, hh = 95 * s;
        canvas.Rectangle(hx, baseY - hh, hw, hh);
        canvas.FillLinear(hx, 0, hx + hw, 0, {{0, brick.Lighter(0.08)}, {1, brick.Darker(0.15)}},
                          true);
        canvas.Stroke(Outline, lineW);
        // There are four saw teeth per hall. Each is a right triangle 26 tall with its vertical
        // face on the left and a glazed strip inside that face.
        for (int t = 0; t < 4; ++t) {
            const double tx = hx + t * hw / 4;
            canvas.Polygon({tx, baseY - hh, tx, baseY - hh - 26 * s, tx + hw / 4, baseY - hh});
            canvas.FillAndOutline(palette::Slate.Lighter(0.1), Outline, lineW);
            canvas.Polygon({tx + 2 * s, baseY - hh - 2 * s, tx + 2 * s, baseY - hh - 20 * s,
                            tx + 10 * s, baseY - hh - 16 * s, tx + 10 * s, baseY - hh - 2 * s});
            canvas.Fill(WindowGlass(light, rng));
        }
        // Five arched windows 28 apart, starting 12 in. The last spans 124 to 140, inside the
        // 150-wide hall.
        for (int w = 0; w < 5; ++w) {
            canvas.RoundedRectangle(hx + (12 + w * 28) * s, baseY - 72 * s, 16 * s, 38 * s, 8 * s);
            canvas.FillAndOutline(WindowGlass(light, rng), palette::Cream.Darker(0.1), 2 * s);
        }
        // brick courses
        for (double by = baseY - hh + 8 * s; by < baseY; by += 7 * s) {
            cairo_move_to(cr, hx + 2 * s, by);
            cairo_line_to(cr, hx + hw - 2 * s, by);
        }
        canvas.Stroke(brick.Darker(0.3).WithAlpha(0.35), 0.8 * s);
    }
    // office block with the Velmirka sign
    const double ox = x + 95 * s, ow = 120 * s, oh = 140 * s;
    // The office straddles the join of the two halls at 150. It is drawn after them, so it stands
    // in front.
    canvas.Rectangle(ox, baseY - oh, ow, oh);
    canvas.FillLinear(ox, 0, ox + ow, 0, {{0, palette::Cream}, {1, palette::Cream.Darker(0.18)}},
                      true);
    canvas.Stroke(Outline, lineW);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            FramedWindow(canvas, ox + (12 + col * 27) * s, baseY - oh + (42 + row * 30) * s, 14 * s,
                         18 * s, WindowGlass(light, rng), palette::Slate);
    // The sign board runs from 30 to 2 above the office roof and overhangs 8 on each side. Its
    // text is centred on the office with its baseline 9 above the roof.
    canvas.RoundedRectangle(ox - 8 * s, baseY - oh - 30 * s, ow + 16 * s, 28 * s, 6 * s);
    canvas.FillLinear(0, baseY - oh - 30 * s, 0, baseY - oh - 2 * s,
                      {{0, palette::DeepGreen.Lighter(0.15)}, {1, palette::DeepGreen}}, true);
    canvas.Stroke(Outline, lineW);
    canvas.SetFont(Typeface::CondensedBoldOblique, 21 * s);
    canvas.OutlinedText("VELMIRKA", ox + ow / 2, baseY - oh - 9 * s,
                        light == Daylight::Night ? Colour::Rgb(255, 200, 80) : palette::MenuOrange,
                        palette::Ink, 1.2 * s, TextAlign::Centre);
    // The night layer covers x to x + 300 from the office roof down, which takes in both halls,
    // their teeth and the office. The chimney, plume and sign stay undimmed, and the sign's text
    // turns a brighter amber instead.
    if (light == Daylight::Night) {
        canvas.Rectangle(x, baseY - oh, 300 * s, oh);
        canvas.Fill(palette::NightBlue.WithAlpha(0.3));
    }
}

void River(Canvas& canvas, double x, double y, double w, double h, Daylight light, Random& rng) {
    const Colour deep =
        light == Daylight::Night ? Colour::Rgb(16, 28, 60) : Colour::Rgb(60, 112, 150);
    const Colour shallow =
        light == Daylight::Night ? Colour::Rgb(40, 56, 96) : Colour::Rgb(130, 180, 210);
    canvas.Rectangle(x, y, w, h);
    canvas.FillLinear(0, y, 0, y + h, {{0, shallow}, {1, deep}});
    const int ripples = static_cast<int>(w * h / 500);
    for (int i = 0; i < ripples; ++i) {
        const double rx = x + rng.Uniform() * w, ry = y + rng.Uniform() * h;
        const double len = rng.Uniform(6, 22) * (0.5 + (ry - y) / h);
        cairo_move_to(canvas.Context(), rx, ry);
        cairo_line_to(canvas.Context(), rx + len, ry);
        canvas.Stroke(palette::White.WithAlpha(rng.Uniform(0.15, 0.45)), 1.2);
    }
}

// Draws a car facing right, with the headlamp at the right end and the tail lamp at the left, and
// its wheels resting on baseY. With length 100: height 36, wheel radius 10, body top 22.32 and
// sill 9 above baseY, and the cabin roof at 36.
void Car(Canvas& canvas, double x, double baseY, double length, const Colour& paint,
         bool lightsOn) {
    const double l = length, h = length * 0.36, wheelR = length * 0.1;
    const double bodyTop = baseY - h * 0.62, sill = baseY - wheelR * 0.9;
    const double lineW = std::max(1.2, l * 0.012);
    cairo_t* cr = canvas.Context();
    // cabin
    cairo_move_to(cr, x + l * 0.22, bodyTop);
    cairo_line_to(cr, x + l * 0.32, baseY - h);
    cairo_line_to(cr, x + l * 0.66, baseY - h);
    cairo_line_to(cr, x + l * 0.78, bodyTop);
    cairo_close_path(cr);
    canvas.FillAndOutline(paint.Lighter(0.05), Outline, lineW);
    // The top corners of the side windows are clamped into the cabin roof's span, 0.335 to 0.65.
    // The front pane's front edge and the rear pane's back edge therefore slant with the pillars.
    for (const auto& [from, to] : {std::pair{0.26, 0.47}, std::pair{0.5, 0.72}}) {
        canvas.Polygon({x + l * from, bodyTop - 1, x + l * std::max(from, 0.335),
                        baseY - h + h * 0.1, x + l * std::min(to, 0.65), baseY - h + h * 0.1,
                        x + l * to, bodyTop - 1});
        canvas.FillLinear(0, baseY - h, 0, bodyTop,
                          {{0, palette::SkyBlue.Lighter(0.3)}, {1, palette::Slate}}, true);
        canvas.Stroke(Outline, lineW * 0.8);
    }
    // body
    canvas.RoundedRectangle(x, bodyTop, l, sill - bodyTop, h * 0.12);
    canvas.FillLinear(0, bodyTop, 0, sill, {{0, paint.Lighter(0.2)}, {1, paint.Darker(0.25)}},
                      true);
    canvas.Stroke(Outline, lineW);
    cairo_move_to(cr, x + l * 0.03, bodyTop + (sill - bodyTop) * 0.35);
    cairo_line_to(cr, x + l * 0.97, bodyTop + (sill - bodyTop) * 0.35);
    canvas.Stroke(palette::White.WithAlpha(0.35), lineW);
    // bumpers, lamps, door line
    canvas.Rectangle(x - l * 0.015, sill - h * 0.12, l * 0.06, h * 0.1);
    canvas.Rectangle(x + l * 0.955, sill - h * 0.12, l * 0.06, h * 0.1);
    canvas.Fill(Colour::Rgb(200, 204, 210));
    canvas.Rectangle(x + l * 0.965, bodyTop + h * 0.06, l * 0.035, h * 0.1);
    canvas.Fill(lightsOn ? Colour::Rgb(255, 240, 170) : palette::Cream);
    canvas.Rectangle(x, bodyTop + h * 0.06, l * 0.03, h * 0.1);
    canvas.Fill(palette::BrickRed.Lighter(0.2));
    cairo_move_to(cr, x + l * 0.49, bodyTop + 1);
    cairo_line_to(cr, x + l * 0.49, sill - 2);
    canvas.Stroke(Outline, lineW * 0.6);
    // The beam is a triangle that fans from the front to 0.6 length ahead, fading from 60% alpha
    // to none, with no outline.
    if (lightsOn) {
        canvas.Polygon({x + l, bodyTop + h * 0.11, x + l * 1.6, bodyTop - h * 0.1, x + l * 1.6,
                        baseY + h * 0.1});
        canvas.FillLinear(x + l, 0, x + l * 1.6, 0,
                          {{0, Colour::Rgb(255, 240, 170).WithAlpha(0.6)},
                           {1, Colour::Rgb(255, 240, 170).WithAlpha(0)}});
    }
    // wheels
    for (const double at : {0.2, 0.8}) {
        // Wheels at 20% and 80% of the length touch baseY, and the hub's highlight is offset
        // up-left.
        canvas.Ellipse(x + l * at, baseY - wheelR, wheelR, wheelR);
        canvas.FillAndOutline(palette::Ink.Lighter(0.1), Outline, lineW);
        canvas.Ellipse(x + l * at, baseY - wheelR, wheelR * 0.55, wheelR * 0.55);
        canvas.FillRadial(x + l * at - wheelR * 0.2, baseY - wheelR * 1.2, 0, wheelR * 0.6,
                          {{0, palette::White}, {1, Colour::Rgb(150, 156, 164)}}, true);
        canvas.Stroke(Outline, lineW * 0.6);
    }
}

// Darkens a band from x 0 to width: clear at the top, 72% ink at 35% of the band and 90% at the
// bottom, so text over its lower part reads against any scenery.
void TextShade(Canvas& canvas, double top, double bottom, double width) {
    canvas.Rectangle(0, top, width, bottom - top);
    canvas.FillLinear(0, top, 0, bottom,
                      {{0, palette::Ink.WithAlpha(0)},
                       {0.35, palette::Ink.WithAlpha(0.72)},
                       {1, palette::Ink.WithAlpha(0.9)}});
}

} // namespace datagen::scenery
