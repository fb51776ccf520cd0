// TGLFont: text on the screen from a 16 x 16 grid of glyphs in one bitmap, with per-character
// advance widths from a 256-byte companion file. Characters are CP1250 bytes (TextEncoding.h);
// callers pass texts already converted.
//
// Ownership: the game driver owns its two fonts; the glyph texture lives until process end.
// Line breaking (WrapLines) is a pure function so it can be tested without GL.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrany {

using TGlyphWidths = std::array<std::uint8_t, 256>; // advance widths in 1/32 of the glyph height

// Reads a width file: exactly 256 bytes are needed; a shorter file raises EInOutError.
TGlyphWidths ReadGlyphWidths(const std::string& widthFile);

// The same from the file's bytes (bytes past the 256th are ignored); `sourceName` names them
// in the error.
TGlyphWidths ParseGlyphWidths(const std::vector<std::uint8_t>& bytes,
                              const std::string& sourceName);

// Width of a text in glyph heights (the sum of its widths / 32).
float TextWidth(std::string_view text, const TGlyphWidths& widths);

// Breaks a text into lines: a line ends at the first space after its width has passed
// maxWidth (glyph heights); that space is dropped. Words are never split, so a line may run
// past maxWidth, and a text without spaces is one line. maxWidth 0 breaks at every space.
std::vector<std::string_view> WrapLines(std::string_view text, const TGlyphWidths& widths,
                                        float maxWidth);

class TGLFont {
public:
    // Loads the glyph bitmap (a failed load raises std::out_of_range after the loader's message)
    // and the width file (EInOutError when missing or short).
    TGLFont(const std::string& bitmapFile, const std::string& widthFile, int screenWidth,
            int screenHeight);

    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b); // alpha unchanged
    void SetColorRGB(std::uint32_t color);                         // 0xRRGGBB

    // One line; (x, y) is the lower-left corner of the first glyph in screen pixels, size the
    // glyph height in pixels. Saves and restores every GL state it touches.
    void DrawText(std::string_view text, float x, float y, float size) const;

    // WrapLines with maxWidth in glyph heights; lines are size - 2 pixels apart, downwards.
    void DrawWrappedText(std::string_view text, float x, float y, float size, float maxWidth) const;

    struct TTexCoord {
        float S = 0, T = 0; // lower corner of the character's grid cell
    };

    unsigned Texture = 0; // glyph grid
    TGlyphWidths Widths{};
    std::array<TTexCoord, 256> TexCoords{};
    int ScreenWidth, ScreenHeight; // the orthographic screen
    std::uint8_t R = 255, G = 255, B = 255;
    std::uint8_t Alpha = 192; // callers write it directly
};

} // namespace kestrany
