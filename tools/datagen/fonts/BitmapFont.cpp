/*
 * Builds a 16 x 16 atlas of 8-bit glyph coverage from a vector face, one cell for each of the 256
 * CP1250 bytes, together with an advance width per byte. The constructor zero-fills the grid, then
 * RenderAll picks the largest em size at which every glyph fits the cell height, fixes one shared
 * baseline and renders each defined byte into its cell. A glyph too wide for its cell is squeezed
 * horizontally first. Measure and RenderGlyph both set the face's pixel size and transform before
 * loading, because the face carries that state between calls. ReadingRgba and FileRgba turn the
 * finished grid into white RGBA with coverage as alpha, and FileRgba also flips the row order.
 */
#include "fonts/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fonts/CodePage1250.h"

namespace datagen {

namespace {

// Characters drawn with another character's glyph: the soft hyphen has no ink of its own in
// the face, but the game shows it where a word was broken.
char32_t DrawnCharacter(char32_t character) {
    return character == 0x00AD ? U'-' : character;
}

// FT_LOAD_RENDER makes each FT_Load_Char leave an anti-aliased 8-bit bitmap in the glyph slot, and
// light hinting touches only the vertical direction.
constexpr FT_Int32 LoadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;

void LoadGlyph(FT_Face face, char32_t character) {
    // Any FreeType error is fatal, so a font never ships with a silently blank cell; the message
    // names the requested code point, not the substituted one.
    if (FT_Load_Char(face, DrawnCharacter(character), LoadFlags) != 0)
        throw std::runtime_error("the face cannot render U+" +
                                 std::to_string(static_cast<unsigned>(character)));
}

} // namespace

// Grid holds (CellSize * 16)^2 bytes, and zero means no ink; with CellSize 32 that is 512 x 512 =
// 262144 bytes, so undefined bytes stay empty cells.
BitmapFont::BitmapFont(const BitmapFontStyle& style)
    : Cell(style.CellSize), Face(FontLibrary::Instance().Face(style.Face)),
      Grid(static_cast<size_t>(style.CellSize) * 16 * style.CellSize * 16, 0) {
    RenderAll(style);
}

// Returns the tallest ink above the baseline (bitmap_top) and the deepest below it (rows -
// bitmap_top) over all defined bytes; a glyph with bitmap_top 20 and 26 rows gives Above 20, Below
// 6.
BitmapFont::Extent BitmapFont::Measure(int emPixels) const {
    FT_Set_Pixel_Sizes(Face, 0, emPixels);
    // Clears any squeeze matrix that RenderGlyph left on the face, so measurements are of unscaled
    // glyphs.
    FT_Set_Transform(Face, nullptr, nullptr);
    Extent extent;
    for (int code = 0; code < 256; ++code) {
        const char32_t character = Cp1250CodePoints()[code];
        if (character == 0)
            continue;
        LoadGlyph(Face, character);
        const FT_GlyphSlot glyph = Face->glyph;
        // Blank glyphs such as the space have no rows and must not affect the extent.
        if (glyph->bitmap.rows == 0)
            continue;
        extent.Above = std::max(extent.Above, glyph->bitmap_top);
        extent.Below =
            std::max(extent.Below, static_cast<int>(glyph->bitmap.rows) - glyph->bitmap_top);
    }
    return extent;
}

// The biggest em at which every glyph of the code page, accents and descenders included,
// stays inside its cell.
int BitmapFont::LargestFittingEm() const {
    // Tries sizes from the cell height downward and re-measures the whole code page each time.
    // With Cell 32, if em 32 gives 30 + 8 = 38 rows, em 31 is tried next, and so on; sizes at or
    // below 4 are never tried.
    for (int em = Cell; em > 4; --em) {
        const Extent extent = Measure(em);
        if (extent.Above + extent.Below <= Cell)
            return em;
    }
    throw std::runtime_error("no glyph size fits the font cell");
}

void BitmapFont::RenderAll(const BitmapFontStyle& style) {
    EmPixels = LargestFittingEm();
    // Re-measures at the chosen size for the baseline. With Cell 32, Above 24 and Below 6 leave 2
    // spare rows, so BaselineRow = 24 + 1 = 25.
    const Extent extent = Measure(EmPixels);
    // centre the spare rows between the highest accent and the lowest descender
    BaselineRow = extent.Above + (Cell - extent.Above - extent.Below) / 2;
    // Bytes mapped to 0 keep advance 0 and an empty cell.
    for (int code = 0; code < 256; ++code)
        if (const char32_t character = Cp1250CodePoints()[code]; character != 0)
            RenderGlyph(code, character, style.Tracking);
}

void BitmapFont::RenderGlyph(int code, char32_t character, int tracking) {
    // The pixel size and the identity transform are set again for every glyph, because the
    // previous glyph may have left a squeeze matrix on the face.
    FT_Set_Pixel_Sizes(Face, 0, EmPixels);
    FT_Set_Transform(Face, nullptr, nullptr);
    LoadGlyph(Face, character);
    int left = Face->glyph->bitmap_left;
    int inkWidth = static_cast<int>(Face->glyph->bitmap.width);
    // FreeType gives the advance in 26.6 fixed point, so dividing by 64 yields pixels.
    double advance = Face->glyph->advance.x / 64.0;
    // a glyph wider than its cell would show the neighbour's ink: squeeze it horizontally
    const int leftPad = std::max(0, -left);
    const double needed = std::max(leftPad + advance + tracking, double(leftPad + left + inkWidth));
    if (needed > Cell) {
        // Scales x so the needed width becomes Cell - 1. For example, needed 40 in a 32 cell gives
        // 31/40 = 0.775, which is 50790 in 16.16 fixed point. The glyph is then reloaded and its
        // metrics are read again.
        const double squeeze = (Cell - 1) / needed;
        FT_Matrix matrix{static_cast<FT_Fixed>(squeeze * 0x10000), 0, 0, 0x10000};
        FT_Set_Transform(Face, &matrix, nullptr);
        LoadGlyph(Face, character);
        left = Face->glyph->bitmap_left;
        inkWidth = static_cast<int>(Face->glyph->bitmap.width);
        advance = Face->glyph->advance.x / 64.0;
    }
    const int originX = std::max(0, -left);
    // Rounded and clamped to 0..Cell so the width fits the byte array. For example, origin 0,
    // advance 12.4, tracking 1, left 1 and ink 11 give max(13.4, 12), which rounds to 13.
    const int width =
        std::clamp(static_cast<int>(std::lround(
                       std::max(originX + advance + tracking, double(originX + left + inkWidth)))),
                   0, Cell);
    Advance[code] = static_cast<uint8_t>(width);

    const FT_Bitmap& bitmap = Face->glyph->bitmap;
    // Code 65 lies in column 1, row 4 of the grid, so its cell starts at (Cell, 4 * Cell).
    const int cellX = (code % 16) * Cell;
    const int cellY = (code / 16) * Cell;
    // Places the bitmap so its bitmap_top rows sit above the shared baseline row.
    const int top = BaselineRow - Face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = originX + left + static_cast<int>(column);
            const int y = top + static_cast<int>(row);
            // Ink that would fall outside the cell is dropped, so no glyph writes into a
            // neighbour's cell.
            if (x < 0 || x >= Cell || y < 0 || y >= Cell)
                continue;
            // Source rows are stepped by pitch, which can be larger than the bitmap width.
            Grid[static_cast<size_t>(cellY + y) * TextureSize() + cellX + x] =
                bitmap.buffer[row * bitmap.pitch + column];
        }
    }
}

std::vector<uint8_t> BitmapFont::ReadingRgba() const {
    const int size = TextureSize();
    // RGB starts at 255 everywhere, and only each pixel's fourth byte receives coverage.
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 255);
    for (size_t i = 0; i < Grid.size(); ++i)
        rgba[i * 4 + 3] = Grid[i];
    return rgba;
}

std::vector<uint8_t> BitmapFont::FileRgba() const {
    const int size = TextureSize();
    const std::vector<uint8_t> reading = ReadingRgba();
    std::vector<uint8_t> flipped(reading.size());
    const size_t rowBytes = static_cast<size_t>(size) * 4;
    for (int y = 0; y < size; ++y)
        std::copy_n(&reading[y * rowBytes], rowBytes, &flipped[(size - 1 - y) * rowBytes]);
    return flipped;
}

} // namespace datagen
