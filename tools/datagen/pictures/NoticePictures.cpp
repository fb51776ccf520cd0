// The one-frame screens: the responsible-driving notice in English and Czech, and the loader
// picture with the frame the progress bar fills.
//
// Both are shown as 1024 x 512 sprites at (0, -32) on the 640 x 480 screen, so only the
// picture's top-left 640 x 480 pixels are seen; the rest continues the background.
#include <cmath>

#include "pictures/Emblems.h"
#include "pictures/PictureGroups.h"
#include "pictures/TownScenery.h"

namespace datagen {

namespace {

using scenery::Daylight;

constexpr int PictureWidth = 1024, PictureHeight = 512;
constexpr int ScreenWidth = 640, ScreenHeight = 480;

// The town at dusk behind both screens, dimmed so the foreground reads.
void DuskTown(Canvas& canvas, Random& rng, double dim) {
    scenery::Sky(canvas, 0, 0, PictureWidth, PictureHeight, Daylight::Dusk, rng);
    scenery::Hills(canvas, 0, PictureWidth, 300, PictureHeight, 24, Colour::Rgb(70, 80, 96), rng);
    scenery::Church(canvas, 60, 420, 1.0);
    for (double x = 150; x < 420; x += 90)
        scenery::SpaHouse(canvas, x, 420, 84, rng.Uniform(120, 150), Colour::Rgb(200, 170, 140),
                          palette::BrickRed, rng, Daylight::Dusk);
    scenery::Factory(canvas, 430, 420, 0.9, rng, Daylight::Dusk);
    canvas.Rectangle(0, 420, PictureWidth, PictureHeight - 420);
    canvas.FillLinear(0, 420, 0, PictureHeight, {{0, palette::DeepGreen}, {1, palette::Ink}});
    canvas.Rectangle(0, 0, PictureWidth, PictureHeight);
    canvas.Fill(palette::NightBlue.WithAlpha(dim));
}

// --- responsible driving ------------------------------------------------------------------------

struct Notice {
    const char* File;
    const char* Title;
    const char* Body;
    const char* Footer;
};

const Notice Notices[] = {
    {"bitmaps/responsible_en.bmp", "Drive responsibly",
     "Kestrany is a game. On real roads keep to the traffic rules, mind the pedestrians and "
     "never drink and drive \u2013 not even a drop of Velmirka.",
     "Fasten your seat belt and enjoy the ride!"},
    {"bitmaps/responsible_cz.bmp", "Jezd\u011bte zodpov\u011bdn\u011b",
     "Kestrany jsou jen hra. Ve skute\u010dn\u00e9m provozu dodr\u017eujte pravidla, d\u00e1vejte "
     "pozor na chodce a nikdy ne\u0159i\u010fte pod vlivem alkoholu \u2013 ani po kapce "
     "Velmirky.",
     "Zapn\u011bte si p\u00e1s a \u0161\u0165astnou cestu!"},
};

// The sign: a Velmirka bottle in a red prohibition ring.
void NoDrinkingSign(Canvas& canvas, double cx, double cy, double r) {
    canvas.Ellipse(cx, cy, r, r);
    canvas.FillAndOutline(palette::White, palette::Ink, 3);
    emblems::VelmirkaBottle(canvas, cx, cy + r * 0.62, r * 1.25);
    canvas.Ellipse(cx, cy, r * 0.86, r * 0.86);
    canvas.Stroke(Colour::Rgb(210, 30, 30), r * 0.2);
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.6, cy + r * 0.6);
    canvas.Stroke(Colour::Rgb(210, 30, 30), r * 0.2);
    canvas.Ellipse(cx, cy, r, r);
    canvas.Stroke(palette::Ink, 3);
}

void ResponsibleNotice(PictureOutput& out, const Notice& notice) {
    Canvas canvas(PictureWidth, PictureHeight);
    DuskTown(canvas, out.Rng(), 0.55);
    // the card
    canvas.RoundedRectangle(60, 70, 520, 330, 18);
    canvas.FillLinear(0, 70, 0, 400, {{0, palette::Cream}, {1, palette::Cream.Darker(0.12)}}, true);
    canvas.Stroke(palette::Ink, 4);
    canvas.RoundedRectangle(70, 80, 500, 310, 12);
    canvas.Stroke(palette::HudOrange, 2);
    NoDrinkingSign(canvas, 150, 190, 62);
    // the title takes the largest size that fits beside the sign
    double titleSize = 38;
    for (canvas.SetFont(Typeface::CondensedBold, titleSize); canvas.TextWidth(notice.Title) > 326;
         canvas.SetFont(Typeface::CondensedBold, titleSize))
        titleSize -= 1;
    canvas.Text(notice.Title, 232, 158, palette::BrickRed.Darker(0.1));
    canvas.SetFont(Typeface::Sans, 17);
    canvas.WrappedText(notice.Body, 232, 192, 320, 24, palette::Ink);
    canvas.SetFont(Typeface::SansBold, 17);
    canvas.Text(notice.Footer, ScreenWidth / 2.0, 360, palette::DeepGreen, TextAlign::Centre);
    emblems::KestranyMark(canvas, ScreenWidth / 2.0, 452, 30);
    canvas.AddGrain(out.Rng(), 0.025);
    out.Save(notice.File, canvas, BmpLayout::Rgb24);
}

// --- loader -----------------------------------------------------------------------------------
// The game fills a bar from (225, 182) to (427, 194) in screen pixels, origin bottom-left.
// With the sprite's bottom edge 32 pixels below the screen, screen row y is picture row
// 480 - y from the top: the bar covers picture columns 225..427 and rows 286..298.

constexpr double BarLeft = 225, BarRight = 427;
constexpr double BarTop = ScreenHeight - 194, BarBottom = ScreenHeight - 182;

void Loader(PictureOutput& out) {
    Canvas canvas(PictureWidth, PictureHeight);
    DuskTown(canvas, out.Rng(), 0.35);
    emblems::KestranyMark(canvas, ScreenWidth / 2.0, 170, 64);
    canvas.RoundedRectangle(140, BarTop - 52, 360, BarBottom - BarTop + 72, 14);
    canvas.FillAndOutline(palette::Ink.WithAlpha(0.7), palette::HudOrange.WithAlpha(0.8), 2);
    canvas.SetFont(Typeface::CondensedBold, 17);
    canvas.OutlinedText("NAHR\u00c1V\u00c1M M\u011aSTO  \u00b7  LOADING THE CITY",
                        ScreenWidth / 2.0, BarTop - 16, palette::Cream, palette::Ink, 2,
                        TextAlign::Centre);
    // a bezel round the bar and a dark groove so the orange fill stands out
    canvas.RoundedRectangle(BarLeft - 7, BarTop - 7, BarRight - BarLeft + 14,
                            BarBottom - BarTop + 14, 6);
    canvas.FillLinear(0, BarTop - 7, 0, BarBottom + 7,
                      {{0, palette::Slate.Lighter(0.2)}, {1, palette::DeepSlate}}, true);
    canvas.Stroke(palette::Ink, 2.5);
    canvas.Rectangle(BarLeft - 1, BarTop - 1, BarRight - BarLeft + 2, BarBottom - BarTop + 2);
    canvas.Fill(palette::Ink);
    canvas.Rectangle(BarLeft, BarTop, BarRight - BarLeft, BarBottom - BarTop);
    canvas.FillLinear(0, BarTop, 0, BarBottom,
                      {{0, Colour::Rgb(24, 22, 22)}, {1, Colour::Rgb(54, 50, 48)}});
    canvas.AddGrain(out.Rng(), 0.02);
    out.Save("bitmaps/loader.bmp", canvas, BmpLayout::Rgb24);
}

} // namespace

void PaintNoticePictures(PictureOutput& out) {
    for (const auto& notice : Notices)
        ResponsibleNotice(out, notice);
    Loader(out);
}

} // namespace datagen
