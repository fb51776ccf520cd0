// The launcher's pictures (loaded by the launcher window, not by GL, so their sizes follow the
// window's layout): the 402 x 402 background, the 401 x 33 start button image and the
// window icon, all in resources/; the same icon for the desktop in icons/.
//
// The background carries the controls of the window: labels at (16..32, 141..176) in white,
// the language box at (304, 140), the player list at (160, 176, 233 x 129), the face at
// (32, 216, 90 x 90) and the buttons on row 312; the start image covers rows 359..391.
#include <cairo.h>

#include <cmath>
#include <string>

#include "pictures/Emblems.h"
#include "pictures/PictureGroups.h"
#include "pictures/TownScenery.h"

namespace datagen {

namespace {

using scenery::Daylight;

void Background(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(402, 402);
    // the town at the top, under the logo
    scenery::Sky(canvas, 0, 0, 402, 140, Daylight::Dusk, rng);
    scenery::Hills(canvas, 0, 402, 92, 140, 10, Colour::Rgb(96, 110, 120), rng);
    scenery::Church(canvas, 14, 132, 0.45);
    for (double x = 50; x < 200; x += 38)
        scenery::SpaHouse(canvas, x, 132, 36, rng.Uniform(46, 60), Colour::Rgb(236, 206, 150),
                          palette::BrickRed, rng, Daylight::Dusk);
    scenery::Factory(canvas, 210, 132, 0.42, rng, Daylight::Dusk);
    emblems::KestranyMark(canvas, 201, 62, 36);
    // the panel the controls sit on: deep slate with the menu's amber rules
    canvas.Rectangle(0, 132, 402, 270);
    canvas.FillLinear(0, 132, 0, 402,
                      {{0, palette::Slate.Darker(0.2)}, {1, palette::DeepSlate.Darker(0.3)}});
    for (const double y : {132.0, 136.0}) {
        canvas.Rectangle(0, y, 402, y == 132.0 ? 3 : 1);
        canvas.Fill(palette::MenuOrange.WithAlpha(y == 132.0 ? 1.0 : 0.5));
    }
    // a frame round the face picture
    canvas.RoundedRectangle(27, 211, 100, 100, 8);
    canvas.FillAndOutline(palette::Ink.WithAlpha(0.6), palette::MenuOrange, 2);
    cairo_t* cr = canvas.Context();
    for (int i = -402; i < 402; i += 9) {
        cairo_move_to(cr, i, 140);
        cairo_line_to(cr, i + 262, 402);
    }
    canvas.Stroke(palette::White.WithAlpha(0.025), 3);
    canvas.AddGrain(rng, 0.025);
    out.Save("resources/background.bmp", canvas, BmpLayout::Rgb24);
}

void StartImage(PictureOutput& out) {
    Canvas canvas(401, 33);
    canvas.Rectangle(0, 0, 401, 33);
    canvas.Fill(palette::DeepSlate.Darker(0.3));
    canvas.RoundedRectangle(14, 3, 373, 27, 13);
    canvas.FillLinear(0, 3, 0, 30,
                      {{0, Colour::Rgb(255, 206, 90)},
                       {0.5, palette::MenuOrange},
                       {1, palette::HudOrange.Darker(0.2)}},
                      true);
    canvas.Stroke(palette::Ink, 2);
    canvas.SetFont(Typeface::CondensedBold, 19);
    canvas.Text("START  \u00b7  HR\u00c1T", 200, 23, palette::Ink, TextAlign::Centre);
    canvas.Polygon({354, 9, 368, 16.5, 354, 24});
    canvas.Polygon({40, 9, 54, 16.5, 40, 24});
    canvas.Fill(palette::Ink);
    out.Save("resources/start.bmp", canvas, BmpLayout::Rgb24);
}

// The game's icon, drawn on a 64-unit square whatever the canvas size.
void PaintIcon(Canvas& canvas) {
    const double scale = canvas.Width() / 64.0;
    cairo_scale(canvas.Context(), scale, scale);
    canvas.RoundedRectangle(2, 2, 60, 60, 14);
    canvas.FillLinear(0, 2, 0, 62, {{0, palette::Slate}, {1, palette::DeepSlate}}, true);
    canvas.Stroke(palette::Ink, 2.5);
    canvas.SetFont(Typeface::CondensedBoldOblique, 52);
    canvas.OutlinedText("K", 30, 52, palette::MenuOrange, palette::Ink, 2.5, TextAlign::Centre);
    emblems::Leaf(canvas, 44, 16, 16, -1.0);
    emblems::Leaf(canvas, 44, 16, 12, -0.2);
}

// The launcher window's icon, and the desktop's icons at the usual hicolor theme sizes (the
// install copies them from icons/ into the theme).
void Icon(PictureOutput& out) {
    Canvas window(64, 64);
    PaintIcon(window);
    out.Save("resources/icon.bmp", window, BmpLayout::Rgba32);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        Canvas desktop(size, size);
        PaintIcon(desktop);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        out.SavePng("icons/hicolor/" + folder + "/apps/kestrany.png", desktop);
    }
}

} // namespace

void PaintLauncherPictures(PictureOutput& out) {
    Background(out);
    StartImage(out);
    Icon(out);
}

} // namespace datagen
