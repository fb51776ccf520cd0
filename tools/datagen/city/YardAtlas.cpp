/*
 * Paints the yard and square surfaces into one 512-pixel square canvas and writes it as a BMP, and
 * maps each surface to its texture coordinates. WriteYardAtlas clears the canvas to grey, then
 * calls Paint for each surface in enum order. Paint looks up the surface's cell in Layout and
 * hands the cell's top-left pixel to a small painter function, which draws in absolute canvas
 * coordinates. YardUv reads the same Layout, so the picture and the coordinates stay in step. Many
 * painters draw from the shared Random, so the image depends on the generator's state and on the
 * order the surfaces are painted in.
 */
#include "city/YardAtlas.h"

#include <array>
#include <cmath>

#include "common/BmpWriter.h"
#include "common/Canvas.h"
#include "pictures/Emblems.h"

namespace datagen::city {

namespace {

// 512 / 64 gives an 8 x 8 grid of cells, so Layout columns run 0 to 7.
constexpr int AtlasPixels = YardAtlasPixels;
constexpr int Cell = 64;

// Col and Row are cell coordinates, not pixels. Cols is the width in cells, used only by YardUv;
// the painters of wide surfaces use their own fixed widths.
struct TCellSpan {
    int Col, Row, Cols;
};

// Where each surface lies, in the enum's order.
constexpr std::array<TCellSpan, int(TYardSurface::Count)> Layout{{
    {0, 0, 4}, {4, 0, 1}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1},            // lorry
    {0, 1, 2}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1},                       // van
    {5, 1, 1}, {6, 1, 1}, {7, 1, 1},                                  // wheels and chassis
    {0, 2, 1}, {1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {5, 2, 1}, // goods
    {6, 2, 1},                                                        //
    {0, 3, 2}, {2, 3, 1}, {3, 3, 1}, {4, 3, 1},                       // loading dock
    {0, 4, 1}, {1, 4, 1}, {2, 4, 1}, {3, 4, 1}, {4, 4, 1}, {5, 4, 1}, // square furniture
    {6, 4, 1}, {7, 4, 1}, {0, 5, 1}, {1, 5, 1}, {2, 5, 2},            //
}};

// Shared by the lorry's box, cab and plain paint cells so the model's faces match.
const Colour LorryGreen = palette::DeepGreen.Lighter(0.08);
const Colour VanCream = Colour::Rgb(244, 236, 214);
const Colour Glass = Colour::Rgb(70, 98, 124);

// Rectangle shorthand used by nearly every painter: a filled, unstroked box in canvas pixels.
void Box(Canvas& c, double x, double y, double w, double h, const Colour& colour) {
    c.Rectangle(x, y, w, h);
    c.Fill(colour);
}

// Scatters count small ellipses of random size and opacity (0.3 to 0.8) over the given area for
// grit and speckle.
void Specks(Canvas& c, double x, double y, double w, double h, int count, const Colour& colour,
            Random& rng) {
    for (int i = 0; i < count; ++i) {
        c.Ellipse(x + rng.Uniform(0, w), y + rng.Uniform(0, h), rng.Uniform(0.6, 1.8),
                  rng.Uniform(0.6, 1.4));
        c.Fill(colour.WithAlpha(rng.Uniform(0.3, 0.8)));
    }
}

// Boards running across the cell with dark gaps and a grain of thin streaks.
void Planks(Canvas& c, double x, double y, double w, double h, int boards, const Colour& wood,
            Random& rng) {
    // Each board is h / boards tall; for example, h = 64 with 4 boards gives 16-pixel boards. Each
    // board gets a random shade between the wood and a darker tone, five thin grain streaks kept 1
    // pixel off its edges, and a dark 1.2-pixel gap line along its top.
    const double board = h / boards;
    for (int b = 0; b < boards; ++b) {
        const Colour shade = wood.Mix(wood.Darker(0.25), rng.Uniform(0, 1));
        Box(c, x, y + b * board, w, board, shade);
        for (int s = 0; s < 5; ++s)
            Box(c, x, y + b * board + rng.Uniform(1, board - 1), w, 0.7, shade.Darker(0.12));
        Box(c, x, y + b * board, w, 1.2, wood.Darker(0.55));
    }
}

// A rounded pane shaded diagonally from light to dark glass with an ink outline, used for every
// cab, van and rear window.
void Window(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRectangle(x, y, w, h, 3);
    c.FillLinear(x, y, x + w, y + h,
                 {{0, Glass.Lighter(0.45)}, {0.5, Glass}, {1, Glass.Darker(0.2)}}, true);
    c.Stroke(palette::Ink, 1.5);
}

// Covers four cells (256 pixels). The gradient's x coordinates are both 0, so it varies only with
// height. Ribs start 16 pixels in and repeat every 32, giving eight at 16, 48 and so on up to 240.
void LorryBoxSide(Canvas& c, double x, double y) {
    const double w = 4 * Cell;
    c.Rectangle(x, y, w, Cell);
    c.FillLinear(0, y, 0, y + Cell, {{0, LorryGreen.Lighter(0.12)}, {1, LorryGreen.Darker(0.1)}});
    for (double s = x + 16; s < x + w; s += 32) // panel ribs
        Box(c, s, y, 1.5, Cell, LorryGreen.Darker(0.3));
    Box(c, x, y + Cell - 6, w, 6, palette::Ink.Lighter(0.2)); // lower rail
    Box(c, x, y, w, 3, palette::Cream.Darker(0.2));           // roof edge
    Box(c, x + 8, y + 43, w - 16, 4, palette::MenuOrange);    // amber stripe
    emblems::VelmirkaBottle(c, x + 30, y + 52, 40);
    c.SetFont(Typeface::CondensedBold, 30);
    c.OutlinedText("VELMIRKA", x + 52, y + 38, palette::MenuOrange, palette::Ink, 1.6);
    c.SetFont(Typeface::Condensed, 10);
    c.Text("HERBAL LIQUEUR FROM KESTRANY", x + 54, y + 57, palette::Cream);
}

// The 2-pixel ink line at x + 31 is the seam between the two doors; the bars at 12 and 50 sit one
// on each door.
void LorryBoxRear(Canvas& c, double x, double y) {
    Box(c, x, y, Cell, Cell, LorryGreen.Darker(0.05));
    Box(c, x + 31, y, 2, Cell, palette::Ink);
    for (double bx : {12.0, 50.0}) // locking bars
        Box(c, x + bx, y + 4, 2.5, Cell - 10, Colour::Rgb(170, 176, 180));
    Box(c, x, y + Cell - 6, Cell, 6, palette::Ink.Lighter(0.2));
    for (double lx : {4.0, 52.0}) // tail lamps
        Box(c, x + lx, y + Cell - 14, 8, 6, Colour::Rgb(210, 40, 30));
    Box(c, x + 20, y + Cell - 16, 24, 9, palette::Cream); // number plate
    Box(c, x + 22, y + Cell - 14, 20, 5, palette::Ink.Lighter(0.4));
}

// Shared by the lorry and the van, which differ only in paint. Grille bars start at y + 38 and
// repeat every 3 pixels below y + 50, giving four bars. The lamps centre at x + 9 and x + 55.
void CabFront(Canvas& c, double x, double y, const Colour& paint) {
    Box(c, x, y, Cell, Cell, paint);
    Window(c, x + 4, y + 4, Cell - 8, 26);
    Box(c, x + 14, y + 36, 36, 14, palette::Ink.Lighter(0.15)); // grille
    for (double g = y + 38; g < y + 50; g += 3)
        Box(c, x + 15, g, 34, 1, Colour::Rgb(150, 154, 158));
    for (double lx : {4.0, 50.0}) {
        c.Ellipse(x + lx + 5, y + 43, 5, 5);
        c.FillAndOutline(Colour::Rgb(255, 244, 200), palette::Ink, 1);
    }
    Box(c, x, y + Cell - 8, Cell, 8, Colour::Rgb(60, 62, 66)); // bumper
}

// The door outline and orange stripe stop at x + 52, leaving the cell's right edge plain so it can
// meet the box body.
void LorryCabSide(Canvas& c, double x, double y) {
    Box(c, x, y, Cell, Cell, LorryGreen);
    Window(c, x + 8, y + 6, 40, 22);
    c.Rectangle(x + 6, y + 4, 46, Cell - 12);
    c.Stroke(LorryGreen.Darker(0.4), 1.2);
    Box(c, x + 40, y + 34, 8, 3, Colour::Rgb(190, 194, 198)); // handle
    Box(c, x + 6, y + 42, 46, 3, palette::MenuOrange);
    Box(c, x, y + Cell - 8, Cell, 8, Colour::Rgb(60, 62, 66)); // step
}

// The cab takes 36 pixels at one end and the load space the rest. For VanSideRight at column 2, x
// = 128 and w = 128, so the cab starts at 220 and the load space at 128. For VanSide at column 0,
// the cab starts at 0 and the load space at 36.
void VanSide(Canvas& c, double x, double y, bool cabRight, Random& rng) {
    const double w = 2 * Cell;
    const double cab = cabRight ? x + w - 36 : x, load = cabRight ? x : x + 36;
    c.Rectangle(x, y, w, Cell);
    c.FillLinear(0, y, 0, y + Cell, {{0, VanCream.Lighter(0.3)}, {1, VanCream.Darker(0.08)}});
    Window(c, cab + (cabRight ? 8 : 4), y + 8, 24, 18);
    c.Rectangle(cab + 2, y + 6, 32, Cell - 14);
    c.Stroke(VanCream.Darker(0.35), 1.2);
    Box(c, x, y + 40, w, 5, palette::BrickRed);
    Box(c, x, y + 46, w, 2, palette::HudOrange);
    // a loaf and the bakery's name on the load space
    c.Ellipse(load + 18, y + 24, 13, 8);
    c.FillAndOutline(Colour::Rgb(206, 140, 66), palette::Ink, 1.2);
    for (int i = 0; i < 3; ++i) {
        c.Ellipse(load + 12 + i * 6, y + 21 + rng.Uniform(-0.5, 0.5), 1.5, 4);
        c.Fill(Colour::Rgb(246, 214, 150));
    }
    c.SetFont(Typeface::CondensedBold, 15);
    c.Text("BAKERY", load + 34, y + 24, palette::BrickRed);
    c.SetFont(Typeface::Condensed, 9);
    c.Text("KESTRANY", load + 36, y + 34, palette::Ink);
    Box(c, x, y + Cell - 6, w, 6, Colour::Rgb(60, 62, 66));
}

void VanRear(Canvas& c, double x, double y) {
    Box(c, x, y, Cell, Cell, VanCream);
    Window(c, x + 6, y + 6, 24, 16);
    Window(c, x + 34, y + 6, 24, 16);
    Box(c, x + 31, y, 2, Cell, palette::Ink.Lighter(0.3));
    Box(c, x, y + 40, Cell, 5, palette::BrickRed);
    for (double lx : {2.0, 56.0})
        Box(c, x + lx, y + 30, 6, 10, Colour::Rgb(210, 40, 30));
    Box(c, x + 20, y + 48, 24, 8, palette::White);
    Box(c, x, y + Cell - 6, Cell, 6, Colour::Rgb(60, 62, 66));
}

// Tread bands start 2 pixels in and repeat every 8, so eight bands cross the cell.
void Tyre(Canvas& c, double x, double y) {
    Box(c, x, y, Cell, Cell, Colour::Rgb(34, 34, 36));
    for (double t = 2; t < Cell; t += 8)
        Box(c, x + t, y, 3, Cell, Colour::Rgb(58, 58, 60));
}

// Six bolt heads sit 11 pixels from the centre at 60-degree steps. The highlight centre is offset
// to (28, 28) so the hub looks lit from the upper left.
void Hub(Canvas& c, double x, double y) {
    Box(c, x, y, Cell, Cell, Colour::Rgb(34, 34, 36));
    c.Ellipse(x + 32, y + 32, 19, 19);
    c.FillRadial(x + 28, y + 28, 2, 20,
                 {{0, Colour::Rgb(220, 222, 224)}, {1, Colour::Rgb(120, 124, 130)}});
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        c.Ellipse(x + 32 + 11 * std::cos(a), y + 32 + 11 * std::sin(a), 2, 2);
        c.Fill(palette::Ink.Lighter(0.2));
    }
}

// The dark fill shows only in the gaps. The top board is 16 pixels, the bottom board 14, and the
// three 12-pixel blocks fill the 34 pixels between them at x 0, 26 and 52.
void PalletSide(Canvas& c, double x, double y, Random& rng) {
    const Colour wood = Colour::Rgb(206, 170, 116);
    Box(c, x, y, Cell, Cell, palette::Ink.Lighter(0.1)); // the dark gaps between the blocks
    Planks(c, x, y, Cell, 16, 1, wood, rng);             // top deck board
    Planks(c, x, y + Cell - 14, Cell, 14, 1, wood, rng); // bottom board
    for (double bx : {0.0, 26.0, 52.0}) {                // blocks
        Box(c, x + bx, y + 16, 12, Cell - 30, wood.Darker(0.12));
        c.Rectangle(x + bx + 2, y + 24, 8, 6);
        c.Fill(wood.Darker(0.4)); // branding stamp
    }
}

// Five 10-pixel boards on a 13-pixel pitch end at x + 62, leaving 3-pixel dark gaps between
// boards.
void PalletTop(Canvas& c, double x, double y, Random& rng) {
    const Colour wood = Colour::Rgb(212, 178, 124);
    Box(c, x, y, Cell, Cell, palette::Ink.Lighter(0.1));
    for (int b = 0; b < 5; ++b)
        Planks(c, x + b * 13, y, 10, Cell, 1, wood, rng);
}

// Four 16-pixel planks framed by a 3-pixel border. The brace is built as a raw cairo path from
// bottom left to top right and stroked through the Canvas.
void CrateSide(Canvas& c, double x, double y, Random& rng) {
    const Colour wood = Colour::Rgb(190, 146, 92);
    Planks(c, x, y, Cell, Cell, 4, wood, rng);
    c.Rectangle(x + 1.5, y + 1.5, Cell - 3, Cell - 3);
    c.Stroke(wood.Darker(0.45), 3);
    cairo_t* cr = c.Context();
    cairo_move_to(cr, x + 4, y + Cell - 4);
    cairo_line_to(cr, x + Cell - 4, y + 4);
    c.Stroke(wood.Darker(0.3), 4); // diagonal brace
    c.SetFont(Typeface::CondensedBold, 11);
    c.Text("VELMIRKA", x + Cell / 2.0, y + 28, palette::Ink.WithAlpha(0.75), TextAlign::Centre);
    c.SetFont(Typeface::Condensed, 8);
    c.Text("THIS SIDE UP", x + Cell / 2.0, y + 44, palette::BrickRed.WithAlpha(0.8),
           TextAlign::Centre);
}

// Nail heads run down both side edges at x 6 and 58, at y 8, 24, 40 and 56, giving eight nails.
void CrateTop(Canvas& c, double x, double y, Random& rng) {
    const Colour wood = Colour::Rgb(198, 156, 100);
    Planks(c, x, y, Cell, Cell, 4, wood, rng);
    c.Rectangle(x + 1.5, y + 1.5, Cell - 3, Cell - 3);
    c.Stroke(wood.Darker(0.45), 3);
    for (double nx : {6.0, 58.0})
        for (double ny = 8; ny < Cell; ny += 16) {
            c.Ellipse(x + nx, y + ny, 1.3, 1.3);
            c.Fill(palette::Ink);
        }
}

// A 2 x 2 stack of 32-pixel cartons, each with its own shade, outline, tape strip and leaf mark.
void Cartons(Canvas& c, double x, double y, Random& rng) {
    const Colour card = Colour::Rgb(196, 158, 108);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const double bx = x + col * 32, by = y + row * 32;
            Box(c, bx, by, 32, 32, card.Mix(card.Darker(0.2), rng.Uniform(0, 1)));
            c.Rectangle(bx + 0.5, by + 0.5, 31, 31);
            c.Stroke(card.Darker(0.45), 1);
            Box(c, bx + 14, by, 4, 32, Colour::Rgb(214, 196, 150)); // tape
            emblems::Leaf(c, bx + 6, by + 24, 8, -0.5);
        }
    // Seven streaks run from the top edge to the bottom, each leaning by up to 20 pixels and with
    // random width and opacity.
    for (int i = 0; i < 7; ++i) { // the sheen of the stretch film
        cairo_t* cr = c.Context();
        const double sx = x + rng.Uniform(0, Cell);
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + rng.Uniform(-20, 20), y + Cell);
        c.Stroke(palette::White.WithAlpha(rng.Uniform(0.15, 0.35)), rng.Uniform(1, 3));
    }
}

// Four hand holes on a 15-pixel pitch, each a darker frame with a darker opening inside.
void BottleCrate(Canvas& c, double x, double y) {
    const Colour plastic = palette::HerbalGreen.Darker(0.1);
    Box(c, x, y, Cell, Cell, plastic);
    for (int i = 0; i < 4; ++i) { // hand holes and ribs
        Box(c, x + 4 + i * 15, y + 18, 10, 34, plastic.Darker(0.25));
        Box(c, x + 4 + i * 15, y + 24, 10, 22, Colour::Rgb(40, 80, 36));
    }
    c.RoundedRectangle(x + 18, y + 4, 28, 10, 4);
    c.Fill(plastic.Darker(0.5));
    c.SetFont(Typeface::CondensedBold, 9);
    c.Text("VELMIRKA", x + 32, y + 62, palette::MenuOrange, TextAlign::Centre);
}

// A 4 x 4 grid with one neck centred in each 16-pixel square, at offsets 8, 24, 40 and 56.
void BottleTops(Canvas& c, double x, double y) {
    Box(c, x, y, Cell, Cell, palette::HerbalGreen.Darker(0.3));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double cx = x + 8 + i * 16, cy = y + 8 + j * 16;
            c.Ellipse(cx, cy, 6.5, 6.5);
            c.Fill(Colour::Rgb(30, 70, 34));
            c.Ellipse(cx, cy, 3.5, 3.5);
            c.FillAndOutline(palette::HudOrange, palette::Ink, 0.8);
        }
}

// The number of specks grows with the area. A 64 x 64 cell gets 204 dark and 102 light specks; the
// 128 x 64 dock face gets 409 and 204.
void ConcreteFill(Canvas& c, double x, double y, double w, double h, Random& rng) {
    const Colour concrete = Colour::Rgb(176, 172, 164);
    Box(c, x, y, w, h, concrete);
    Specks(c, x, y, w, h, int(w * h / 20), concrete.Darker(0.2), rng);
    Specks(c, x, y, w, h, int(w * h / 40), concrete.Lighter(0.3), rng);
}

// Spans two cells. The hazard stripes are slanted quads, so they are clipped to the top 12-pixel
// band; the clip is saved and restored so later drawing is not cut off. The stripes start at x -
// 12 so the first one already covers the left edge.
void DockSide(Canvas& c, double x, double y, Random& rng) {
    const double w = 2 * Cell;
    ConcreteFill(c, x, y, w, Cell, rng);
    cairo_t* cr = c.Context();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, 12);
    cairo_clip(cr);
    Box(c, x, y, w, 12, palette::MenuOrange);
    for (double k = x - 12; k < x + w; k += 16) {
        c.Polygon({k, y + 12, k + 8, y + 12, k + 20, y, k + 12, y});
        c.Fill(palette::Ink);
    }
    cairo_restore(cr);
    for (double k = x; k < x + w; k += 32) // shuttering joints and water stains
        Box(c, k, y + 12, 1, Cell - 12, Colour::Rgb(140, 136, 128));
    for (int i = 0; i < 6; ++i)
        Box(c, x + rng.Uniform(0, w), y + 14, rng.Uniform(2, 5), rng.Uniform(10, 40),
            Colour::Rgb(120, 116, 108).WithAlpha(0.35));
}

// An 8 x 8 grid of short strokes whose slant flips with the parity of i + j, giving the
// alternating tread-plate pattern.
void Checker(Canvas& c, double x, double y) {
    c.Rectangle(x, y, Cell, Cell);
    c.FillLinear(x, y, x + Cell, y + Cell,
                 {{0, Colour::Rgb(170, 176, 182)}, {1, Colour::Rgb(120, 126, 132)}});
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const double cx = x + 4 + i * 8, cy = y + 4 + j * 8;
            cairo_t* cr = c.Context();
            const double d = (i + j) % 2 ? 2.5 : -2.5;
            cairo_move_to(cr, cx - d, cy - 2.5);
            cairo_line_to(cr, cx + d, cy + 2.5);
            c.Stroke(Colour::Rgb(210, 214, 218), 1.6);
        }
}

// Five 10-pixel slats on a 12.6-pixel pitch. The last slat starts at y + 51.4 and ends at y +
// 61.4, so dark gaps remain at the cell's bottom.
void BenchSlats(Canvas& c, double x, double y, Random& rng) {
    Box(c, x, y, Cell, Cell, palette::Ink.Lighter(0.15));
    const Colour wood = Colour::Rgb(170, 98, 52);
    for (int b = 0; b < 5; ++b)
        Planks(c, x, y + 1 + b * 12.6, Cell, 10, 1, wood, rng);
}

// Both gradient points share the same y, so the shading runs only across the cell, like light on a
// round bar.
void CastIron(Canvas& c, double x, double y) {
    const Colour iron = Colour::Rgb(34, 70, 52);
    c.Rectangle(x, y, Cell, Cell);
    c.FillLinear(x, y, x + Cell, y, {{0, iron.Darker(0.3)}, {0.45, iron.Lighter(0.2)}, {1, iron}});
}

// Odd rows start 16 pixels to the left, giving a running bond. Row 1 places blocks at -16, 16 and
// 48.
void PlanterStone(Canvas& c, double x, double y, Random& rng) {
    const Colour stone = Colour::Rgb(222, 200, 160);
    Box(c, x, y, Cell, Cell, stone.Darker(0.3));
    for (int row = 0; row < 4; ++row)
        for (int bx = -(row % 2) * 16; bx < Cell; bx += 32) {
            c.Rectangle(x + bx + 1, y + row * 16 + 1, 30, 14);
            c.Fill(stone.Mix(stone.Darker(0.15), rng.Uniform(0, 1)));
        }
    Box(c, x, y, Cell, 4, stone.Lighter(0.3)); // coping
    Specks(c, x, y, Cell, Cell, 60, stone.Darker(0.25), rng);
}

// A dark soil ground under 110 leaf blobs, then 70 flowers, each with a random petal colour and a
// small yellow centre.
void FlowerBed(Canvas& c, double x, double y, Random& rng) {
    const Colour petals[] = {Colour::Rgb(220, 40, 60), palette::MenuOrange,
                             Colour::Rgb(250, 220, 60), Colour::Rgb(240, 240, 250),
                             Colour::Rgb(170, 80, 180)};
    Box(c, x, y, Cell, Cell, Colour::Rgb(90, 62, 40));
    for (int i = 0; i < 110; ++i) {
        c.Ellipse(x + rng.Uniform(0, Cell), y + rng.Uniform(0, Cell), rng.Uniform(2, 4.5),
                  rng.Uniform(1.5, 3.5));
        c.Fill(palette::HerbalGreen.Mix(palette::DeepGreen, rng.Uniform(0, 0.7)));
    }
    for (int i = 0; i < 70; ++i) {
        const double fx = x + rng.Uniform(2, Cell - 2), fy = y + rng.Uniform(2, Cell - 2);
        c.Ellipse(fx, fy, 2.2, 2.2);
        c.Fill(petals[rng.Int(0, 4)]);
        c.Ellipse(fx, fy, 0.8, 0.8);
        c.Fill(Colour::Rgb(250, 230, 120));
    }
}

// The radial gradient reaches 46 pixels from the centre, just past the 45.25-pixel distance to
// each corner, so it covers the whole cell. The ripples stay at least 8 pixels inside the edges.
void Water(Canvas& c, double x, double y, Random& rng) {
    c.Rectangle(x, y, Cell, Cell);
    c.FillRadial(x + 32, y + 32, 0, 46,
                 {{0, Colour::Rgb(120, 190, 220)}, {1, Colour::Rgb(46, 110, 150)}});
    for (int i = 0; i < 14; ++i) {
        c.Ellipse(x + rng.Uniform(8, 56), y + rng.Uniform(8, 56), rng.Uniform(4, 12),
                  rng.Uniform(1, 2.5));
        c.Fill(palette::White.WithAlpha(rng.Uniform(0.2, 0.5)));
    }
}

// Shades from near white at the top to blue at the bottom, with 40 short falling streaks in white.
void Spray(Canvas& c, double x, double y, Random& rng) {
    c.Rectangle(x, y, Cell, Cell);
    c.FillLinear(x, y, x, y + Cell,
                 {{0, Colour::Rgb(236, 246, 252)}, {1, Colour::Rgb(150, 200, 230)}});
    for (int i = 0; i < 40; ++i) {
        const double sx = x + rng.Uniform(0, Cell);
        Box(c, sx, y + rng.Uniform(0, Cell), 1.2, rng.Uniform(4, 14),
            palette::White.WithAlpha(0.7));
    }
}

// Eight 8-pixel staves across the cell, each with a dark joint line on its left, under two 5-pixel
// hoops.
void TubWood(Canvas& c, double x, double y, Random& rng) {
    const Colour wood = Colour::Rgb(150, 96, 56);
    for (int s = 0; s < 8; ++s) {
        Box(c, x + s * 8, y, 8, Cell, wood.Mix(wood.Darker(0.25), rng.Uniform(0, 1)));
        Box(c, x + s * 8, y, 1, Cell, wood.Darker(0.5));
    }
    for (double hy : {8.0, 50.0}) // iron hoops
        Box(c, x, y + hy, Cell, 5, palette::Ink.Lighter(0.25));
}

void Soil(Canvas& c, double x, double y, Random& rng) {
    Box(c, x, y, Cell, Cell, Colour::Rgb(84, 58, 38));
    Specks(c, x, y, Cell, Cell, 120, Colour::Rgb(130, 100, 70), rng);
}

// shade is drawn from -0.3 to 0.35. Positive values lighten the leaf colour and negative ones
// darken it by their size.
void BoxLeaves(Canvas& c, double x, double y, Random& rng) {
    const Colour leaf = Colour::Rgb(52, 110, 50);
    Box(c, x, y, Cell, Cell, leaf.Darker(0.25));
    for (int i = 0; i < 260; ++i) {
        const double shade = rng.Uniform(-0.3, 0.35);
        c.Ellipse(x + rng.Uniform(0, Cell), y + rng.Uniform(0, Cell), rng.Uniform(1.2, 2.8),
                  rng.Uniform(1, 2));
        c.Fill(shade > 0 ? leaf.Lighter(shade) : leaf.Darker(-shade));
    }
}

void YoungBark(Canvas& c, double x, double y, Random& rng) {
    Box(c, x, y, Cell, Cell, Colour::Rgb(120, 96, 70));
    for (int i = 0; i < 24; ++i)
        Box(c, x + rng.Uniform(0, Cell), y, 1.5, Cell, Colour::Rgb(84, 66, 48));
}

// Only the cell's top-left pixel comes from Layout; painters of wide surfaces draw their own
// widths. The Count case draws nothing.
void Paint(Canvas& c, TYardSurface surface, Random& rng) {
    const TCellSpan span = Layout[size_t(surface)];
    const double x = span.Col * Cell, y = span.Row * Cell;
    using S = TYardSurface;
    switch (surface) {
    case S::LorryBoxSide:
        LorryBoxSide(c, x, y);
        break;
    case S::LorryBoxRear:
        LorryBoxRear(c, x, y);
        break;
    case S::LorryCabFront:
        CabFront(c, x, y, LorryGreen);
        break;
    case S::LorryCabSide:
        LorryCabSide(c, x, y);
        break;
    case S::LorryPaint:
        Box(c, x, y, Cell, Cell, LorryGreen);
        break;
    case S::VanSide:
        VanSide(c, x, y, false, rng);
        break;
    case S::VanSideRight:
        VanSide(c, x, y, true, rng);
        break;
    case S::VanFront:
        CabFront(c, x, y, VanCream);
        break;
    case S::VanRear:
        VanRear(c, x, y);
        break;
    case S::VanPaint:
        Box(c, x, y, Cell, Cell, VanCream);
        break;
    case S::Tyre:
        Tyre(c, x, y);
        break;
    case S::Hub:
        Hub(c, x, y);
        break;
    case S::Chassis:
        Box(c, x, y, Cell, Cell, Colour::Rgb(44, 46, 50));
        break;
    case S::PalletSide:
        PalletSide(c, x, y, rng);
        break;
    case S::PalletTop:
        PalletTop(c, x, y, rng);
        break;
    case S::CrateSide:
        CrateSide(c, x, y, rng);
        break;
    case S::CrateTop:
        CrateTop(c, x, y, rng);
        break;
    case S::Cartons:
        Cartons(c, x, y, rng);
        break;
    case S::BottleCrate:
        BottleCrate(c, x, y);
        break;
    case S::BottleTops:
        BottleTops(c, x, y);
        break;
    case S::DockSide:
        DockSide(c, x, y, rng);
        break;
    case S::Concrete:
        ConcreteFill(c, x, y, Cell, Cell, rng);
        break;
    case S::Bumper:
        Box(c, x, y, Cell, Cell, Colour::Rgb(28, 28, 30));
        break;
    case S::Checker:
        Checker(c, x, y);
        break;
    case S::BenchSlats:
        BenchSlats(c, x, y, rng);
        break;
    case S::CastIron:
        CastIron(c, x, y);
        break;
    case S::PlanterStone:
        PlanterStone(c, x, y, rng);
        break;
    case S::Flowers:
        FlowerBed(c, x, y, rng);
        break;
    case S::Water:
        Water(c, x, y, rng);
        break;
    case S::Spray:
        Spray(c, x, y, rng);
        break;
    case S::TubWood:
        TubWood(c, x, y, rng);
        break;
    case S::Soil:
        Soil(c, x, y, rng);
        break;
    case S::Box:
        BoxLeaves(c, x, y, rng);
        break;
    case S::Bark:
        YoungBark(c, x, y, rng);
        break;
    case S::Count:
        break;
    }
}

} // namespace

// Converts the cell span to 0–1 coordinates and pulls each edge in by 2 pixels. v is flipped as 1
// minus the pixel row fraction, so the bitmap's top row maps near v = 1. For LorryBoxSide, u runs
// from 0.0039 to 0.4961 and v from 0.8789 to 0.9961.
UvRect YardUv(TYardSurface surface) {
    const TCellSpan span = Layout[size_t(surface)];
    const float inset = 2.0f / AtlasPixels;
    const float u0 = float(span.Col * Cell) / AtlasPixels,
                u1 = float((span.Col + span.Cols) * Cell) / AtlasPixels;
    const float top = float(span.Row * Cell) / AtlasPixels,
                bottom = float((span.Row + 1) * Cell) / AtlasPixels;
    return {u0 + inset, 1.0f - bottom + inset, u1 - inset, 1.0f - top - inset};
}

// Grain is added after every surface is painted, so it covers all cells evenly. The BMP is written
// as 24-bit RGB, which drops alpha, while the returned buffer keeps all four channels.
std::vector<uint8_t> WriteYardAtlas(const std::filesystem::path& file, Random& rng) {
    Canvas c(AtlasPixels, AtlasPixels);
    c.Clear(Colour::Rgb(128, 128, 128));
    for (int s = 0; s < int(TYardSurface::Count); ++s)
        Paint(c, TYardSurface(s), rng);
    c.AddGrain(rng, 0.02);
    std::vector<uint8_t> rgba = c.Rgba();
    WriteBmp(file, AtlasPixels, AtlasPixels, rgba, BmpLayout::Rgb24);
    return rgba;
}

} // namespace datagen::city
