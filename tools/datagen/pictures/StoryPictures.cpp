// The story pages: intro1..4 (the arrival in Kestrany, the newspaper advert, the journey, the
// car keys) and outro1..2 (the triumph, the director's office).
//
// Each is a 1024 x 512 sprite at (0, -32) on the 640 x 480 screen, so a page shows the
// picture's top-left 640 x 480; the story text is printed over the bottom 100 rows, which are
// shaded so the white text reads.
#include <cmath>

#include "pictures/Emblems.h"
#include "pictures/PictureGroups.h"
#include "pictures/TownScenery.h"

namespace datagen {

namespace {

using scenery::Daylight;

// Every page is painted on the full 1024 x 512 canvas; ScreenWidth bounds the confetti's x range,
// and TextTop is the row from which Finish shades down to the bottom edge and above which the
// confetti stays.
constexpr int PictureWidth = 1024, PictureHeight = 512;
constexpr double ScreenWidth = 640, TextTop = 372, ScreenBottom = 480;

const Colour Ink = palette::Ink;

// Closes every page in the same order: shade the text band from TextTop to the bottom across the
// full width, then add grain so the shaded band is grained too, then save as a 24-bit BMP. The
// grain draws from the shared random stream, so it depends on every draw made before it.
void Finish(PictureOutput& out, Canvas& canvas, const char* file) {
    scenery::TextShade(canvas, TextTop, PictureHeight, PictureWidth);
    canvas.AddGrain(out.Rng(), 0.03);
    out.Save(file, canvas, BmpLayout::Rgb24);
}

// --- intro 1: the road sign at the edge of town ----------------------------------------------

void TownSign(Canvas& canvas, double x, double y) {
    // Each post is a 9-wide ink line with a 5-wide grey line over the same span, leaving a 2-pixel
    // ink edge on each side; posts are drawn before the board so the board hides their tops
    // between y + 60 and y + 80.
    cairo_t* cr = canvas.Context();
    for (const double px : {x + 20, x + 200}) {
        cairo_move_to(cr, px, y + 60);
        cairo_line_to(cr, px, y + 190);
        canvas.Stroke(Ink, 9);
        cairo_move_to(cr, px, y + 60);
        cairo_line_to(cr, px, y + 190);
        canvas.Stroke(Colour::Rgb(150, 156, 164), 5);
    }
    // The board spans x - 10 to x + 230 and its inner blue rule x - 3 to x + 223, both centred on
    // x + 110, where the lettering is centred too.
    canvas.RoundedRectangle(x - 10, y, 240, 80, 8);
    canvas.FillAndOutline(palette::White, Ink, 4);
    canvas.RoundedRectangle(x - 3, y + 7, 226, 66, 5);
    canvas.Stroke(Colour::Rgb(30, 60, 150), 4);
    canvas.SetFont(Typeface::CondensedBold, 44);
    canvas.Text("KESTRANY", x + 110, y + 56, Colour::Rgb(30, 60, 150), TextAlign::Centre);
}

// Paints back to front: sky, far hills, the town on baseline 300, nearer hills from 310 over the
// house bases, then road, dashes, trees, sign and car. Every random draw comes from the shared
// stream, so changing a count or the order shifts everything drawn after it.
void Arrival(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(PictureWidth, PictureHeight);
    scenery::Sky(canvas, 0, 0, PictureWidth, PictureHeight, Daylight::Day, rng);
    scenery::Hills(canvas, 0, PictureWidth, 200, PictureHeight, 26, Colour::Rgb(128, 160, 140),
                   rng);
    // the town in the valley
    scenery::Church(canvas, 120, 300, 0.7);
    // Houses start at x = 190, 248, 306 and 364: four 54-wide houses with 4-pixel gaps, each wall
    // a random mix between sand and cream.
    for (double x = 190; x < 420; x += 58)
        scenery::SpaHouse(canvas, x, 300, 54, rng.Uniform(70, 95),
                          Colour::Rgb(236, 206, 150).Mix(palette::Cream, rng.Uniform()),
                          palette::BrickRed, rng);
    scenery::Factory(canvas, 430, 300, 0.6, rng);
    scenery::Hills(canvas, 0, PictureWidth, 310, PictureHeight, 18, palette::HerbalGreen, rng);
    // the road into town, from the bottom edge to the valley
    canvas.Polygon({180, PictureHeight, 470, PictureHeight, 340, 318, 318, 318});
    canvas.FillLinear(0, 318, 0, PictureHeight, {{0, palette::LightAsphalt}, {1, palette::Asphalt}},
                      true);
    canvas.Stroke(Ink, 2);
    for (int i = 0; i < 6; ++i) {
        const double t0 = i / 6.0, t1 = t0 + 0.06;
        // at() maps t in 0..1 to rows 318..512 quadratically, so the dashes crowd toward the
        // horizon: the first covers t 0.05..0.11, rows about 318.5..320.4, the last t 0.88..0.94,
        // rows about 469..491. Width grows from 1 at row 318 by 6 per 190 rows, to about 6.5 at
        // row 491, and the centre drifts left 0.02 per row, following the road's centreline from
        // 329 at row 318 to 325 at the bottom.
        const auto at = [](double t) { return 318 + (PictureHeight - 318) * t * t; };
        const double y0 = at(t0 + 0.05), y1 = at(t1 + 0.05);
        const double w0 = 1 + 6 * (y0 - 318) / 190, w1 = 1 + 6 * (y1 - 318) / 190;
        canvas.Polygon({329 - w0 / 2 - (y0 - 318) * 0.02, y0, 329 + w0 / 2 - (y0 - 318) * 0.02, y0,
                        329 + w1 / 2 - (y1 - 318) * 0.02, y1, 329 - w1 / 2 - (y1 - 318) * 0.02,
                        y1});
        canvas.Fill(palette::Cream);
    }
    // Of the candidate positions 20, 130, 240, 350, 460 and 570 only 20, 130 and 570 pass the
    // test, leaving the road clear; random draws are made only for the kept trees.
    for (double x = 20; x < 640; x += 110)
        if (x < 160 || x > 480)
            scenery::Tree(canvas, x, 380 + rng.Uniform(0, 20), rng.Uniform(80, 110),
                          palette::HerbalGreen.Mix(palette::DeepGreen, rng.Uniform()));
    // The sign's board reaches x = 630, just inside the 640 visible columns.
    TownSign(canvas, 400, 150);
    scenery::Car(canvas, 250, 440, 150, Colour::Rgb(232, 150, 40));
    Finish(out, canvas, "bitmaps/intro1.bmp");
}

// --- intro 2: the newspaper advert ------------------------------------------------------------

void Newspaper(Canvas& canvas, Random& rng) {
    // The whole page is built in a frame moved to (330, 200) and turned by -0.06 rad, so the
    // coordinates below are page-relative; the save/restore pair keeps this transform from
    // reaching the ring and the rest of the scene.
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, 330, 200);
    cairo_rotate(cr, -0.06);
    // The first rectangle, offset by (4, 6) and filled with translucent ink, is the page's shadow;
    // the page itself is drawn over it.
    canvas.Rectangle(-236, -176, 470, 360);
    canvas.Fill(Ink.WithAlpha(0.35));
    canvas.Rectangle(-240, -182, 470, 360);
    canvas.FillLinear(-240, 0, 230, 0,
                      {{0, Colour::Rgb(244, 238, 222)}, {1, Colour::Rgb(226, 218, 198)}}, true);
    canvas.Stroke(Ink, 2.5);
    canvas.SetFont(Typeface::SerifBold, 34);
    canvas.Text("Kestransk\u00fd kur\u00fdr", -5, -140, Ink, TextAlign::Centre);
    cairo_move_to(cr, -225, -128);
    cairo_line_to(cr, 215, -128);
    cairo_move_to(cr, -225, -122);
    cairo_line_to(cr, 215, -122);
    canvas.Stroke(Ink, 1.5);
    // columns of body text as grey lines
    for (int col = 0; col < 2; ++col)
        for (int line = 0; line < 20; ++line) {
            // Two columns of 20 bars at 13.5-row spacing run from y = -106 to 150.5; the second
            // column starts at x = -100 and is at most 120 long, so it ends by x = 20, short of
            // the advert box at x = 30.
            const double y = -106 + line * 13.5;
            const double len = rng.Uniform(80, 120);
            canvas.Rectangle(-225 + col * 125, y, len, 4);
            canvas.Fill(Ink.WithAlpha(0.35));
        }
    canvas.SetFont(Typeface::SerifBold, 15);
    canvas.Text("L\u00e1ze\u0148sk\u00e1 sez\u00f3na zah\u00e1jena", -225, -108, Ink);
    // the advert, boxed and highlighted
    canvas.Rectangle(30, -112, 186, 272);
    canvas.FillAndOutline(palette::Cream.Lighter(0.4), Ink, 3);
    canvas.Rectangle(36, -106, 174, 260);
    canvas.Stroke(palette::HudOrange, 2);
    canvas.SetFont(Typeface::CondensedBold, 30);
    canvas.Text("HLED\u00c1 SE", 123, -72, palette::BrickRed, TextAlign::Centre);
    canvas.Text("\u0158IDI\u010c!", 123, -40, palette::BrickRed, TextAlign::Centre);
    canvas.SetFont(Typeface::CondensedBold, 16);
    canvas.Text("DRIVER WANTED", 123, -18, Ink, TextAlign::Centre);
    scenery::Car(canvas, 66, 48, 112, Colour::Rgb(70, 130, 200));
    canvas.SetFont(Typeface::Condensed, 13);
    canvas.Text("Likérka Velmirka, Kestrany", 123, 74, Ink, TextAlign::Centre);
    canvas.Text("tel. 0421 / 28 01", 123, 92, Ink, TextAlign::Centre);
    emblems::VelmirkaBottle(canvas, 123, 148, 44);
    // The page transform is dropped before the ring, which is placed in scene coordinates near
    // where the advert's centre lands after the page's turn, about (454, 217).
    cairo_restore(cr);
    // a red pen ring round the advert
    cairo_save(cr);
    cairo_translate(cr, 448, 202);
    cairo_rotate(cr, -0.1);
    // Scaling y by 1.45 stretches the radius-108 circle into a 108 x 157 ellipse tilted by -0.1
    // rad. The arc sweeps from 0.3 to 2π + 0.1, stopping 0.2 rad short of a full turn so the ring
    // stays open; new_sub_path keeps it from joining any current point.
    cairo_scale(cr, 1.0, 1.45);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 108, 0.3, 2 * M_PI + 0.1);
    // Restoring before stroking makes cairo apply the 4-wide pen in untransformed space, so the
    // ring's line keeps an even width instead of being stretched by the 1.45 scale.
    cairo_restore(cr);
    canvas.Stroke(Colour::Rgb(214, 30, 40).WithAlpha(0.85), 4);
}

void CoffeeCup(Canvas& canvas, double x, double y) {
    // Built as stacked ellipses: a shadow offset by (6, 8), the 58 x 50 saucer, the 40 x 34 cup,
    // the 32 x 27 coffee with an off-centre radial highlight and a cream glint; the handle is
    // drawn last so it overlaps the cup's right rim.
    canvas.Ellipse(x + 6, y + 8, 58, 50);
    canvas.Fill(Ink.WithAlpha(0.3));
    canvas.Ellipse(x, y, 58, 50);
    canvas.FillAndOutline(palette::Cream.Lighter(0.5), Ink, 3);
    canvas.Ellipse(x, y, 40, 34);
    canvas.FillAndOutline(palette::White, Ink, 2.5);
    canvas.Ellipse(x, y, 32, 27);
    canvas.FillRadial(x - 6, y - 6, 2, 34,
                      {{0, Colour::Rgb(150, 96, 56)}, {1, Colour::Rgb(70, 40, 22)}}, true);
    canvas.Stroke(Ink, 2);
    canvas.Ellipse(x - 8, y - 7, 9, 5);
    canvas.Fill(palette::Cream.WithAlpha(0.5));
    canvas.RoundedRectangle(x + 36, y - 9, 26, 18, 8);
    canvas.FillAndOutline(palette::White, Ink, 3);
}

void Newspaper(PictureOutput& out) {
    Canvas canvas(PictureWidth, PictureHeight);
    // a wooden kitchen table
    canvas.Rectangle(0, 0, PictureWidth, PictureHeight);
    canvas.FillLinear(0, 0, PictureWidth, PictureHeight,
                      {{0, Colour::Rgb(176, 118, 70)}, {1, Colour::Rgb(120, 74, 40)}});
    cairo_t* cr = canvas.Context();
    for (double y = 0; y < PictureHeight; y += 64) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, PictureWidth, y);
        canvas.Stroke(Ink.WithAlpha(0.45), 2);
        for (int grain = 0; grain < 6; ++grain) {
            const double gy = y + 8 + grain * 9 + out.Rng().Uniform(-2, 2);
            cairo_move_to(cr, 0, gy);
            for (double x = 0; x <= PictureWidth; x += 64)
                cairo_line_to(cr, x, gy + std::sin(x / 90 + grain) * 2.5);
            canvas.Stroke(Colour::Rgb(90, 52, 26).WithAlpha(0.25), 1.2);
        }
    }
    // The paper goes down before the cup and croissant, so those sit over any part of it they
    // overlap.
    Newspaper(canvas, out.Rng());
    CoffeeCup(canvas, 585, 330);
    // a croissant on a napkin
    canvas.Polygon({20, 300, 120, 280, 140, 380, 40, 400});
    canvas.FillAndOutline(palette::White, Ink, 2);
    for (int i = 0; i < 5; ++i) {
        // Five segments arch over x = 50..106: cy is 345 at both ends and 331 in the middle (i =
        // 2), and sizes shrink with distance from the middle, from 13 x 17 to 8 x 11; drawing left
        // to right makes each overlap the one before.
        const double cx = 50 + i * 14, cy = 345 - std::sin(i / 4.0 * M_PI) * 14;
        canvas.Ellipse(cx, cy, 13 - std::abs(i - 2) * 2.5, 17 - std::abs(i - 2) * 3);
        canvas.FillRadial(cx - 3, cy - 5, 0, 16,
                          {{0, Colour::Rgb(250, 200, 110)}, {1, Colour::Rgb(196, 120, 40)}}, true);
        canvas.Stroke(Ink, 2);
    }
    Finish(out, canvas, "bitmaps/intro2.bmp");
}

// --- intro 3: the journey ---------------------------------------------------------------------

void Viaduct(Canvas& canvas, double x, double y, double w) {
    // A 12-tall deck, then one closed outline per 50-pixel bay: the pier edges run from under the
    // deck to y + 90 and are joined by a radius-17 arc between x + 8 and x + 42. Bays start at x
    // and every 50 while short of x + w - 1, so (-10, 420) gives nine bays.
    cairo_t* cr = canvas.Context();
    canvas.Rectangle(x, y, w, 12);
    canvas.FillAndOutline(palette::Cream.Darker(0.3), Ink, 2);
    for (double ax = x; ax < x + w - 1; ax += 50) {
        cairo_move_to(cr, ax, y + 12);
        cairo_line_to(cr, ax, y + 90);
        cairo_line_to(cr, ax + 8, y + 90);
        cairo_arc_negative(cr, ax + 25, y + 38, 17, M_PI, 0);
        cairo_line_to(cr, ax + 42, y + 90);
        cairo_line_to(cr, ax + 50, y + 90);
        cairo_line_to(cr, ax + 50, y + 12);
        cairo_close_path(cr);
        canvas.FillAndOutline(palette::Cream.Darker(0.35), Ink, 1.8);
    }
}

void Train(Canvas& canvas, double x, double y) {
    const Colour cars[] = {palette::BrickRed, palette::Cream.Darker(0.1),
                           palette::Cream.Darker(0.1)};
    // Cars are 74 wide at a 78 pitch, leaving 4-pixel couplings; the first has rounder corners, a
    // red body and cream stripe, the others the reverse. Bodies end 4 above y and the radius-5
    // wheels, centred 3 above y, reach 2 below it, onto the deck when y is the deck's top.
    for (int i = 0; i < 3; ++i) {
        const double cx = x + i * 78;
        canvas.RoundedRectangle(cx, y - 34, 74, 30, i == 0 ? 10 : 4);
        canvas.FillAndOutline(cars[i], Ink, 2);
        canvas.Rectangle(cx, y - 16, 74, 5);
        canvas.Fill(i == 0 ? palette::Cream : palette::BrickRed);
        for (int w = 0; w < 4; ++w) {
            canvas.Rectangle(cx + 8 + w * 16, y - 29, 10, 9);
            canvas.FillAndOutline(Colour::Rgb(255, 214, 130), Ink, 1.2);
        }
        for (const double wx : {cx + 14, cx + 60}) {
            canvas.Ellipse(wx, y - 3, 5, 5);
            canvas.FillAndOutline(palette::Asphalt, Ink, 1.5);
        }
    }
}

void Journey(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(PictureWidth, PictureHeight);
    scenery::Sky(canvas, 0, 0, PictureWidth, PictureHeight, Daylight::Dusk, rng);
    // a low sun behind the far hills
    canvas.Ellipse(470, 230, 46, 46);
    // The sun, then a canvas-wide glow fading to zero alpha between radii 40 and 260, both drawn
    // before the hills so the far range covers the sun's lower edge.
    canvas.FillRadial(470, 230, 10, 46,
                      {{0, Colour::Rgb(255, 246, 200)}, {1, Colour::Rgb(255, 180, 80)}});
    canvas.Rectangle(0, 0, PictureWidth, PictureHeight);
    canvas.FillRadial(470, 230, 40, 260,
                      {{0, Colour::Rgb(255, 200, 120).WithAlpha(0.35)},
                       {1, Colour::Rgb(255, 200, 120).WithAlpha(0)}});
    scenery::Hills(canvas, 0, PictureWidth, 250, PictureHeight, 24, Colour::Rgb(110, 100, 120),
                   rng);
    scenery::Hills(canvas, 0, PictureWidth, 290, PictureHeight, 30, Colour::Rgb(90, 120, 80), rng);
    Viaduct(canvas, -10, 250, 420);
    Train(canvas, 70, 250);
    scenery::Hills(canvas, 0, PictureWidth, 350, PictureHeight, 20,
                   palette::HerbalGreen.Darker(0.2), rng);
    // a winding country road with a little car on it
    cairo_t* cr = canvas.Context();
    // The same two-curve path is built three times: a 40-wide ink stroke, a 34-wide asphalt stroke
    // leaving a 3-pixel edge on each side, and a dashed 2-wide cream centre line. It starts at x =
    // 660, outside the 640 visible columns, so the road enters from beyond the edge.
    cairo_move_to(cr, 660, 346);
    cairo_curve_to(cr, 420, 350, 560, 400, 300, 420);
    cairo_curve_to(cr, 150, 432, 80, 460, 40, PictureHeight);
    canvas.Stroke(Ink, 40);
    cairo_move_to(cr, 660, 346);
    cairo_curve_to(cr, 420, 350, 560, 400, 300, 420);
    cairo_curve_to(cr, 150, 432, 80, 460, 40, PictureHeight);
    canvas.Stroke(palette::Asphalt, 34);
    const double dashes[] = {12, 14};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 660, 346);
    cairo_curve_to(cr, 420, 350, 560, 400, 300, 420);
    cairo_curve_to(cr, 150, 432, 80, 460, 40, PictureHeight);
    canvas.Stroke(palette::Cream, 2);
    // Clearing the dash pattern keeps everything drawn afterwards on this context from coming out
    // dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    scenery::Car(canvas, 430, 362, 90, Colour::Rgb(232, 150, 40), true);
    // Trees stand at x = 580, 610 and 640.
    for (double x = 580; x < 660; x += 30)
        scenery::Tree(canvas, x, 330, 50, palette::DeepGreen, true);
    Finish(out, canvas, "bitmaps/intro3.bmp");
}

// --- intro 4: the car keys ----------------------------------------------------------------------

void Key(Canvas& canvas, double x, double y, double angle) {
    // Drawn in a frame moved to (x, y) and turned by angle; the blade runs from x 30 to its tip at
    // 160 with teeth between 100 and 130 reaching y = 13, and the head, drawn after it over x
    // -30..34, covers the blade's base.
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // blade with its teeth
    canvas.Polygon(
        {30, -7, 150, -7, 160, 0, 150, 7, 130, 7, 126, 13, 118, 7, 108, 13, 100, 7, 30, 7});
    canvas.FillLinear(0, -7, 0, 13, {{0, palette::White}, {1, Colour::Rgb(150, 156, 164)}}, true);
    canvas.Stroke(Ink, 2.5);
    cairo_move_to(cr, 40, 0);
    cairo_line_to(cr, 148, 0);
    canvas.Stroke(Colour::Rgb(120, 126, 134), 1.5);
    // the black head with the maker's orange badge
    canvas.RoundedRectangle(-30, -26, 64, 52, 20);
    canvas.FillLinear(0, -26, 0, 26, {{0, Colour::Rgb(70, 70, 76)}, {1, Colour::Rgb(20, 20, 24)}},
                      true);
    canvas.Stroke(Ink, 3);
    canvas.Ellipse(6, 0, 11, 11);
    canvas.FillAndOutline(palette::HudOrange, Ink, 2);
    canvas.SetFont(Typeface::CondensedBold, 14);
    canvas.Text("K", 6, 5, Ink, TextAlign::Centre);
    canvas.Ellipse(-18, 0, 6, 6);
    canvas.FillAndOutline(palette::Ink, Colour::Rgb(120, 120, 130), 2);
    cairo_restore(cr);
}

// The sky is painted only down to row 300, the desk's top; the houses, a street band over rows
// 250..310 and the car fill the view, and the window frame is painted over them.
void CarKeys(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(PictureWidth, PictureHeight);
    // a window onto the street with the car outside, over a desk
    scenery::Sky(canvas, 0, 0, PictureWidth, 300, Daylight::Day, rng);
    scenery::SpaHouse(canvas, 40, 250, 160, 200, Colour::Rgb(236, 206, 150), palette::BrickRed,
                      rng);
    scenery::SpaHouse(canvas, 380, 250, 180, 210, Colour::Rgb(176, 204, 170), palette::Slate, rng);
    canvas.Rectangle(0, 250, PictureWidth, 60);
    canvas.Fill(palette::Asphalt);
    scenery::Car(canvas, 170, 290, 280, Colour::Rgb(232, 150, 40));
    // the window frame
    cairo_t* cr = canvas.Context();
    // Both rectangles go into one path and the even-odd rule leaves the inner 592 x 260 opening
    // unfilled, giving a frame 24 wide left and right within the visible 640 columns and 20 high
    // top and bottom. The rule returns to winding so later fills are unaffected.
    canvas.Rectangle(0, 0, PictureWidth, 300);
    canvas.Rectangle(24, 20, 592, 260);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.FillLinear(0, 0, 0, 300, {{0, palette::Cream}, {1, palette::Cream.Darker(0.2)}}, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    canvas.Stroke(Ink, 3);
    // The mullion covers x 314..326, centred on column 320, the middle of the visible width.
    canvas.Rectangle(314, 20, 12, 260);
    canvas.FillAndOutline(palette::Cream, Ink, 2.5);
    // the desk
    canvas.Rectangle(0, 300, PictureWidth, PictureHeight - 300);
    canvas.FillLinear(0, 300, 0, PictureHeight,
                      {{0, Colour::Rgb(150, 96, 56)}, {1, Colour::Rgb(90, 54, 30)}});
    cairo_move_to(cr, 0, 300);
    cairo_line_to(cr, PictureWidth, 300);
    canvas.Stroke(Ink, 3);
    // the keys on their ring with a Velmirka tag
    canvas.Ellipse(330, 352, 26, 16);
    // The ring is stroked twice on the same ellipse, 6-wide ink then 3-wide silver, for an
    // outlined wire.
    canvas.Stroke(Ink, 6);
    canvas.Ellipse(330, 352, 26, 16);
    canvas.Stroke(Colour::Rgb(220, 224, 230), 3);
    Key(canvas, 350, 360, 0.18);
    cairo_save(cr);
    // The tag gets its own frame turned by 0.5 rad; its rectangle runs from x = -90 to 0, so it
    // extends to one side of (300, 350), with its text centred at -45.
    cairo_translate(cr, 300, 350);
    cairo_rotate(cr, 0.5);
    canvas.RoundedRectangle(-90, -22, 90, 44, 10);
    canvas.FillAndOutline(palette::DeepGreen.Lighter(0.1), Ink, 3);
    canvas.SetFont(Typeface::CondensedBoldOblique, 20);
    canvas.Text("VELMIRKA", -45, 7, palette::MenuOrange, TextAlign::Centre);
    cairo_restore(cr);
    Finish(out, canvas, "bitmaps/intro4.bmp");
}

// --- outro 1: the triumph -----------------------------------------------------------------------

void Firework(Canvas& canvas, double x, double y, double r, const Colour& colour, Random& rng) {
    cairo_t* cr = canvas.Context();
    // A glow of radius 1.2 r fading to zero alpha, then 24 rays evenly spaced but each jittered by
    // up to 0.05 rad and given 75% to 100% of r; a ray runs from 30% of its length to its tip,
    // where a white spark sits. Each ray takes two random draws, 48 per firework.
    canvas.Ellipse(x, y, r * 1.2, r * 1.2);
    canvas.FillRadial(x, y, 0, r * 1.2, {{0, colour.WithAlpha(0.35)}, {1, colour.WithAlpha(0)}});
    const int rays = 24;
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * M_PI / rays + rng.Uniform(-0.05, 0.05);
        const double len = r * rng.Uniform(0.75, 1.0);
        cairo_move_to(cr, x + std::cos(a) * len * 0.3, y + std::sin(a) * len * 0.3);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        canvas.Stroke(colour.Lighter(0.3), 2.2);
        canvas.Ellipse(x + std::cos(a) * len, y + std::sin(a) * len, 2.4, 2.4);
        canvas.Fill(palette::White);
    }
}

void Triumph(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(PictureWidth, PictureHeight);
    scenery::Sky(canvas, 0, 0, PictureWidth, PictureHeight, Daylight::Night, rng);
    // Fireworks are painted straight onto the sky, before hills and town, so any part reaching low
    // falls behind the skyline.
    Firework(canvas, 150, 90, 70, palette::MenuOrange, rng);
    Firework(canvas, 330, 60, 56, palette::HerbalGreen.Lighter(0.3), rng);
    Firework(canvas, 520, 110, 80, Colour::Rgb(240, 80, 120), rng);
    Firework(canvas, 420, 180, 40, palette::SkyBlue, rng);
    scenery::Hills(canvas, 0, PictureWidth, 250, PictureHeight, 20, Colour::Rgb(30, 40, 70), rng);
    scenery::Church(canvas, 30, 340, 0.9);
    // Houses at x = 120, 182 and 244, ending before the factory at 300.
    for (double x = 120; x < 300; x += 62)
        scenery::SpaHouse(canvas, x, 340, 58, rng.Uniform(100, 130), Colour::Rgb(220, 190, 150),
                          palette::BrickRed, rng, Daylight::Night);
    scenery::Factory(canvas, 300, 340, 0.85, rng, Daylight::Night);
    canvas.Rectangle(0, 340, PictureWidth, PictureHeight - 340);
    canvas.FillLinear(0, 340, 0, PictureHeight, {{0, palette::Asphalt.Darker(0.3)}, {1, Ink}});
    scenery::Car(canvas, 240, 396, 170, Colour::Rgb(232, 150, 40), true);
    // confetti over the whole scene
    const Colour confetti[] = {palette::MenuOrange, palette::HerbalGreen, palette::Cream,
                               Colour::Rgb(240, 80, 120), palette::SkyBlue};
    // 140 pieces of 6 x 3 confetti at random spots over x 0..640 and y 0..TextTop, so none land in
    // the shaded text band; a turn of 0..π covers every orientation of a rectangle, and colours
    // cycle through the five, 28 each. Each piece's save/restore keeps its translate and rotate
    // from piling onto the next.
    for (int i = 0; i < 140; ++i) {
        cairo_t* cr = canvas.Context();
        cairo_save(cr);
        cairo_translate(cr, rng.Uniform(0, ScreenWidth), rng.Uniform(0, TextTop));
        cairo_rotate(cr, rng.Uniform(0, M_PI));
        canvas.Rectangle(-3, -1.5, 6, 3);
        canvas.Fill(confetti[i % 5]);
        cairo_restore(cr);
    }
    Finish(out, canvas, "bitmaps/outro1.bmp");
}

// --- outro 2: the director's office -------------------------------------------------------------

void Office(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(PictureWidth, PictureHeight);
    cairo_t* cr = canvas.Context();
    // wood-panelled wall
    canvas.Rectangle(0, 0, PictureWidth, PictureHeight);
    // The wall gradient runs over rows 0..330 on a canvas-wide rectangle; the panel outlines every
    // 80 columns span rows 200..310, and the desk drawn later from row 300 hides their lower
    // edges.
    canvas.FillLinear(0, 0, 0, 330, {{0, Colour::Rgb(120, 70, 44)}, {1, Colour::Rgb(84, 46, 28)}});
    for (double x = 0; x < PictureWidth; x += 80) {
        canvas.Rectangle(x + 8, 200, 64, 110);
        canvas.Stroke(Ink.WithAlpha(0.4), 2);
    }
    // the big window onto the factory
    canvas.Rectangle(330, 30, 280, 180);
    canvas.Stroke(Ink, 3);
    cairo_save(cr);
    canvas.Rectangle(330, 30, 280, 180);
    // Clipping to the window opening keeps the sky, hills and factory from spilling onto the wall;
    // restoring drops the clip before the frame is drawn.
    cairo_clip(cr);
    scenery::Sky(canvas, 330, 30, 280, 180, Daylight::Day, rng);
    scenery::Hills(canvas, 330, 280, 150, 210, 10, palette::HerbalGreen, rng);
    scenery::Factory(canvas, 350, 210, 0.55, rng);
    cairo_restore(cr);
    canvas.Rectangle(330, 30, 280, 180);
    // The 10-wide cream stroke straddles the opening's edge, 5 each way; the mullion at x 466..474
    // is centred on 470, the window's middle, and the outer ink line at 324..616 lies just at the
    // cream frame's outer edge.
    canvas.Stroke(palette::Cream, 10);
    canvas.Rectangle(466, 30, 8, 180);
    canvas.Fill(palette::Cream);
    canvas.Rectangle(324, 24, 292, 192);
    canvas.Stroke(Ink, 2.5);
    // a shelf of Velmirka bottles and a framed certificate
    canvas.Rectangle(30, 150, 250, 10);
    canvas.FillAndOutline(Colour::Rgb(70, 40, 24), Ink, 2);
    // Six bottles at x = 52 to 252, step 40, stand on the shelf top at row 150, alternating
    // heights of 64 and 72.
    for (int i = 0; i < 6; ++i)
        emblems::VelmirkaBottle(canvas, 52 + i * 40, 150, 64 + (i % 2) * 8);
    canvas.Rectangle(80, 40, 140, 80);
    canvas.FillAndOutline(palette::Cream, Colour::Rgb(200, 160, 60), 6);
    canvas.SetFont(Typeface::SerifBold, 13);
    canvas.Text("ZAM\u011aSTNANEC", 150, 70, Ink, TextAlign::Centre);
    canvas.Text("ROKU", 150, 88, Ink, TextAlign::Centre);
    // The two leaves, at angles 0 and π, face each other under the certificate text.
    emblems::Leaf(canvas, 132, 104, 16, 0);
    emblems::Leaf(canvas, 168, 104, 16, M_PI);
    // the leather chair behind the desk
    canvas.RoundedRectangle(380, 170, 180, 180, 30);
    canvas.FillLinear(380, 0, 560, 0, {{0, Colour::Rgb(130, 30, 30)}, {1, Colour::Rgb(70, 14, 18)}},
                      true);
    canvas.Stroke(Ink, 3);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            canvas.Ellipse(420 + col * 50, 205 + row * 40, 3, 3);
            canvas.Fill(Ink.WithAlpha(0.6));
        }
    // the desk with its name plate, lamp and papers
    canvas.Rectangle(0, 300, PictureWidth, PictureHeight - 300);
    canvas.FillLinear(0, 300, 0, PictureHeight,
                      {{0, Colour::Rgb(110, 60, 30)}, {1, Colour::Rgb(60, 30, 14)}});
    cairo_move_to(cr, 0, 300);
    cairo_line_to(cr, PictureWidth, 300);
    canvas.Stroke(Ink, 3);
    canvas.Rectangle(0, 300, PictureWidth, 8);
    canvas.Fill(palette::White.WithAlpha(0.12));
    // The name plate widens from 170 at its top to 194 at the bottom; the title is centred on x =
    // 335, the plate's middle.
    canvas.Polygon({250, 318, 420, 318, 432, 356, 238, 356});
    canvas.FillLinear(0, 318, 0, 356,
                      {{0, Colour::Rgb(240, 200, 90)}, {1, Colour::Rgb(180, 130, 30)}}, true);
    canvas.Stroke(Ink, 2.5);
    canvas.SetFont(Typeface::CondensedBold, 22);
    canvas.Text("\u0158EDITEL", 335, 345, Ink, TextAlign::Centre);
    // green banker's lamp
    canvas.Rectangle(555, 280, 8, 40);
    canvas.FillAndOutline(Colour::Rgb(200, 160, 60), Ink, 2);
    canvas.Ellipse(559, 322, 26, 6);
    canvas.FillAndOutline(Colour::Rgb(200, 160, 60), Ink, 2);
    // The shade is a curve closed back to its start, giving a flat base on row 282; the light cone
    // below it widens from 94 to 162 and stops at row 372, TextTop.
    cairo_move_to(cr, 510, 282);
    cairo_curve_to(cr, 520, 258, 598, 258, 608, 282);
    cairo_close_path(cr);
    canvas.FillLinear(0, 258, 0, 282,
                      {{0, palette::HerbalGreen.Lighter(0.2)}, {1, palette::DeepGreen}}, true);
    canvas.Stroke(Ink, 2.5);
    canvas.Polygon({512, 283, 606, 283, 640, 372, 478, 372});
    canvas.Fill(Colour::Rgb(255, 230, 150).WithAlpha(0.18));
    // Three sheets stacked 8 right and 4 up each time, turning from -0.15 to 0.05 rad, each in its
    // own saved frame.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 90 + i * 8, 330 - i * 4);
        cairo_rotate(cr, -0.15 + i * 0.1);
        canvas.Rectangle(-50, -30, 100, 64);
        canvas.FillAndOutline(palette::White, Ink, 2);
        cairo_restore(cr);
    }
    Finish(out, canvas, "bitmaps/outro2.bmp");
}

} // namespace

// All pages draw from the one random stream in this order, so reordering them or changing any
// page's draw count changes the randomness of every page after it.
void PaintStoryPictures(PictureOutput& out) {
    Arrival(out);
    Newspaper(out);
    Journey(out);
    CarKeys(out);
    Triumph(out);
    Office(out);
}

} // namespace datagen
