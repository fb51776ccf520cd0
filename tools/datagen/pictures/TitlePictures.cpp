// The title screen and the menu: the panorama of Kestrany the title pans over, the two small
// logos that rise into it, the menu's logos, the panel behind every menu screen and the six
// item markers.
#include <cmath>
#include <string>

#include "pictures/Emblems.h"
#include "pictures/PictureGroups.h"
#include "pictures/TownScenery.h"

namespace datagen {

namespace {

using scenery::Daylight;

// --- the panorama -----------------------------------------------------------------------------
// The title shows rows 0..479 of the picture; it starts on columns 0..639 and pans to
// 640..1279. The spa quarter fills the first view, the river and the factory the second.

constexpr double GroundY = 392;

const Colour SpaWalls[] = {
    Colour::Rgb(238, 214, 150), Colour::Rgb(226, 170, 140), Colour::Rgb(176, 204, 170),
    Colour::Rgb(240, 228, 200), Colour::Rgb(206, 186, 216), Colour::Rgb(236, 196, 120),
};
const Colour SpaRoofs[] = {palette::BrickRed, palette::Slate, Colour::Rgb(120, 70, 50)};

void SpaQuarter(Canvas& canvas, double from, double to, Random& rng) {
    int index = 0;
    for (double x = from; x < to; ++index) {
        const double w = rng.Uniform(70, 120), h = rng.Uniform(110, 170);
        scenery::SpaHouse(canvas, x, GroundY, w, h, SpaWalls[index % 6], SpaRoofs[index % 3], rng);
        x += w + rng.Uniform(4, 14);
    }
}

// Street lamps along the embankment and a pleasure boat on the river.
void Embankment(Canvas& canvas, double width) {
    cairo_t* cr = canvas.Context();
    for (double x = 30; x < width; x += 110) {
        cairo_move_to(cr, x, GroundY + 2);
        cairo_line_to(cr, x, GroundY - 34);
        canvas.Stroke(palette::Ink, 2.5);
        canvas.Ellipse(x, GroundY - 37, 4, 5);
        canvas.FillAndOutline(palette::Cream, palette::Ink, 1.5);
    }
    const double bx = 700, by = GroundY + 34;
    canvas.Polygon({bx, by - 10, bx + 110, by - 10, bx + 96, by + 6, bx + 10, by + 6});
    canvas.FillAndOutline(palette::Cream, palette::Ink, 2);
    canvas.Rectangle(bx + 24, by - 24, 56, 14);
    canvas.FillAndOutline(palette::White, palette::Ink, 2);
    for (int i = 0; i < 4; ++i) {
        canvas.Rectangle(bx + 28 + i * 13, by - 21, 8, 7);
        canvas.Fill(palette::Slate);
    }
    canvas.Rectangle(bx, by - 4, 110, 3);
    canvas.Fill(palette::BrickRed);
}

void Promenade(Canvas& canvas, double width, Random& rng) {
    // the embankment, the river and the grassy near bank
    canvas.Rectangle(0, GroundY, width, 14);
    canvas.FillAndOutline(palette::Cream.Darker(0.2), palette::Ink.WithAlpha(0.7), 1.5);
    scenery::River(canvas, 0, GroundY + 14, width, 46, Daylight::Day, rng);
    Embankment(canvas, width);
    canvas.Rectangle(0, GroundY + 60, width, 512 - GroundY - 60);
    canvas.FillLinear(0, GroundY + 60, 0, 512,
                      {{0, palette::HerbalGreen}, {1, palette::DeepGreen}});
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, 0, GroundY + 60);
    cairo_line_to(cr, width, GroundY + 60);
    canvas.Stroke(palette::Ink.WithAlpha(0.6), 2);
    // the near bank's trees frame the view
    for (double x = 20; x < width; x += rng.Uniform(90, 190))
        scenery::Tree(canvas, x, 505 + rng.Uniform(0, 10), rng.Uniform(60, 90),
                      palette::HerbalGreen.Mix(palette::DeepGreen, rng.Uniform(0.0, 0.6)),
                      rng.Chance(0.3));
}

void Panorama(PictureOutput& out) {
    Random& rng = out.Rng();
    Canvas canvas(2048, 512);
    scenery::Sky(canvas, 0, 0, 2048, 512, Daylight::Day, rng);
    scenery::Hills(canvas, 0, 2048, 250, 512, 28, Colour::Rgb(130, 162, 140), rng);
    scenery::Hills(canvas, 0, 2048, 300, 512, 22, Colour::Rgb(104, 150, 84), rng);
    for (double x = 10; x < 2048; x += rng.Uniform(16, 40))
        scenery::Tree(canvas, x, 318 + rng.Uniform(0, 30), rng.Uniform(22, 34),
                      palette::DeepGreen.Mix(palette::HerbalGreen, rng.Uniform(0.0, 0.5)),
                      rng.Chance(0.5));
    scenery::BlockOfFlats(canvas, 560, GroundY - 40, 90, 120, rng);
    scenery::Church(canvas, 250, GroundY - 60, 1.1);
    SpaQuarter(canvas, -20, 400, rng);
    scenery::Colonnade(canvas, 418, GroundY, 214, 96);
    scenery::Factory(canvas, 760, GroundY, 1.25, rng);
    scenery::BlockOfFlats(canvas, 1330, GroundY, 110, 150, rng);
    scenery::BlockOfFlats(canvas, 1460, GroundY, 90, 120, rng);
    SpaQuarter(canvas, 1570, 2100, rng);
    Promenade(canvas, 2048, rng);
    canvas.AddGrain(rng, 0.03);
    out.Save("bitmaps/intro.bmp", canvas, BmpLayout::Rgb24);
}

// --- logos ------------------------------------------------------------------------------------

// The studio's name in the display face, as large as fits `maxWidth`.
void QuillmoorWord(Canvas& canvas, double x, double baseline, double maxWidth, const Colour& fill) {
    const std::string word = "QUILLMOOR";
    double size = 60;
    for (canvas.SetFont(Typeface::CondensedBold, size); canvas.TextWidth(word) > maxWidth;
         canvas.SetFont(Typeface::CondensedBold, size))
        size -= 0.5;
    canvas.OutlinedText(word, x, baseline, fill, palette::Ink, size * 0.06);
}

// The two logos that rise into the title are 128 x 32 sprites whose lower edge stops on the
// screen's bottom edge; the company logo stands at x 23, all of it on the screen, the game's
// at x 527, so only its left 113 columns show. Both keep their art a few pixels off every
// edge that meets the screen's border and inside the columns that show.
constexpr int LogoMargin = 3;
constexpr int TitleLogoVisibleWidth = 640 - 527;

void SmallQuillmoorLogo(PictureOutput& out) {
    Canvas canvas(128, 32);
    const double bottom = 32 - LogoMargin;
    emblems::Quill(canvas, 7, bottom - 1, 25);
    QuillmoorWord(canvas, 30, 18, 92, palette::Cream);
    // the small line under the name, on a dark pill so it reads over grass and trees
    canvas.SetFont(Typeface::CondensedBold, 8);
    const std::string games = "G A M E S";
    const double width = canvas.TextWidth(games);
    canvas.RoundedRectangle(31, bottom - 9, width + 8, 9, 4.5);
    canvas.Fill(palette::DeepSlate.WithAlpha(0.85));
    canvas.Text(games, 35, bottom - 2, palette::MenuOrange);
    out.Save("bitmaps/quillmoor.bmp", canvas, BmpLayout::Rgba32);
}

void SmallVelmirLogo(PictureOutput& out) {
    Canvas canvas(128, 32);
    const double right = TitleLogoVisibleWidth - LogoMargin, top = LogoMargin + 1,
                 bottom = 32 - LogoMargin;
    const double pillLeft = 17, pillWidth = right - 1 - pillLeft;
    canvas.RoundedRectangle(pillLeft, top, pillWidth, bottom - 1 - top, 6);
    canvas.FillLinear(0, top, 0, bottom,
                      {{0, palette::DeepGreen.Lighter(0.2)}, {1, palette::DeepGreen}}, true);
    canvas.Stroke(palette::Ink, 1.5);
    emblems::VelmirkaBottle(canvas, 12, bottom, 25);
    // the name as large as fits the pill: VELMIR in amber, GAME in cream beside it
    const double gap = 3, room = pillWidth - 10;
    double size = 15;
    double velmir = 0, game = 0;
    for (;; size -= 0.5) {
        canvas.SetFont(Typeface::CondensedBold, size * 0.72);
        game = canvas.TextWidth("GAME");
        canvas.SetFont(Typeface::CondensedBoldOblique, size);
        velmir = canvas.TextWidth("VELMIR");
        if (velmir + gap + game <= room)
            break;
    }
    const double start = pillLeft + 6 + (room - velmir - gap - game) / 2, baseline = 21;
    canvas.OutlinedText("VELMIR", start, baseline, palette::MenuOrange, palette::Ink, 1.0);
    canvas.SetFont(Typeface::CondensedBold, size * 0.72);
    canvas.Text("GAME", start + velmir + gap, baseline, palette::Cream);
    out.Save("bitmaps/velmirgame.bmp", canvas, BmpLayout::Rgba32);
}

void MenuQuillmoorLogo(PictureOutput& out) {
    Canvas canvas(256, 128);
    canvas.Ellipse(128, 66, 118, 50);
    canvas.FillRadial(
        128, 66, 10, 118,
        {{0, palette::DeepSlate.WithAlpha(0.85)}, {1, palette::DeepSlate.WithAlpha(0)}});
    emblems::Quill(canvas, 26, 104, 92);
    QuillmoorWord(canvas, 80, 74, 166, palette::Cream);
    canvas.SetFont(Typeface::CondensedBold, 15);
    canvas.Text("G A M E S", 86, 98, palette::MenuOrange);
    out.Save("bitmaps/menu_quillmoor.bmp", canvas, BmpLayout::Rgba32);
}

void MenuKestranyLogo(PictureOutput& out) {
    Canvas canvas(512, 128);
    // a road stripe under the word: asphalt with a dashed centre line
    canvas.RoundedRectangle(40, 92, 432, 22, 11);
    canvas.FillLinear(0, 92, 0, 114, {{0, palette::LightAsphalt}, {1, palette::Asphalt}}, true);
    canvas.Stroke(palette::Ink, 2.5);
    for (double x = 64; x < 450; x += 40) {
        canvas.Rectangle(x, 101.5, 22, 3);
        canvas.Fill(palette::Cream);
    }
    emblems::KestranyMark(canvas, 250, 100, 62);
    out.Save("bitmaps/menu_kestrany.bmp", canvas, BmpLayout::Rgba32);
}

// --- the menu panel ---------------------------------------------------------------------------
// Stretched to anything from 640 x 160 to 310 x 480, so it has no round corners or pictures
// that would distort: a deep slate pane, lighter at the top, with amber rules along the long
// edges and a quiet woven texture.
void MenuPanel(PictureOutput& out) {
    Canvas canvas(256, 256);
    canvas.Rectangle(0, 0, 256, 256);
    canvas.FillLinear(0, 0, 0, 256,
                      {{0, palette::Slate.Darker(0.35).WithAlpha(0.95)},
                       {0.5, palette::DeepSlate.Darker(0.1).WithAlpha(0.94)},
                       {1, palette::DeepSlate.Darker(0.35).WithAlpha(0.96)}});
    cairo_t* cr = canvas.Context();
    for (int i = -256; i < 256; i += 8) {
        cairo_move_to(cr, i, 0);
        cairo_line_to(cr, i + 256, 256);
    }
    canvas.Stroke(palette::White.WithAlpha(0.025), 3);
    // a soft sheen in the upper half
    canvas.Rectangle(0, 0, 256, 256);
    canvas.FillRadial(128, 40, 0, 200,
                      {{0, palette::SkyBlue.WithAlpha(0.1)}, {1, palette::SkyBlue.WithAlpha(0)}});
    for (const double y : {3.0, 250.0}) {
        canvas.Rectangle(0, y, 256, 3);
        canvas.Fill(palette::MenuOrange.WithAlpha(0.95));
    }
    for (const double y : {9.0, 245.0}) {
        canvas.Rectangle(0, y, 256, 1);
        canvas.Fill(palette::MenuOrange.WithAlpha(0.45));
    }
    canvas.Rectangle(0, 0, 1.5, 256);
    canvas.Rectangle(254.5, 0, 1.5, 256);
    canvas.Fill(palette::Cream.WithAlpha(0.25));
    canvas.AddGrain(out.Rng(), 0.04);
    out.Save("bitmaps/menu_bg.bmp", canvas, BmpLayout::Rgba32);
}

// --- item markers -----------------------------------------------------------------------------
// Drawn 64 x 32 beside the selected item; the item's capitals sit about 7..26 pixels above
// the marker's bottom, so the symbols are centred on row 15.

constexpr double MarkerMidY = 15;

void Triangle(Canvas& canvas, double tipX, double direction, bool lit) {
    const double baseX = tipX - direction * 16;
    canvas.Polygon({tipX, MarkerMidY, baseX, MarkerMidY - 10, baseX, MarkerMidY + 10});
    const Colour fill = lit ? palette::MenuOrange : palette::Slate.Lighter(0.2).WithAlpha(0.6);
    canvas.FillLinear(0, MarkerMidY - 10, 0, MarkerMidY + 10,
                      {{0, fill.Lighter(lit ? 0.35 : 0.1)}, {1, fill.Darker(0.15)}}, true);
    canvas.Stroke(palette::Ink.WithAlpha(lit ? 1.0 : 0.5), 2);
}

Canvas& EnterMarker(Canvas& canvas) {
    // a bold arrow with speed lines
    canvas.Polygon({20, MarkerMidY - 5, 38, MarkerMidY - 5, 38, MarkerMidY - 12, 58, MarkerMidY, 38,
                    MarkerMidY + 12, 38, MarkerMidY + 5, 20, MarkerMidY + 5});
    canvas.FillLinear(0, MarkerMidY - 12, 0, MarkerMidY + 12,
                      {{0, Colour::Rgb(255, 210, 100)}, {1, palette::HudOrange}}, true);
    canvas.Stroke(palette::Ink, 2);
    for (int i = 0; i < 3; ++i) {
        canvas.Rectangle(4 + i * 2, MarkerMidY - 7 + i * 6, 12 - i * 2, 2.5);
        canvas.Fill(palette::MenuOrange.WithAlpha(0.8 - i * 0.2));
    }
    return canvas;
}

Canvas& ConfirmMarker(Canvas& canvas) {
    canvas.Ellipse(44, MarkerMidY, 12, 12);
    canvas.FillRadial(40, MarkerMidY - 4, 0, 14,
                      {{0, Colour::Rgb(255, 210, 100)}, {1, palette::HudOrange}}, true);
    canvas.Stroke(palette::Ink, 2);
    canvas.Polygon({37, MarkerMidY, 42, MarkerMidY + 5, 51, MarkerMidY - 6});
    cairo_t* cr = canvas.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, 37, MarkerMidY);
    cairo_line_to(cr, 42, MarkerMidY + 5);
    cairo_line_to(cr, 51, MarkerMidY - 6);
    canvas.Stroke(palette::Ink, 3.5);
    for (int i = 0; i < 2; ++i) {
        canvas.Rectangle(12 + i * 6, MarkerMidY - 1.5, 4, 3);
        canvas.Fill(palette::MenuOrange.WithAlpha(0.6 + i * 0.2));
    }
    return canvas;
}

Canvas& AdjustMarker(Canvas& canvas, bool left, bool right) {
    Triangle(canvas, 8, -1, left);
    Triangle(canvas, 56, 1, right);
    if (!left && !right) {
        // a small padlock: this value is fixed
        canvas.Rectangle(26, MarkerMidY - 2, 12, 10);
        canvas.FillAndOutline(palette::Cream.Darker(0.1), palette::Ink, 1.5);
        cairo_t* cr = canvas.Context();
        cairo_new_sub_path(cr);
        cairo_arc(cr, 32, MarkerMidY - 3, 4, M_PI, 2 * M_PI);
        canvas.Stroke(palette::Cream.Darker(0.1), 2);
    } else {
        for (int i = 0; i < 3; ++i) {
            canvas.Ellipse(26 + i * 6, MarkerMidY, 1.8, 1.8);
            canvas.Fill(palette::Cream.WithAlpha(0.8));
        }
    }
    return canvas;
}

void Markers(PictureOutput& out) {
    struct MarkerFile {
        const char* File;
        Canvas& (*Paint)(Canvas&);
    };
    static const MarkerFile Files[] = {
        {"bitmaps/menu_enter.bmp", EnterMarker},
        {"bitmaps/menu_confirm.bmp", ConfirmMarker},
        {"bitmaps/menu_adjust.bmp",
         [](Canvas& c) -> Canvas& { return AdjustMarker(c, true, true); }},
        {"bitmaps/menu_left.bmp",
         [](Canvas& c) -> Canvas& { return AdjustMarker(c, true, false); }},
        {"bitmaps/menu_right.bmp",
         [](Canvas& c) -> Canvas& { return AdjustMarker(c, false, true); }},
        {"bitmaps/menu_none.bmp",
         [](Canvas& c) -> Canvas& { return AdjustMarker(c, false, false); }},
    };
    for (const auto& file : Files) {
        Canvas canvas(64, 32);
        out.Save(file.File, file.Paint(canvas), BmpLayout::Rgba32);
    }
}

} // namespace

void PaintTitlePictures(PictureOutput& out) {
    Panorama(out);
    SmallQuillmoorLogo(out);
    SmallVelmirLogo(out);
    MenuQuillmoorLogo(out);
    MenuKestranyLogo(out);
    MenuPanel(out);
    Markers(out);
}

} // namespace datagen
