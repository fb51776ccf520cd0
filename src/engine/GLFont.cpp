/*
 * Draws text from one bitmap holding a 16 x 16 grid of glyph cells and a 256-byte table of advance
 * widths. Widths are parsed once, and TextWidth and WrapLines measure in glyph heights without
 * touching GL. The constructor loads the texture and precomputes each byte's cell corner. DrawText
 * then emits one textured quad per byte, stepping right by that byte's width. DrawWrappedText
 * splits the text with WrapLines and draws each line lower on the screen.
 */
#include "engine/GLFont.h"

#include "engine/BmpLoader.h"
#include "engine/FileReading.h"
#include "engine/ScreenDrawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <stdexcept>

namespace kestrany {

namespace {
constexpr int GridSize = 16; // 16 x 16 glyph cells
constexpr float CellSize = 1.0f / GridSize;
// A width byte of 32 is one glyph height; 16 gives 0.5 and 24 gives 0.75.
constexpr float WidthUnit = 1.0f / 32; // widths are in 1/32 of the glyph height
constexpr float LineGap = 2;           // lines are Size - 2 pixels apart

float GlyphWidth(unsigned char c, const TGlyphWidths& widths) {
    return widths[c] * WidthUnit;
}

} // namespace

TGlyphWidths ReadGlyphWidths(const std::string& widthFile) {
    return ParseGlyphWidths(ReadFileBytes(widthFile), widthFile);
}

TGlyphWidths ParseGlyphWidths(const std::vector<std::uint8_t>& bytes,
                              const std::string& sourceName) {
    TGlyphWidths widths{};
    // Only a short input is rejected; every byte past the 256th is left out of the copy.
    if (bytes.size() < widths.size()) {
        throw EInOutError("Font width file " + sourceName + " holds " +
                          std::to_string(bytes.size()) + " of 256 bytes");
    }
    std::copy_n(bytes.begin(), widths.size(), widths.begin());
    return widths;
}

// Sums the per-byte widths in glyph heights, so two bytes of widths 16 and 24 give 0.5 + 0.75 =
// 1.25; an empty text gives 0.
float TextWidth(std::string_view text, const TGlyphWidths& widths) {
    float width = 0;
    for (char c : text) {
        width += GlyphWidth(static_cast<unsigned char>(c), widths);
    }
    return width;
}

std::vector<std::string_view> WrapLines(std::string_view text, const TGlyphWidths& widths,
                                        float maxWidth) {
    std::vector<std::string_view> lines;
    float width = 0;
    std::size_t from = 0;
    // The running width includes the byte just added, the space itself among them. Example with
    // every width 16 and maxWidth 1 on "ab cd ef": a 0.5, b 1.0, space 1.5 > 1 ends "ab"; "cd"
    // ends the same way; the last byte closes "ef". An empty text yields no lines.
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += GlyphWidth(static_cast<unsigned char>(text[i]), widths);
        const bool last = i + 1 == text.size();
        if (last || (width > maxWidth && text[i] == ' ')) {
            // A break at a space excludes that space, but the final line keeps every byte up to
            // the end, a trailing space included.
            lines.push_back(text.substr(from, (last ? i + 1 : i) - from)); // the space goes
            width = 0;
            from = i + 1;
        }
    }
    return lines;
}

TGLFont::TGLFont(const std::string& bitmapFile, const std::string& widthFile, int screenWidth,
                 int screenHeight)
    : Widths(ReadGlyphWidths(widthFile)), ScreenWidth(screenWidth), ScreenHeight(screenHeight) {
    // A negative return from loadBMP is the failure case.
    const int texture = loadBMP(bitmapFile);
    if (texture < 0) {
        throw std::out_of_range("Font bitmap " + bitmapFile + " could not be loaded");
    }
    Texture = static_cast<unsigned>(texture);
    for (int code = 0; code < 256; ++code) {
        // Column is code % 16 and row is code / 16; code 17 gives (1/16, 1/16).
        TexCoords[code] = {(code % GridSize) * CellSize, (code / GridSize) * CellSize};
    }
}

void TGLFont::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    R = r, G = g, B = b;
}

void TGLFont::SetColorRGB(std::uint32_t color) {
    SetColor(static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
             static_cast<std::uint8_t>(color));
}

void TGLFont::DrawText(std::string_view text, float x, float y, float size) const {
    EnterTexturedScreenState();
    PushScreenProjection(ScreenWidth, ScreenHeight, -1, 1);
    // After this translate and scale, one model unit is `size` pixels and the origin is the first
    // glyph's lower-left corner.
    glTranslatef(x, y, 0);
    glScalef(size, size, 1);
    glColor4ub(R, G, B, Alpha);
    glBindTexture(GL_TEXTURE_2D, Texture);
    // Each glyph is one unit high and its width wide; its cell's first file row is its top.
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const float w = GlyphWidth(code, Widths);
        const auto [s, t] = TexCoords[code];
        glBegin(GL_QUADS);
        glTexCoord2f(s, t + CellSize);
        glVertex2f(0, 0);
        // The cell is square, so a glyph w heights wide covers w of a cell's width in texture
        // space.
        glTexCoord2f(s + w * CellSize, t + CellSize);
        glVertex2f(w, 0);
        glTexCoord2f(s + w * CellSize, t);
        glVertex2f(w, 1);
        glTexCoord2f(s, t);
        glVertex2f(0, 1);
        glEnd();
        // Moves the origin right by this glyph's width, so the next quad starts where this one
        // ended.
        glTranslatef(w, 0, 0);
    }
    PopScreenProjection();
    glPopAttrib();
}

void TGLFont::DrawWrappedText(std::string_view text, float x, float y, float size,
                              float maxWidth) const {
    for (std::string_view line : WrapLines(text, Widths, maxWidth)) {
        DrawText(line, x, y, size);
        // Each line is drawn size - 2 pixels below the previous one; size 20 steps down 18 pixels.
        y -= size - LineGap;
    }
}

} // namespace kestrany
