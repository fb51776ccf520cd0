/*
 * Draws the game's recurring emblems with cairo through the Canvas wrapper, each at a pixel
 * position and size given by the caller, with every length scaled from that size. The word mark
 * builds its text outline as a path once for each layer it paints and calls Leaf for its sprig;
 * the bottle also reuses Leaf on its label. Functions that translate, rotate or clip wrap that
 * work in cairo_save/cairo_restore, so the caller's transform and clip come back unchanged.
 */
#include "pictures/Emblems.h"

#include <cmath>

namespace datagen::emblems {

// Layers are painted back to front: offset shadow, outline stroke, gradient fill, clipped gloss,
// then the sprig. The returned width is the measured text width only; the shadow, the outline and
// the sprig reach past it.
double KestranyMark(Canvas& canvas, double cx, double baselineY, double height) {
    const std::string word = "KESTRANY";
    // DejaVu capitals are 0.73 em high
    canvas.SetFont(Typeface::CondensedBoldOblique, height / 0.73);
    const double width = canvas.TextWidth(word);
    const double x = cx - width / 2;
    // The outline is stroked at 2.2 times this width and then covered by the fill, so only its
    // outer half shows: at height 40 the stroke is about 6.2 px wide and about 3.1 px of it shows
    // outside the letters.
    const double outline = height * 0.07;
    // drop shadow, then the letters with a warm vertical gradient and a dark outline
    canvas.TextPath(word, x + height * 0.06, baselineY + height * 0.08);
    canvas.Fill(palette::Ink.WithAlpha(0.55));
    canvas.TextPath(word, x, baselineY);
    cairo_t* cr = canvas.Context();
    canvas.Stroke(palette::Ink, outline * 2.2);
    canvas.TextPath(word, x, baselineY);
    // The gradient runs from the capital top (baselineY - height) down to the baseline, so it
    // spans the letters whatever their x.
    canvas.FillLinear(0, baselineY - height, 0, baselineY,
                      {{0, Colour::Rgb(255, 214, 96)},
                       {0.5, palette::MenuOrange},
                       {1, palette::HudOrange.Darker(0.15)}});
    // a glossy highlight over the upper half
    cairo_save(cr);
    // The clip band runs from the capital top down 0.42 of the height and is padded by a full
    // height on each side; save/restore drops the clip afterwards.
    canvas.Rectangle(x - height, baselineY - height, width + 2 * height, height * 0.42);
    cairo_clip(cr);
    canvas.TextPath(word, x, baselineY);
    canvas.Fill(palette::White.WithAlpha(0.22));
    cairo_restore(cr);
    // the herbal sprig springs from the top of the Y
    const double sx = x + width - height * 0.12, sy = baselineY - height * 0.98;
    // All three leaves share one origin and fan out at different angles and lengths.
    Leaf(canvas, sx, sy, height * 0.5, -1.2);
    Leaf(canvas, sx, sy, height * 0.38, -0.35);
    Leaf(canvas, sx, sy, height * 0.3, -2.0);
    return width;
}

void Leaf(Canvas& canvas, double x, double y, double length, double angle) {
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    // The leaf is drawn in a local frame where it runs along +x from the origin to `length`,
    // bulging about 0.3 of its length on each side; translate and rotate carry that frame to (x,
    // y) and `angle`.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.32, length * 0.75, -length * 0.25, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.25, length * 0.3, length * 0.32, 0, 0);
    cairo_close_path(cr);
    canvas.FillLinear(0, -length * 0.3, 0, length * 0.3,
                      {{0, palette::HerbalGreen.Lighter(0.3)}, {1, palette::DeepGreen}}, true);
    // Stroke widths have pixel floors (1 and 0.6), so small leaves keep visible lines.
    canvas.Stroke(palette::Ink, std::max(1.0, length * 0.06));
    // The midrib runs from 0.08 to 0.85 of the length, stopping short of both tips.
    cairo_move_to(cr, length * 0.08, 0);
    cairo_line_to(cr, length * 0.85, 0);
    canvas.Stroke(palette::DeepGreen.Darker(0.3), std::max(0.6, length * 0.03));
    cairo_restore(cr);
}

void Quill(Canvas& canvas, double x, double y, double size) {
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // In cairo's y-down space, -1.05 rad turns the local +x axis up and to the right, so the nib
    // stays at (x, y) while the feather leans right.
    cairo_rotate(cr, -1.05);
    // vane
    cairo_move_to(cr, size * 0.12, 0);
    cairo_curve_to(cr, size * 0.4, -size * 0.22, size * 0.85, -size * 0.2, size, -size * 0.02);
    cairo_curve_to(cr, size * 0.8, size * 0.1, size * 0.4, size * 0.12, size * 0.12, 0);
    cairo_close_path(cr);
    canvas.FillLinear(0, -size * 0.2, 0, size * 0.12,
                      {{0, palette::Cream}, {1, palette::Cream.Darker(0.25)}}, true);
    canvas.Stroke(palette::Ink, std::max(1.0, size * 0.035));
    // barbs
    for (int i = 1; i < 7; ++i) {
        // Six barbs for i = 1..6; the sine makes the middle ones longest, between about 0.11 and
        // 0.14 of the size.
        const double t = i / 7.0;
        cairo_move_to(cr, size * (0.15 + t * 0.8), -size * 0.01);
        cairo_line_to(cr, size * (0.1 + t * 0.8), -size * (0.08 + 0.06 * std::sin(t * M_PI)));
    }
    canvas.Stroke(palette::Slate.WithAlpha(0.7), std::max(0.6, size * 0.015));
    // shaft and nib
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, size, -size * 0.02);
    canvas.Stroke(palette::Ink, std::max(1.0, size * 0.03));
    // A small triangle with its point at the origin forms the nib.
    canvas.Polygon({0, 0, size * 0.14, -size * 0.035, size * 0.14, size * 0.035});
    canvas.FillAndOutline(palette::HudOrange, palette::Ink, std::max(0.8, size * 0.02));
    cairo_restore(cr);
}

void VelmirkaBottle(Canvas& canvas, double x, double baseY, double height) {
    // The bottle is 0.36 of its height wide; the outline climbs straight sides to 0.55 of the
    // height, curves in to a neck 0.32 of the width across by 0.8, and rises to the full height.
    const double h = height, w = height * 0.36;
    cairo_t* cr = canvas.Context();
    // body with shoulders and neck
    cairo_move_to(cr, x - w / 2, baseY);
    cairo_line_to(cr, x - w / 2, baseY - h * 0.55);
    cairo_curve_to(cr, x - w / 2, baseY - h * 0.7, x - w * 0.16, baseY - h * 0.7, x - w * 0.16,
                   baseY - h * 0.8);
    cairo_line_to(cr, x - w * 0.16, baseY - h);
    cairo_line_to(cr, x + w * 0.16, baseY - h);
    cairo_line_to(cr, x + w * 0.16, baseY - h * 0.8);
    cairo_curve_to(cr, x + w * 0.16, baseY - h * 0.7, x + w / 2, baseY - h * 0.7, x + w / 2,
                   baseY - h * 0.55);
    cairo_line_to(cr, x + w / 2, baseY);
    cairo_close_path(cr);
    canvas.FillLinear(x - w / 2, 0, x + w / 2, 0,
                      {{0, Colour::Rgb(60, 110, 50)},
                       {0.3, Colour::Rgb(120, 170, 80)},
                       {1, Colour::Rgb(24, 56, 28)}},
                      true);
    canvas.Stroke(palette::Ink, std::max(1.0, h * 0.025));
    // cap and label
    canvas.Rectangle(x - w * 0.19, baseY - h * 1.04, w * 0.38, h * 0.1);
    canvas.FillAndOutline(palette::HudOrange, palette::Ink, std::max(0.8, h * 0.02));
    // The label band spans the full width from 0.45 to 0.20 of the height; the leaf laid on it
    // starts near its left edge.
    canvas.Rectangle(x - w / 2, baseY - h * 0.45, w, h * 0.25);
    canvas.FillAndOutline(palette::Cream, palette::Ink, std::max(0.8, h * 0.02));
    Leaf(canvas, x - w * 0.3, baseY - h * 0.33, w * 0.6, -0.25);
    // glass highlight
    canvas.Rectangle(x - w * 0.36, baseY - h * 0.62, w * 0.08, h * 0.14);
    canvas.Fill(palette::White.WithAlpha(0.5));
}

} // namespace datagen::emblems
