/*
 * Paints the texture atlas for the city's buildings on a 1024-pixel square split into 64-pixel
 * cells, and returns the UV rectangle of each piece. BayCell is the single map from facade, bay
 * kind and colour to a cell, used both when painting and by BayUv, so the painted cells and their
 * lookups match. PaintAtlas draws every bay, the surfaces in row 5 and the signs from row 12 on,
 * taking all its variation from one Random. WriteBuildingAtlas paints once in colour, then repeats
 * the painting with lit glass turned magenta to build a separate alpha image of the lit windows.
 */
#include "city/BuildingAtlas.h"

#include <array>
#include <cmath>

#include "common/BmpWriter.h"
#include "common/Canvas.h"

namespace datagen::city {

namespace {

constexpr int AtlasPixels = 1024;
// Every atlas piece starts on this 64-pixel grid, giving 16 cells across and 16 down.
constexpr int Cell = 64;
constexpr int BayHeight = 48; // one storey: 0.75 units at 64 pixels a unit
// Signs take rows 12 to 15, four signs to a row, each four cells wide; 15 signs fill rows 12..15.
constexpr int SignRow = 12;
constexpr int SignCells = 4;

// Counts come from the header constants; BayCell and PaintBay reduce colour modulo these counts
// before indexing.
const std::array<Colour, SpaColours> SpaWalls{
    Colour::Rgb(244, 228, 188), Colour::Rgb(232, 192, 96),  Colour::Rgb(236, 176, 170),
    Colour::Rgb(190, 214, 160), Colour::Rgb(170, 198, 222), Colour::Rgb(240, 238, 230)};
const std::array<Colour, FlatColours> FlatWalls{
    Colour::Rgb(196, 194, 186), Colour::Rgb(214, 200, 172), Colour::Rgb(176, 200, 176),
    Colour::Rgb(170, 190, 210)};
const std::array<Colour, ShopColours> Awnings{Colour::Rgb(184, 48, 40), Colour::Rgb(46, 124, 70),
                                              Colour::Rgb(46, 82, 150), Colour::Rgb(229, 138, 0),
                                              Colour::Rgb(120, 72, 40), Colour::Rgb(30, 130, 140)};

struct TCellPos {
    int Col, Row;
};

// Where each facade's bays sit: first row and column of its windows, doors and walls.
TCellPos BayCell(TFacade facade, TBay bay, int colour) {
    const bool lit = bay == TBay::LitWindow;
    // Row 0 holds spa windows (two columns per colour, unlit then lit), row 1 spa doors and walls,
    // row 2 flats, row 3 shops followed by brick and hospital, and row 4 glass, station and metal.
    switch (facade) {
    case TFacade::Spa:
        colour %= SpaColours;
        if (bay == TBay::Door)
            return {colour, 1};
        if (bay == TBay::Wall)
            return {6 + colour, 1};
        if (bay == TBay::Shop)
            return {colour, 3};
        // Colour 3, lit, gives column 7: each colour takes an unlit and a lit cell side by side.
        return {colour * 2 + (lit ? 1 : 0), 0};
    case TFacade::Flats:
        colour %= FlatColours;
        if (bay == TBay::Door)
            return {8 + colour, 2};
        if (bay == TBay::Wall)
            return {12 + colour, 2};
        if (bay == TBay::Shop)
            return {colour, 3};
        return {colour * 2 + (lit ? 1 : 0), 2};
    case TFacade::Brick:
    case TFacade::Hospital: {
        // Brick takes columns 6..9 of row 3, directly after the six shop cells, and the hospital
        // takes 10..13.
        const int base = facade == TFacade::Brick ? 6 : 10;
        const int offset[] = {0, 1, 2, 0, 3}; // Window, LitWindow, Door, Shop, Wall
        return {base + offset[int(bay)], 3};
    }
    case TFacade::Glass:
    case TFacade::Station:
    case TFacade::Metal: {
        // Four columns per facade: glass at 0, station at 4, metal at 8.
        const int base = facade == TFacade::Glass ? 0 : facade == TFacade::Station ? 4 : 8;
        const int offset[] = {0, 1, 2, 0, 3};
        return {base + offset[int(bay)], 4};
    }
    }
    return {0, 0};
}

// A bay uses only the top 48 pixels of its 64-pixel cell, so heightPixels sets the bottom edge. V
// is flipped to count from the image bottom. Col 2, row 0 gives u 0.125..0.1875 and v 0.953..1.0,
// each pulled in by 3/1024.
UvRect CellUv(int col, int row, int widthCells, int heightPixels) {
    const float inset = 3.0f / AtlasPixels; // keeps filtering and mipmaps off the neighbours
    const float u0 = float(col * Cell) / AtlasPixels,
                u1 = float((col + widthCells) * Cell) / AtlasPixels;
    const float top = float(row * Cell) / AtlasPixels,
                bottom = float(row * Cell + heightPixels) / AtlasPixels;
    return {u0 + inset, 1.0f - bottom + inset, u1 - inset, 1.0f - top - inset};
}

// Canvas works on a current path: each shape is built first, and Fill then paints it.
void Box(Canvas& c, double x, double y, double w, double h, const Colour& colour) {
    c.Rectangle(x, y, w, h);
    c.Fill(colour);
}

// While the night mask is painted, lit glass comes out as pure magenta: the atlas's alpha keeps
// those pixels out of the night overlay, so lit windows glow in the dark.
bool PaintingNightMask = false;
constexpr Colour NightMaskColour = Colour::Rgb(255, 0, 255);

// Both random draws happen before the mask check, so the mask pass consumes exactly the same
// numbers as the colour pass and every later shape lands in the same place.
Colour GlassColour(bool lit, Random& rng) {
    const Colour glass =
        lit ? Colour::Rgb(255, 214, 120).Mix(Colour::Rgb(255, 240, 190), rng.Uniform(0, 0.5))
            : Colour::Rgb(52, 70, 92).Mix(Colour::Rgb(90, 116, 140), rng.Uniform(0, 0.4));
    return PaintingNightMask && lit ? NightMaskColour : glass;
}

// A framed window with a cross of glazing bars and a sill.
void Window(Canvas& c, double x, double y, double w, double h, bool lit, const Colour& frame,
            Random& rng) {
    // Layers from the outside in: a dark border 2 px wider on each side, the frame, then the glass
    // inset by 2 px.
    Box(c, x - 2, y - 2, w + 4, h + 4, frame.Darker(0.35));
    Box(c, x, y, w, h, frame);
    c.Rectangle(x + 2, y + 2, w - 4, h - 4);
    const Colour glass = GlassColour(lit, rng);
    // The gradient fills the glass rectangle built just above, lighter at the top-left corner.
    c.FillLinear(x, y, x + w, y + h, {{0, glass.Lighter(0.15)}, {1, glass}});
    Box(c, x + w / 2 - 1, y + 2, 2, h - 4, frame);
    // The transom bar sits at 40 % of the height, above the middle.
    Box(c, x + 2, y + h * 0.4, w - 4, 2, frame);
    Box(c, x - 3, y + h, w + 6, 3, frame.Lighter(0.2));
}

void Wall(Canvas& c, int x, int y, const Colour& wall, Random& rng) {
    Box(c, x, y, Cell, BayHeight, wall);
    // Forty small darker blots at 60 % opacity break up the flat wall colour.
    for (int i = 0; i < 40; ++i) { // weathering
        c.Ellipse(x + rng.Uniform(0, Cell), y + rng.Uniform(0, BayHeight), rng.Uniform(1, 4),
                  rng.Uniform(1, 3));
        c.Fill(wall.Darker(rng.Uniform(0.02, 0.08)).WithAlpha(0.6));
    }
    Box(c, x, y, Cell, 3, wall.Darker(0.18)); // cornice between storeys
}

void Bricks(Canvas& c, int x, int y, Random& rng) {
    const Colour brick = Colour::Rgb(156, 70, 50);
    Box(c, x, y, Cell, BayHeight, brick.Darker(0.4));
    // Twelve courses of 4 px; odd courses start 4 px to the left so the joints stagger. Each brick
    // is 7 × 3, leaving 1 px of the darker background as mortar.
    for (int row = 0; row < BayHeight / 4; ++row)
        for (int bx = -(row % 2) * 4; bx < Cell; bx += 8) {
            c.Rectangle(x + bx + 0.5, y + row * 4 + 0.5, 7, 3);
            c.Fill(brick.Mix(brick.Darker(0.3), rng.Uniform(0, 1)));
        }
}

void Door(Canvas& c, int x, int y, const Colour& frame, Random& rng) {
    const Colour wood = Colour::Rgb(110, 66, 36).Lighter(rng.Uniform(0, 0.15));
    Box(c, x + 18, y + 8, 28, BayHeight - 8, frame.Darker(0.3));
    Box(c, x + 21, y + 11, 22, BayHeight - 11, wood);
    Box(c, x + 23, y + 14, 8, 14, GlassColour(false, rng));
    Box(c, x + 33, y + 14, 8, 14, GlassColour(false, rng));
    Box(c, x + 38, y + 32, 3, 3, Colour::Rgb(220, 190, 90));
    Box(c, x + 14, y + BayHeight - 3, 36, 3, Colour::Rgb(170, 166, 160));
}

// Shop fronts share one row of cells for every facade; only the awning colour varies.
void ShopFront(Canvas& c, int x, int y, const Colour& awning, Random& rng) {
    Box(c, x, y, Cell, BayHeight, Colour::Rgb(60, 56, 52));
    c.Rectangle(x + 4, y + 16, Cell - 8, BayHeight - 20);
    // Both ends of the gradient use lit glass, so shop windows count as lit in the night mask.
    c.FillLinear(x, y + 16, x + Cell, y + BayHeight,
                 {{0, GlassColour(true, rng)}, {1, GlassColour(true, rng).Darker(0.25)}});
    for (int i = 0; i < 5; ++i) // goods on display
        Box(c, x + 8 + i * 10, y + 34 - rng.Int(0, 8), 7, 10 + rng.Int(0, 6),
            Awnings[rng.Int(0, ShopColours - 1)].Lighter(0.2));
    for (int s = 0; s < 8; ++s) // striped awning
        Box(c, x + s * 8, y + 4, 8, 12, s % 2 ? awning : Colour::Rgb(246, 240, 228));
    Box(c, x, y + 16, Cell, 2, awning.Darker(0.3));
}

// A wall bay gets a blind panel and a door bay gets a door; the other kinds get shutters around a
// window, lit or not by the bay kind.
void SpaBay(Canvas& c, int x, int y, int colour, TBay bay, Random& rng) {
    const Colour wall = SpaWalls[colour];
    Wall(c, x, y, wall, rng);
    if (bay == TBay::Wall) {
        Box(c, x + 8, y + 10, Cell - 16, BayHeight - 18, wall.Darker(0.06)); // blind panel
        return;
    }
    if (bay == TBay::Door) {
        Door(c, x, y, Colour::Rgb(250, 248, 240), rng);
        return;
    }
    const Colour shutter = Colour::Rgb(62, 110, 70);
    Box(c, x + 10, y + 10, 8, 30, shutter);
    Box(c, x + 46, y + 10, 8, 30, shutter);
    for (int i = 0; i < 6; ++i) {
        Box(c, x + 10, y + 12 + i * 5, 8, 1, shutter.Darker(0.3));
        Box(c, x + 46, y + 12 + i * 5, 8, 1, shutter.Darker(0.3));
    }
    // The window is 22 px wide and centred in the 64-pixel cell, between the two shutters at 10
    // and 46.
    Window(c, x + 21, y + 10, 22, 30, bay == TBay::LitWindow, Colour::Rgb(250, 248, 240), rng);
    c.Ellipse(x + 32, y + 8, 14, 5); // stucco arch over the window
    c.Fill(wall.Lighter(0.3));
}

// Every flats bay gets a 1 px joint at its left edge, so a row of bays reads as panels; wall bays
// get nothing more.
void FlatBay(Canvas& c, int x, int y, int colour, TBay bay, Random& rng) {
    const Colour wall = FlatWalls[colour];
    Wall(c, x, y, wall, rng);
    Box(c, x, y + 3, 1, BayHeight - 3, wall.Darker(0.25)); // panel joint
    if (bay == TBay::Door) {
        Door(c, x, y, Colour::Rgb(200, 200, 200), rng);
        return;
    }
    if (bay == TBay::Wall)
        return;
    Window(c, x + 10, y + 12, 44, 24, bay == TBay::LitWindow, Colour::Rgb(236, 236, 232), rng);
    Box(c, x + 6, y + 38, 52, 3, wall.Darker(0.3)); // balcony rail
}

// A door bay here is a roller shutter: a grey panel with ten dark slats.
void BrickBay(Canvas& c, int x, int y, TBay bay, Random& rng) {
    Bricks(c, x, y, rng);
    if (bay == TBay::Wall)
        return;
    if (bay == TBay::Door) {
        Box(c, x + 6, y + 6, 52, BayHeight - 6, Colour::Rgb(70, 84, 90));
        for (int s = 0; s < 10; ++s)
            Box(c, x + 6, y + 8 + s * 4, 52, 1, Colour::Rgb(40, 48, 52));
        return;
    }
    const bool lit = bay == TBay::LitWindow;
    Box(c, x + 10, y + 8, 44, 34, Colour::Rgb(200, 196, 186));
    // A 4 × 3 grid of panes on a 10.5 px pitch, each drawing its own glass colour.
    for (int gx = 0; gx < 4; ++gx)
        for (int gy = 0; gy < 3; ++gy)
            Box(c, x + 12 + gx * 10.5, y + 10 + gy * 10.5, 9, 9, GlassColour(lit, rng));
}

// Shared by facades whose bays differ only in wall, band colour and window height; the hospital
// passes a 26 px window.
void PlainBay(Canvas& c, int x, int y, const Colour& wall, const Colour& band, TBay bay,
              double windowHeight, Random& rng) {
    Wall(c, x, y, wall, rng);
    Box(c, x, y + BayHeight - 8, Cell, 4, band);
    if (bay == TBay::Door) {
        Door(c, x, y, Colour::Rgb(230, 230, 230), rng);
        return;
    }
    if (bay != TBay::Wall)
        Window(c, x + 6, y + 10, 52, windowHeight, bay == TBay::LitWindow,
               Colour::Rgb(220, 224, 228), rng);
}

void GlassBay(Canvas& c, int x, int y, TBay bay, Random& rng) {
    Box(c, x, y, Cell, BayHeight, Colour::Rgb(150, 160, 170));
    if (bay == TBay::Wall)
        return;
    // Two panes 29 px wide, 31 px apart. Each pane fills its own rectangle with the gradient
    // spanning the whole cell, so the shading runs on across both panes.
    for (int gx = 0; gx < 2; ++gx) {
        c.Rectangle(x + 2 + gx * 31, y + 4, 29, BayHeight - 6);
        const Colour glass =
            GlassColour(bay == TBay::LitWindow, rng).Mix(Colour::Rgb(90, 150, 190), 0.4);
        // The door panel is drawn over the glass, so a door bay keeps glass on either side of it.
        c.FillLinear(x, y, x + Cell, y + BayHeight, {{0, glass.Lighter(0.3)}, {1, glass}});
    }
    if (bay == TBay::Door)
        Box(c, x + 16, y + 20, 32, BayHeight - 20, Colour::Rgb(40, 44, 50));
}

void StationBay(Canvas& c, int x, int y, TBay bay, Random& rng) {
    const Colour wall = Colour::Rgb(226, 196, 120);
    Wall(c, x, y, wall, rng);
    Box(c, x, y + BayHeight - 6, Cell, 6, Colour::Rgb(150, 120, 90));
    if (bay == TBay::Wall)
        return;
    if (bay == TBay::Door) {
        Door(c, x, y, Colour::Rgb(240, 230, 200), rng);
        return;
    }
    // The ellipse and rectangle form one path, an arched opening; the glass is a smaller copy 2 px
    // inside, and the final box is the central mullion.
    c.Ellipse(x + 32, y + 16, 14, 10);
    c.Rectangle(x + 18, y + 16, 28, 26);
    c.Fill(Colour::Rgb(250, 244, 228));
    c.Ellipse(x + 32, y + 17, 12, 8);
    c.Rectangle(x + 20, y + 17, 24, 24);
    c.Fill(GlassColour(bay == TBay::LitWindow, rng));
    Box(c, x + 31, y + 9, 2, 33, Colour::Rgb(250, 244, 228));
}

void MetalBay(Canvas& c, int x, int y, TBay bay, Random& rng) {
    const Colour sheet = Colour::Rgb(150, 170, 176);
    Box(c, x, y, Cell, BayHeight, sheet);
    // A 1.5 px darker stripe every 4 px gives a corrugated look.
    for (int s = 0; s < Cell; s += 4)
        Box(c, x + s, y, 1.5, BayHeight, sheet.Darker(0.2));
    if (bay == TBay::Door) {
        Box(c, x + 4, y + 4, 56, BayHeight - 4, Colour::Rgb(190, 120, 40));
        for (int s = 0; s < 11; ++s)
            Box(c, x + 4, y + 6 + s * 4, 56, 1, Colour::Rgb(120, 70, 20));
    } else if (bay != TBay::Wall) {
        Box(c, x + 8, y + 8, 48, 10, GlassColour(bay == TBay::LitWindow, rng));
    }
}

// Eight rows of 8 px tiles, odd rows offset by 4 px; scalloped tiles use rounded rectangles.
void RoofTiles(Canvas& c, int x, int y, const Colour& tile, bool scalloped, Random& rng) {
    Box(c, x, y, Cell, Cell, tile.Darker(0.35));
    for (int row = 0; row < 8; ++row)
        for (int tx = -(row % 2) * 4; tx < Cell; tx += 8) {
            const Colour shade = tile.Mix(tile.Darker(0.25), rng.Uniform(0, 1));
            if (scalloped)
                c.RoundedRectangle(x + tx + 0.5, y + row * 8 + 0.5, 7, 7.5, 3);
            else
                c.Rectangle(x + tx + 0.5, y + row * 8 + 0.5, 7, 7);
            c.Fill(shade);
        }
}

// 160 random ellipses lightened or darkened by up to 0.3 over a darker base.
void Foliage(Canvas& c, int x, int y, const Colour& leaf, Random& rng) {
    Box(c, x, y, Cell, Cell, leaf.Darker(0.2));
    for (int i = 0; i < 160; ++i) {
        const double shade = rng.Uniform(-0.3, 0.3);
        c.Ellipse(x + rng.Uniform(0, Cell), y + rng.Uniform(0, Cell), rng.Uniform(2, 5),
                  rng.Uniform(1.5, 4));
        c.Fill(shade > 0 ? leaf.Lighter(shade) : leaf.Darker(-shade));
    }
}

void Surface(Canvas& c, TSurface surface, Random& rng) {
    // Each surface's cell column is its enum value, all in row 5, so there can be at most 16
    // surfaces.
    const int x = int(surface) * Cell, y = 5 * Cell;
    switch (surface) {
    case TSurface::RoofRed:
        RoofTiles(c, x, y, Colour::Rgb(176, 70, 44), true, rng);
        break;
    case TSurface::RoofSlate:
        RoofTiles(c, x, y, Colour::Rgb(84, 94, 110), false, rng);
        break;
    case TSurface::RoofGravel:
        Box(c, x, y, Cell, Cell, Colour::Rgb(140, 136, 128));
        for (int i = 0; i < 400; ++i) {
            c.Ellipse(x + rng.Uniform(0, Cell), y + rng.Uniform(0, Cell), 0.9, 0.9);
            c.Fill(Colour::Rgb(140, 136, 128).Mix(Colour::Rgb(220, 216, 206), rng.Uniform(0, 1)));
        }
        break;
    // Brick courses are painted from the cell top in 48 px steps, starting at 0 and 48.
    case TSurface::Chimney:
        for (int k = 0; k < Cell; k += BayHeight)
            Bricks(c, x, y + k, rng);
        break;
    case TSurface::Leaves:
        Foliage(c, x, y, Colour::Rgb(74, 136, 52), rng);
        break;
    case TSurface::DarkLeaves:
        Foliage(c, x, y, Colour::Rgb(34, 84, 50), rng);
        break;
    case TSurface::Bark:
        Box(c, x, y, Cell, Cell, Colour::Rgb(96, 70, 48));
        for (int i = 0; i < 30; ++i)
            Box(c, x + rng.Uniform(0, Cell), y, 1.5, Cell, Colour::Rgb(60, 44, 30));
        break;
    case TSurface::Metal:
        c.Rectangle(x, y, Cell, Cell);
        c.FillLinear(x, y, x + Cell, y,
                     {{0, Colour::Rgb(60, 64, 70)},
                      {0.5, Colour::Rgb(130, 136, 142)},
                      {1, Colour::Rgb(60, 64, 70)}});
        break;
    case TSurface::LampGlass:
        c.Rectangle(x, y, Cell, Cell);
        c.FillRadial(x + Cell / 2, y + Cell / 2, 0, Cell / 2,
                     {{0, Colour::Rgb(255, 250, 220)}, {1, Colour::Rgb(250, 210, 120)}});
        break;
    case TSurface::Stone:
        Box(c, x, y, Cell, Cell, Colour::Rgb(236, 232, 220));
        for (int k = 4; k < Cell; k += 10)
            Box(c, x + k, y, 2, Cell, Colour::Rgb(210, 204, 190)); // fluting
        break;
    case TSurface::CraneYellow:
        Box(c, x, y, Cell, Cell, Colour::Rgb(236, 180, 30));
        // The clip keeps the diagonal hazard stripes inside the cell; save and restore put the
        // previous clip back.
        cairo_save(c.Context());
        cairo_rectangle(c.Context(), x, y, Cell, Cell);
        cairo_clip(c.Context());
        // Stripes run from bottom-left to top-right every 16 px, starting one cell to the left so
        // the left part of the cell is covered too.
        for (int k = -Cell; k < Cell; k += 16) {
            cairo_move_to(c.Context(), x + k, y + Cell);
            cairo_line_to(c.Context(), x + k + Cell, y);
            c.Stroke(Colour::Rgb(40, 36, 30), 4);
        }
        cairo_restore(c.Context());
        break;
    }
}

struct TSignStyle {
    const char* Text;
    Colour Board;
    Colour Letters;
};

// Indexed by TSign's value, so this list must follow the enum's order and hold exactly
// TSign::Count entries.
const std::array<TSignStyle, int(TSign::Count)> Signs{{
    {"GRAND HOTEL", Colour::Rgb(40, 50, 90), Colour::Rgb(246, 214, 120)},
    {"CINEMA", Colour::Rgb(150, 20, 30), Colour::Rgb(255, 236, 160)},
    {"HOSPITAL", Colour::Rgb(246, 246, 246), Colour::Rgb(200, 30, 30)},
    {"MALL", Colour::Rgb(229, 138, 0), Colour::Rgb(255, 255, 255)},
    {"KESTRANY", Colour::Rgb(36, 44, 58), Colour::Rgb(246, 232, 196)},
    {"VELMIRKA", Colour::Rgb(38, 84, 44), Colour::Rgb(255, 162, 0)},
    {"HARBOUR", Colour::Rgb(30, 60, 110), Colour::Rgb(255, 255, 255)},
    {"LABORATORY", Colour::Rgb(240, 244, 248), Colour::Rgb(30, 90, 150)},
    {"SPORTS HALL", Colour::Rgb(20, 110, 60), Colour::Rgb(255, 255, 255)},
    {"RESTAURANT", Colour::Rgb(110, 50, 30), Colour::Rgb(250, 220, 150)},
    {"TOWN HALL", Colour::Rgb(226, 214, 180), Colour::Rgb(60, 40, 30)},
    {"STATION", Colour::Rgb(36, 44, 58), Colour::Rgb(246, 232, 196)},
    {"SERVICE", Colour::Rgb(30, 60, 140), Colour::Rgb(255, 214, 0)},
    {"COLONNADE", Colour::Rgb(236, 232, 220), Colour::Rgb(90, 70, 40)},
    {"PETROL", Colour::Rgb(200, 30, 30), Colour::Rgb(255, 255, 255)},
}};

void PaintSign(Canvas& c, TSign sign) {
    const int k = int(sign);
    // Sign k sits at column (k % 4) × 4 and row 12 + k / 4; sign 5 goes to column 4, row 13.
    const double x = (k % 4) * SignCells * Cell, y = (SignRow + k / 4) * Cell;
    const TSignStyle& style = Signs[k];
    c.RoundedRectangle(x + 2, y + 4, SignCells * Cell - 4, Cell - 8, 8);
    c.FillAndOutline(style.Board, style.Letters, 3);
    double size = 40;
    c.SetFont(Typeface::CondensedBold, size);
    // Shrinks the font 2 points at a time from 40 until the text fits within 232 px, leaving 12 px
    // either side.
    while (c.TextWidth(style.Text) > SignCells * Cell - 24)
        c.SetFont(Typeface::CondensedBold, size -= 2);
    // The baseline sits 0.36 of the font size below the cell's middle, which roughly centres the
    // capitals vertically.
    c.Text(style.Text, x + SignCells * Cell / 2.0, y + Cell / 2.0 + size * 0.36, style.Letters,
           TextAlign::Centre);
}

void PaintBay(Canvas& c, TFacade facade, TBay bay, int colour, Random& rng) {
    const TCellPos cell = BayCell(facade, bay, colour);
    const int x = cell.Col * Cell, y = cell.Row * Cell;
    // Shop bays use the shop front for every facade, coloured by the awning list.
    if (bay == TBay::Shop) {
        ShopFront(c, x, y, Awnings[colour % ShopColours], rng);
        return;
    }
    switch (facade) {
    case TFacade::Spa:
        SpaBay(c, x, y, colour % SpaColours, bay, rng);
        break;
    case TFacade::Flats:
        FlatBay(c, x, y, colour % FlatColours, bay, rng);
        break;
    case TFacade::Brick:
        BrickBay(c, x, y, bay, rng);
        break;
    case TFacade::Hospital:
        PlainBay(c, x, y, Colour::Rgb(240, 242, 244), Colour::Rgb(60, 120, 190), bay, 26, rng);
        break;
    case TFacade::Glass:
        GlassBay(c, x, y, bay, rng);
        break;
    case TFacade::Station:
        StationBay(c, x, y, bay, rng);
        break;
    case TFacade::Metal:
        MetalBay(c, x, y, bay, rng);
        break;
    }
}

} // namespace

// Uses the same BayCell as painting, so a bay's UVs always point at the cell it was painted in.
UvRect BayUv(TFacade facade, TBay bay, int colour) {
    const TCellPos cell = BayCell(facade, bay, colour);
    return CellUv(cell.Col, cell.Row, 1, BayHeight);
}

UvRect SurfaceUv(TSurface surface) {
    return CellUv(int(surface), 5, 1, Cell);
}

UvRect SignUv(TSign sign) {
    const int k = int(sign);
    return CellUv((k % 4) * SignCells, SignRow + k / 4, SignCells, Cell);
}

namespace {

// The order of painting fixes the order of random draws. MarkLitGlass repeats this exact sequence,
// so any draw added here changes both passes the same way.
void PaintAtlas(Canvas& c, Random& rng) {
    c.Clear(Colour::Rgb(128, 128, 128));
    // Only Spa and Flats have wall colours; every other facade is painted once with colour 0.
    const TBay bays[] = {TBay::Window, TBay::LitWindow, TBay::Door, TBay::Wall};
    for (TBay bay : bays) {
        for (int colour = 0; colour < SpaColours; ++colour)
            PaintBay(c, TFacade::Spa, bay, colour, rng);
        for (int colour = 0; colour < FlatColours; ++colour)
            PaintBay(c, TFacade::Flats, bay, colour, rng);
        for (TFacade facade :
             {TFacade::Brick, TFacade::Hospital, TFacade::Glass, TFacade::Station, TFacade::Metal})
            PaintBay(c, facade, bay, 0, rng);
    }
    for (int colour = 0; colour < ShopColours; ++colour)
        PaintBay(c, TFacade::Spa, TBay::Shop, colour, rng);
    // Assumes CraneYellow is the last surface in the enum.
    for (int s = 0; s <= int(TSurface::CraneYellow); ++s)
        Surface(c, TSurface(s), rng);
    for (int s = 0; s < int(TSign::Count); ++s)
        PaintSign(c, TSign(s));
}

// Alpha 0 on lit glass (the night overlay leaves it alone), 255 elsewhere.
void MarkLitGlass(std::vector<uint8_t>& rgba, Random rng) {
    Canvas mask(AtlasPixels, AtlasPixels);
    PaintingNightMask = true;
    PaintAtlas(mask, rng);
    PaintingNightMask = false;
    // Grain is not added to the mask, so its pixels stay the clear colours that the test below
    // checks.
    const std::vector<uint8_t> marks = mask.Rgba();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Loose thresholds around pure magenta also catch anti-aliased glass edges.
        const bool lit = marks[i] > 150 && marks[i + 1] < 100 && marks[i + 2] > 180;
        rgba[i + 3] = lit ? 0 : 255;
    }
}

} // namespace

void WriteBuildingAtlas(const std::filesystem::path& file, Random& rng) {
    Canvas c(AtlasPixels, AtlasPixels);
    // This copy is taken before painting, so the mask pass starts from the same generator state as
    // the colour pass.
    const Random maskRng = rng;
    PaintAtlas(c, rng);
    // Grain draws come after the copy was taken, so they cannot shift the mask.
    c.AddGrain(rng, 0.025);
    // The Rgb24 file is written from this buffer before its alpha bytes are overwritten.
    std::vector<uint8_t> rgba = c.Rgba();
    WriteBmp(file, AtlasPixels, AtlasPixels, rgba, BmpLayout::Rgb24);
    // The alpha goes beside the picture: 32 bits a pixel would pass the loader's size limit.
    MarkLitGlass(rgba, maskRng);
    // The alpha file sits next to the picture, named after the picture's stem with "_alpha.bmp"
    // added.
    std::filesystem::path alphaFile = file;
    alphaFile.replace_filename(file.stem().string() + "_alpha.bmp");
    WriteBmp(alphaFile, AtlasPixels, AtlasPixels, rgba, BmpLayout::Alpha8);
}

} // namespace datagen::city
