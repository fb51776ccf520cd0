// A bitmap font of the game built from a vector typeface: a 16 x 16 grid of glyph cells and
// the 256 advance widths.
//
// Cells are square; a glyph fills its cell's height (the game draws the cell Size pixels
// high), starts at the cell's left edge and advances by its width in 1/32 of the cell height.
// The grid is kept top row first (code 0 at the top left, glyphs upright), the way a person
// reads it; `FileRgba` gives the picture the bitmap file stores, whose first stored row is the
// top of character row 0, as the game's font reads it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/FontLibrary.h"

namespace datagen {

struct BitmapFontStyle {
    Typeface Face;     // the vector face the glyphs come from
    int CellSize = 32; // pixels per cell side; the texture is 16 cells square
    int Tracking = 0;  // extra pixels after every glyph (letter spacing)
};

class BitmapFont {
public:
    explicit BitmapFont(const BitmapFontStyle& style);

    int CellSize() const { return Cell; }
    int TextureSize() const { return Cell * 16; }
    int PixelSize() const { return EmPixels; }   // the em size the glyphs were rendered at
    int Baseline() const { return BaselineRow; } // rows from a cell's top to the baseline

    const std::array<uint8_t, 256>& Widths() const { return Advance; } // the .dat contents
    uint8_t Coverage(int x, int y) const { return Grid[y * TextureSize() + x]; }

    // The grid as RGBA, top row first: white glyphs on transparent, code 0 at the top left.
    std::vector<uint8_t> ReadingRgba() const;
    // The same picture turned upside down: what goes to the bitmap writer, so that the file's
    // first stored row holds the top of character row 0.
    std::vector<uint8_t> FileRgba() const;

private:
    struct Extent {
        int Above = 0, Below = 0; // rows above and below the baseline
    };
    Extent Measure(int emPixels) const;
    int LargestFittingEm() const;
    void RenderAll(const BitmapFontStyle& style);
    void RenderGlyph(int code, char32_t character, int tracking);

    int Cell;
    int EmPixels = 0;
    int BaselineRow = 0;
    FT_Face Face;
    std::array<uint8_t, 256> Advance{};
    std::vector<uint8_t> Grid; // coverage, TextureSize() squared, top row first
};

} // namespace datagen
