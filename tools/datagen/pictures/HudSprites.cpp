// The head-up display's icons and the sprites drawn in the world: the six status symbols, the
// target locator arrow, the minimap frame, the map markers, the glow the game tints for lamps,
// shadows, skid marks and blood, the headlight cone, the ground disc of targets, the
// minus-25 label and the hint icon.
#include <cmath>
#include <functional>

#include "pictures/Emblems.h"
#include "pictures/PictureGroups.h"

namespace datagen {

namespace {

const Colour Ink = palette::Ink;

// --- status symbols (32 x 32, drawn at 32 x 32 in the top right corner) ---------------------

void FuelSymbol(Canvas& c) {
    cairo_t* cr = c.Context();
    // a jerrycan in amber with its handle and spout
    c.RoundedRectangle(6, 8, 18, 21, 3);
    c.FillLinear(6, 0, 24, 0, {{0, Colour::Rgb(255, 196, 70)}, {1, palette::HudOrange.Darker(0.2)}},
                 true);
    c.Stroke(Ink, 2);
    c.RoundedRectangle(9, 3, 10, 5, 2);
    c.Stroke(Ink, 2);
    cairo_move_to(cr, 24, 11);
    cairo_line_to(cr, 29, 6);
    c.Stroke(Ink, 3);
    cairo_move_to(cr, 9, 13);
    cairo_line_to(cr, 21, 25);
    cairo_move_to(cr, 21, 13);
    cairo_line_to(cr, 9, 25);
    c.Stroke(palette::HudOrange.Darker(0.4), 1.8);
}

void DamageSymbol(Canvas& c) {
    cairo_t* cr = c.Context();
    // a spanner across the icon
    cairo_save(cr);
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, -M_PI / 4);
    c.RoundedRectangle(-3.2, -4, 6.4, 17, 3);
    c.FillAndOutline(Colour::Rgb(196, 204, 214), Ink, 2);
    c.Ellipse(0, -8, 7, 7);
    c.FillRadial(-2, -10, 0, 8, {{0, palette::White}, {1, Colour::Rgb(150, 160, 172)}}, true);
    c.Stroke(Ink, 2);
    c.Rectangle(-2.6, -16, 5.2, 8);
    c.Fill(palette::BrickRed.Lighter(0.1));
    cairo_move_to(cr, -2.6, -16);
    cairo_line_to(cr, -2.6, -9);
    cairo_line_to(cr, 2.6, -9);
    cairo_line_to(cr, 2.6, -16);
    c.Stroke(Ink, 1.8);
    cairo_restore(cr);
    // a red crack spark
    c.Polygon({22, 20, 30, 22, 25, 24, 29, 30, 21, 25});
    c.FillAndOutline(Colour::Rgb(240, 60, 30), Ink, 1.4);
}

void TimeSymbol(Canvas& c) {
    cairo_t* cr = c.Context();
    c.Rectangle(13, 2, 6, 4);
    c.FillAndOutline(palette::HudOrange, Ink, 1.6);
    c.Ellipse(16, 18, 12, 12);
    c.FillRadial(13, 14, 1, 13, {{0, palette::White}, {1, palette::Cream.Darker(0.15)}}, true);
    c.Stroke(Ink, 2.2);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 16 + std::cos(a) * 9.5, 18 + std::sin(a) * 9.5);
        cairo_line_to(cr, 16 + std::cos(a) * (i % 3 ? 8.5 : 7.5),
                      18 + std::sin(a) * (i % 3 ? 8.5 : 7.5));
    }
    c.Stroke(Ink, 1.2);
    // a quarter of the dial swept in amber
    cairo_move_to(cr, 16, 18);
    cairo_arc(cr, 16, 18, 7, -M_PI / 2, 0);
    cairo_close_path(cr);
    c.Fill(palette::MenuOrange.WithAlpha(0.6));
    cairo_move_to(cr, 16, 18);
    cairo_line_to(cr, 16, 11);
    cairo_move_to(cr, 16, 18);
    cairo_line_to(cr, 21, 18);
    c.Stroke(Ink, 2);
}

void TargetsSymbol(Canvas& c) {
    cairo_t* cr = c.Context();
    cairo_move_to(cr, 7, 30);
    cairo_line_to(cr, 7, 3);
    c.Stroke(Ink, 2.6);
    // a chequered flag with a wave
    cairo_save(cr);
    cairo_move_to(cr, 8, 4);
    cairo_curve_to(cr, 14, 1, 20, 8, 28, 4);
    cairo_line_to(cr, 28, 18);
    cairo_curve_to(cr, 20, 22, 14, 15, 8, 18);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    c.Fill(palette::White);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row + col) % 2) {
                c.Rectangle(8 + col * 4, 2 + row * 4.5 + std::sin(col) * 1.2, 4, 4.5);
                c.Fill(Ink);
            }
    cairo_restore(cr);
    cairo_move_to(cr, 8, 4);
    cairo_curve_to(cr, 14, 1, 20, 8, 28, 4);
    cairo_line_to(cr, 28, 18);
    cairo_curve_to(cr, 20, 22, 14, 15, 8, 18);
    c.Stroke(Ink, 1.8);
    c.Ellipse(7, 3, 2, 2);
    c.FillAndOutline(palette::MenuOrange, Ink, 1.2);
}

void LoadSymbol(Canvas& c) {
    cairo_t* cr = c.Context();
    // a cardboard box in three-quarter view
    const Colour card = Colour::Rgb(206, 150, 88);
    c.Polygon({4, 11, 16, 6, 28, 11, 16, 16});
    c.FillAndOutline(card.Lighter(0.25), Ink, 1.8);
    c.Polygon({4, 11, 16, 16, 16, 30, 4, 24});
    c.FillAndOutline(card, Ink, 1.8);
    c.Polygon({16, 16, 28, 11, 28, 24, 16, 30});
    c.FillAndOutline(card.Darker(0.2), Ink, 1.8);
    cairo_move_to(cr, 10, 8.5);
    cairo_line_to(cr, 22, 13.5);
    cairo_line_to(cr, 22, 17);
    c.Stroke(palette::Cream, 2.2);
    c.Rectangle(6, 18, 6, 3);
    c.Fill(palette::BrickRed);
}

void FragileSymbol(Canvas& c) {
    cairo_t* cr = c.Context();
    // a stemmed glass: the classic sign for fragile cargo
    cairo_move_to(cr, 8, 3);
    cairo_line_to(cr, 24, 3);
    cairo_curve_to(cr, 25, 12, 21, 17, 16, 17);
    cairo_curve_to(cr, 11, 17, 7, 12, 8, 3);
    cairo_close_path(cr);
    c.FillLinear(0, 3, 0, 17, {{0, palette::White.WithAlpha(0.95)}, {1, palette::SkyBlue}}, true);
    c.Stroke(Ink, 2);
    cairo_move_to(cr, 9, 8);
    cairo_curve_to(cr, 10, 14, 22, 14, 23, 8);
    cairo_close_path(cr);
    c.Fill(palette::BrickRed.WithAlpha(0.85));
    cairo_move_to(cr, 16, 17);
    cairo_line_to(cr, 16, 27);
    c.Stroke(Ink, 2.4);
    c.Ellipse(16, 28, 6.5, 2);
    c.FillAndOutline(palette::White, Ink, 1.8);
    // the crack
    cairo_move_to(cr, 20, 4);
    cairo_line_to(cr, 17, 8);
    cairo_line_to(cr, 20, 10);
    cairo_line_to(cr, 17, 14);
    c.Stroke(Ink, 1.2);
}

// --- markers ----------------------------------------------------------------------------------

void LocatorArrow(Canvas& c) {
    // points up; the game turns it towards the target. Target green, like the ground disc.
    c.Polygon({16, 1, 30, 17, 21, 17, 21, 30, 11, 30, 11, 17, 2, 17});
    c.FillLinear(0, 1, 0, 30, {{0, Colour::Rgb(226, 255, 120)}, {1, Colour::Rgb(120, 190, 0)}},
                 true);
    c.Stroke(Ink, 2.2);
    c.Polygon({16, 5, 24, 15, 16, 13});
    c.Fill(palette::White.WithAlpha(0.5));
}

void MinimapFrame(Canvas& c) {
    // the map shows through pixels 5..122; the bezel covers the rest with a rounded frame
    cairo_t* cr = c.Context();
    c.RoundedRectangle(0.5, 0.5, 127, 127, 10);
    c.Rectangle(5, 5, 118, 118);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.FillLinear(0, 0, 0, 128,
                 {{0, palette::Slate.Lighter(0.15)}, {0.5, palette::DeepSlate}, {1, palette::Ink}},
                 true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    c.RoundedRectangle(1, 1, 126, 126, 10);
    c.Stroke(Ink, 2);
    c.Rectangle(4.5, 4.5, 119, 119);
    c.Stroke(palette::MenuOrange, 1.5);
    // a compass tick at north and the corner rivets
    c.Polygon({64, 0.5, 69, 5, 59, 5});
    c.FillAndOutline(palette::MenuOrange, Ink, 1);
    for (const double x : {2.5, 125.5})
        for (const double y : {2.5, 125.5}) {
            c.Ellipse(x, y, 1.5, 1.5);
            c.Fill(palette::Cream.WithAlpha(0.7));
        }
}

void MapRing(Canvas& c) {
    // scaled from 0 to 63 pixels as it fades: a bright ring with a soft halo
    c.Ellipse(32, 32, 29, 29);
    c.Stroke(palette::MenuOrange.WithAlpha(0.45), 6);
    c.Ellipse(32, 32, 27, 27);
    c.Stroke(palette::White, 3.5);
    c.Ellipse(32, 32, 27, 27);
    c.Stroke(palette::MenuOrange, 1.5);
    c.Ellipse(32, 32, 5, 5);
    c.FillAndOutline(palette::White, palette::MenuOrange, 2);
}

void MapDestination(Canvas& c) {
    c.Ellipse(8, 8, 6.5, 6.5);
    c.FillRadial(7, 7, 0, 7, {{0, Colour::Rgb(226, 255, 120)}, {1, Colour::Rgb(120, 190, 0)}},
                 true);
    c.Stroke(Ink, 1.6);
    c.Ellipse(8, 8, 2.2, 2.2);
    c.Fill(palette::White);
}

// --- glows and world sprites ------------------------------------------------------------------

// A round glow whose alpha falls smoothly to zero at the rim; white so the game can tint it.
// The outermost texels stay empty, since the texture repeats and is filtered linearly.
void RadialGlow(Canvas& c, const Colour& colour, double core) {
    const double centre = c.Width() / 2.0, r = centre - 2;
    c.Rectangle(0, 0, c.Width(), c.Height());
    c.FillRadial(centre, centre, 0, r,
                 {{0, colour.WithAlpha(1)},
                  {core, colour.WithAlpha(0.75)},
                  {0.55, colour.WithAlpha(0.3)},
                  {0.8, colour.WithAlpha(0.08)},
                  {1, colour.WithAlpha(0)}});
}

// The game draws street-lamp light with this glow at alpha 96 over a darkened town, so it
// keeps its strength far out: a pool of light, not a pin-point.
void Lamp(Canvas& c) {
    const double centre = c.Width() / 2.0, r = centre - 2;
    c.Rectangle(0, 0, c.Width(), c.Height());
    c.FillRadial(centre, centre, 0, r,
                 {{0, palette::White.WithAlpha(1)},
                  {0.3, palette::White.WithAlpha(0.85)},
                  {0.6, palette::White.WithAlpha(0.5)},
                  {0.85, palette::White.WithAlpha(0.15)},
                  {1, palette::White.WithAlpha(0)}});
}

void BrakeLight(Canvas& c) {
    RadialGlow(c, Colour::Rgb(255, 40, 20), 0.2);
    c.Ellipse(32, 32, 7, 7);
    c.FillRadial(32, 32, 0, 8, {{0, palette::White}, {1, Colour::Rgb(255, 90, 60).WithAlpha(0)}});
}

void HeadlightCone(Canvas& c) {
    // lies on the road ahead of the car: the lamps are at the top edge, the beam widens and
    // fades towards the bottom (the far end)
    const double w = c.Width(), h = c.Height();
    cairo_t* cr = c.Context();
    cairo_move_to(cr, w * 0.42, 0);
    cairo_line_to(cr, w * 0.58, 0);
    cairo_curve_to(cr, w * 0.8, h * 0.3, w, h * 0.7, w * 0.9, h * 0.95);
    cairo_curve_to(cr, w * 0.7, h, w * 0.3, h, w * 0.1, h * 0.95);
    cairo_curve_to(cr, 0, h * 0.7, w * 0.2, h * 0.3, w * 0.42, 0);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    c.Rectangle(0, 0, w, h);
    c.FillRadial(w / 2, 0, 0, h,
                 {{0, palette::White.WithAlpha(0.95)},
                  {0.45, palette::White.WithAlpha(0.55)},
                  {1, palette::White.WithAlpha(0)}});
    // soften the sides with a second, narrower core
    c.Rectangle(0, 0, w, h);
    c.FillLinear(0, 0, w, 0,
                 {{0, palette::White.WithAlpha(0)},
                  {0.5, palette::White.WithAlpha(0.2)},
                  {1, palette::White.WithAlpha(0)}});
    cairo_restore(cr);
}

void CarShadow(Canvas& c) {
    c.RoundedRectangle(34, 12, 60, 104, 22);
    c.Fill(palette::Ink.WithAlpha(0.55));
    c.Rectangle(0, 0, 128, 128);
    c.FillRadial(64, 64, 20, 64,
                 {{0, palette::Ink.WithAlpha(0.2)}, {1, palette::Ink.WithAlpha(0)}});
}

void TargetDisc(Canvas& c) {
    // white so each kind of station tints it; rings pulse with the disc's size
    cairo_t* cr = c.Context();
    c.Ellipse(64, 64, 62, 62);
    c.FillRadial(64, 64, 0, 62,
                 {{0, palette::White.WithAlpha(0.12)},
                  {0.75, palette::White.WithAlpha(0.3)},
                  {1, palette::White.WithAlpha(0.0)}});
    c.Ellipse(64, 64, 54, 54);
    c.Stroke(palette::White.WithAlpha(0.95), 7);
    const double dashes[] = {10, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    c.Ellipse(64, 64, 40, 40);
    c.Stroke(palette::White.WithAlpha(0.8), 4);
    cairo_set_dash(cr, nullptr, 0, 0);
    c.Ellipse(64, 64, 12, 12);
    c.Fill(palette::White.WithAlpha(0.85));
}

void MinusTwentyFive(Canvas& c) {
    // lies flat above the ground: texture columns run up the screen and rows to the right,
    // so the label is drawn through a matrix that turns the page to match
    cairo_t* cr = c.Context();
    const double size = c.Width();
    cairo_matrix_t turn;
    cairo_matrix_init(&turn, 0, -1, -1, 0, size, size);
    cairo_save(cr);
    cairo_transform(cr, &turn);
    c.SetFont(Typeface::CondensedBold, 34);
    c.OutlinedText("-25", size / 2, size / 2 + 12, palette::White, Ink, 2.5, TextAlign::Centre);
    cairo_restore(cr);
}

void HintIcon(Canvas& c) {
    // a speech bubble with an exclamation mark
    cairo_t* cr = c.Context();
    c.RoundedRectangle(2, 2, 28, 22, 7);
    cairo_move_to(cr, 8, 23);
    cairo_line_to(cr, 6, 30);
    cairo_line_to(cr, 15, 23);
    c.FillLinear(0, 2, 0, 30, {{0, Colour::Rgb(255, 214, 100)}, {1, palette::HudOrange}}, true);
    c.Stroke(Ink, 2);
    c.RoundedRectangle(14, 6, 4, 10, 2);
    c.Fill(Ink);
    c.Ellipse(16, 19.5, 2.2, 2.2);
    c.Fill(Ink);
}

struct SpriteFile {
    const char* Name;
    int Width, Height;
    std::function<void(Canvas&)> Paint;
};

const SpriteFile Sprites[] = {
    {"symbol_fuel", 32, 32, FuelSymbol},
    {"symbol_damage", 32, 32, DamageSymbol},
    {"symbol_time", 32, 32, TimeSymbol},
    {"symbol_targets", 32, 32, TargetsSymbol},
    {"symbol_load", 32, 32, LoadSymbol},
    {"symbol_fragile", 32, 32, FragileSymbol},
    {"sipka_target", 32, 32, LocatorArrow},
    {"map_outline", 128, 128, MinimapFrame},
    {"map_arrow", 64, 64, MapRing},
    {"map_destination", 16, 16, MapDestination},
    {"lamp", 128, 128, Lamp},
    {"brake", 64, 64, BrakeLight},
    {"cone", 128, 128, HeadlightCone},
    {"shadow", 128, 128, CarShadow},
    {"target", 128, 128, TargetDisc},
    {"minus25", 64, 64, MinusTwentyFive},
    {"hint", 32, 32, HintIcon},
};

} // namespace

void PaintHudSprites(PictureOutput& out) {
    for (const auto& sprite : Sprites) {
        Canvas canvas(sprite.Width, sprite.Height);
        sprite.Paint(canvas);
        out.Save(std::string("bitmaps/") + sprite.Name + ".bmp", canvas, BmpLayout::Rgba32);
    }
}

} // namespace datagen
