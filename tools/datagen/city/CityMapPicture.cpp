/*
 * Renders the town map as an RGBA image. Each ground cell gets its land colour, shaded by a
 * rolling hill pattern on meadow and by a small random jitter elsewhere, and model footprints are
 * drawn over it. The cell grid is then copied into the canvas pixels with the north at the top,
 * using the offsets from the header. The area beyond the town is filled with more meadow, and the
 * legend is drawn last.
 */
#include "city/CityMapPicture.h"

#include <cmath>

#include "city/YardModels.h"
#include "common/Canvas.h"

namespace datagen::city {

namespace {

constexpr int N = TCityGround::Size;

struct TRgb {
    uint8_t R, G, B;
};

constexpr TRgb MapRoad{88, 90, 96};
constexpr TRgb MapPavement{196, 192, 184};
constexpr TRgb MapPlaza{214, 200, 170};
constexpr TRgb MapLot{214, 220, 176}; // gardens and yards behind the houses
constexpr TRgb MapPark{118, 170, 84};
constexpr TRgb MapPath{220, 206, 164};
constexpr TRgb MapWater{70, 132, 190};
constexpr TRgb MapRail{120, 96, 84};
constexpr TRgb MapMeadow{150, 178, 104};
constexpr TRgb MapRoof{178, 84, 60};
constexpr TRgb MapFlatRoof{140, 142, 150};
constexpr TRgb MapTree{58, 112, 58};
constexpr TRgb MapLamp{250, 206, 90};

TRgb LandColour(TLand land) {
    switch (land) {
    case TLand::Meadow:
        return MapMeadow;
    case TLand::Lot:
        return MapLot;
    case TLand::Park:
        return MapPark;
    case TLand::ParkPath:
        return MapPath;
    case TLand::Pavement:
        return MapPavement;
    case TLand::Road:
        return MapRoad;
    case TLand::Plaza:
        return MapPlaza;
    case TLand::Water:
        return MapWater;
    case TLand::Rail:
        return MapRail;
    }
    return MapMeadow;
}

// Trees and lamps get their own colours, the listed flat-roofed buildings grey, and every other
// model the red roof colour.
TRgb ModelColour(TModel model) {
    switch (model) {
    case TModel::LeafyTree:
    case TModel::Conifer:
    case TModel::TubTree:
        return MapTree;
    case TModel::StreetLamp:
        return MapLamp;
    case TModel::FlatsLong:
    case TModel::FlatsTower:
    case TModel::FlatsMid:
    case TModel::FlatsBlue:
    case TModel::ShopRow:
    case TModel::Hospital:
    case TModel::Mall:
    case TModel::Warehouse:
    case TModel::SportsHall:
    case TModel::Cinema:
    case TModel::Laboratory:
    case TModel::Workshop:
    case TModel::PetrolKiosk:
        return MapFlatRoof;
    default:
        return MapRoof;
    }
}

// Soft rolling shade for the hills round the town (and the land beyond the map's edge).
double HillShade(int x, int y) {
    // The two waves add up to at most 0.1 either way, so meadow brightness varies by up to ten per
    // cent.
    return 0.06 * std::sin(x * 0.045 + std::sin(y * 0.03) * 2.0) +
           0.04 * std::sin(y * 0.07 + x * 0.02);
}

// Each channel is scaled by 1 + shade, clamped to 0..255 and rounded: 150 with shade 0.06 becomes
// 159.
TRgb Shaded(TRgb c, double shade) {
    auto channel = [&](uint8_t v) {
        return static_cast<uint8_t>(
            std::lround(std::fmin(255.0, std::fmax(0.0, v * (1.0 + shade)))));
    };
    return {channel(c.R), channel(c.G), channel(c.B)};
}

// The name and a compass in the meadows south of the town, inside what the full map shows.
void Legend(Canvas& c) {
    const double x = 230, y = 436;
    c.RoundedRectangle(x, y, 280, 38, 10);
    c.FillAndOutline(Colour::Rgb(246, 232, 196).WithAlpha(0.92), Colour::Rgb(90, 70, 40), 2);
    c.SetFont(Typeface::SerifBold, 26);
    c.Text("KESTRANY", x + 140, y + 28, Colour::Rgb(60, 40, 30), TextAlign::Centre);
    const double cx = 60, cy = 450;
    c.Ellipse(cx, cy, 22, 22);
    c.FillAndOutline(Colour::Rgb(246, 232, 196).WithAlpha(0.9), Colour::Rgb(90, 70, 40), 2);
    // The red triangle points up from the centre towards the N label, and the slate one points
    // down.
    c.Polygon({cx, cy - 18, cx + 6, cy, cx - 6, cy});
    c.Fill(Colour::Rgb(170, 62, 42));
    c.Polygon({cx, cy + 18, cx + 6, cy, cx - 6, cy});
    c.Fill(Colour::Rgb(84, 98, 118));
    c.SetFont(Typeface::CondensedBold, 14);
    c.Text("N", cx, cy - 24, Colour::Rgb(60, 40, 30), TextAlign::Centre);
}

} // namespace

std::vector<uint8_t> PaintCityMap(const TCityGround& ground, const TCityFurnishing& furnishing,
                                  Random& rng) {
    std::vector<TRgb> cells(size_t(N) * N);
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            const TLand land = ground.At(x, y).Land;
            // The jitter draws one value from rng for every non-meadow cell, in x-then-y order.
            const double shade = land == TLand::Meadow ? HillShade(x, y) : rng.Uniform(-0.02, 0.02);
            cells[size_t(x) * N + y] = Shaded(LandColour(land), shade);
        }
    for (const TPlacedModel& placed : furnishing.Models()) {
        // Yard furniture stays off the map except for tub trees; each remaining model fills its
        // whole footprint with one colour.
        if (IsYardFurniture(placed.Model) && placed.Model != TModel::TubTree)
            continue;
        for (int x = placed.X; x < placed.X + placed.Width; ++x)
            for (int y = placed.Y; y < placed.Y + placed.Depth; ++y)
                cells[size_t(x) * N + y] = ModelColour(placed.Model);
    }

    Canvas canvas(CityMapWidth, CityMapHeight);
    cairo_surface_t* surface = canvas.Surface();
    // Cairo needs a flush before an image surface's data is written directly, and mark_dirty
    // afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < CityMapHeight; ++row) {
        // Canvas row 0 is texture row 511, and y = textureRow + 22, so the top row shows y 533,
        // beyond the town, and the bottom row shows y 22.
        const int textureRow = CityMapHeight - 1 - row;
        const int y = textureRow - CityMapOffsetY;
        auto* pixels = reinterpret_cast<uint32_t*>(data + row * stride);
        for (int u = 0; u < CityMapWidth; ++u) {
            const int x = u - CityMapOffsetX;
            TRgb c;
            if (TCityGround::Inside(x, y))
                c = cells[size_t(x) * N + y];
            else if (x >= 497 && x < 512)
                c = MapWater; // the river runs on past the map's edge
            else
                c = Shaded(MapMeadow, HillShade(x, y));
            // Opaque alpha in the top byte, then red, green and blue.
            pixels[u] = 0xFF000000u | uint32_t(c.R) << 16 | uint32_t(c.G) << 8 | c.B;
        }
    }
    cairo_surface_mark_dirty(surface);
    // The legend is drawn after mark_dirty so it lies over the painted cells.
    Legend(canvas);
    return canvas.Rgba();
}

} // namespace datagen::city
