// The generated bitmap fonts: the width files and glyph grids have the layout the game's font
// reads, every printable CP1250 character has a glyph in the right cell the right way up, the
// code page agrees with the game's text conversion, and a Czech line drawn by the game's own
// TGLFont in a hidden window (run under Xvfb) comes out legible.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <algorithm>
#include <string>

#include "PictureTestSupport.h"
#include "engine/Engine.h"
#include "engine/GLFont.h"
#include "engine/Screenshot.h"
#include "engine/TextEncoding.h"
#include "fonts/CodePage1250.h"

namespace {

using picturetest::AlphaAt;
using picturetest::GeneratedTree;

const char* const FontNames[] = {"menu_item", "menu_text"};

// One font as the game sees it: the 256 widths and the glyph grid in file row order.
struct LoadedFont {
    std::vector<uint8_t> Widths;
    kestrany::TBmpImage Grid;
    int Cell = 0;

    explicit LoadedFont(const std::string& name)
        : Widths(picturetest::ReadBytes(GeneratedTree() / "fonts" / (name + ".dat"))),
          Grid(picturetest::LoadGenerated("fonts/" + name + ".bmp")), Cell(Grid.Width / 16) {}

    // Coverage of pixel (x, y) of character c's cell; y counts from the cell's first stored
    // row, which the font draws as the glyph's top.
    int Ink(int c, int x, int y) const {
        return AlphaAt(Grid, (c % 16) * Cell + x, (c / 16) * Cell + y);
    }
    int TotalInk(int c) const {
        int sum = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x)
                sum += Ink(c, x, y);
        return sum;
    }
    // First row from the top of the glyph that holds ink, or Cell when there is none.
    int TopInkRow(int c) const {
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x)
                if (Ink(c, x, y) > 96)
                    return y;
        return Cell;
    }
    // The ink-weighted mean row of the glyph, from its top.
    double MeanInkRow(int c) const {
        double weighted = 0, total = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                weighted += y * Ink(c, x, y);
                total += Ink(c, x, y);
            }
        return weighted / total;
    }
};

TEST(FontFiles, WidthFileAndGlyphGridHaveTheLayoutTheFontReads) {
    for (const char* name : FontNames) {
        SCOPED_TRACE(name);
        const LoadedFont font(name);
        EXPECT_EQ(font.Widths.size(), 256u);
        EXPECT_EQ(font.Grid.Format, kestrany::TBmpFormat::Alpha);
        EXPECT_EQ(font.Grid.Width, font.Grid.Height);
        EXPECT_EQ(font.Grid.Width % 16, 0);
        EXPECT_EQ(font.Grid.Width & (font.Grid.Width - 1), 0) << "not a power of two";
    }
}

TEST(FontFiles, EveryPrintableCharacterHasAGlyphWithinItsAdvance) {
    for (const char* name : FontNames) {
        SCOPED_TRACE(name);
        const LoadedFont font(name);
        for (int c = 0; c < 256; ++c) {
            const bool visible = datagen::IsVisibleCp1250(static_cast<unsigned char>(c));
            if (!visible) {
                if (datagen::Cp1250CodePoints()[c] == 0) { // control codes and unused bytes
                    EXPECT_EQ(font.Widths[c], 0) << "code " << c;
                }
                EXPECT_EQ(font.TotalInk(c), 0) << "code " << c;
                continue;
            }
            EXPECT_GT(font.TotalInk(c), 255) << "empty glyph for code " << c;
            EXPECT_GE(font.Widths[c], 2) << "code " << c;
            EXPECT_LE(font.Widths[c], 32) << "code " << c << " reaches into the next cell";
            // the quad shows only the cell's first Widths[c] columns: no ink may lie beyond
            for (int y = 0; y < font.Cell; ++y)
                for (int x = font.Widths[c]; x < font.Cell; ++x)
                    EXPECT_LT(font.Ink(c, x, y), 64) << "code " << c << " cut at " << x;
        }
        // blanks advance, so words stay apart
        EXPECT_GE(font.Widths[' '], 5);
        EXPECT_GE(font.Widths[0xA0], 5);
        EXPECT_GT(font.Widths['W'], font.Widths['i']);
        EXPECT_GT(font.Widths['M'], font.Widths['l']);
    }
}

TEST(FontFiles, GlyphsStandTheWayTheFontDrawsThem) {
    // rows of the grid and of each cell count from the file's first stored row, which is the
    // glyph's top: the underscore sits low, the caret high
    for (const char* name : FontNames) {
        SCOPED_TRACE(name);
        const LoadedFont font(name);
        EXPECT_GT(font.MeanInkRow('_'), font.Cell * 0.6);
        EXPECT_LT(font.MeanInkRow('^'), font.Cell * 0.45);
        EXPECT_LT(font.MeanInkRow('\''), font.Cell * 0.45);
        EXPECT_GT(font.MeanInkRow('g'), font.MeanInkRow('a'));
    }
}

TEST(FontFiles, CzechLettersCarryTheirAccents) {
    struct Pair {
        const char* Accented; // UTF-8
        char Plain;
    };
    const Pair pairs[] = {{"Č", 'C'}, {"Ř", 'R'}, {"Š", 'S'}, {"Ž", 'Z'}, {"Ě", 'E'},
                          {"Ň", 'N'}, {"Ť", 'T'}, {"Ď", 'D'}, {"Ů", 'U'}, {"Ú", 'U'},
                          {"Á", 'A'}, {"Í", 'I'}, {"Ý", 'Y'}, {"É", 'E'}, {"Ó", 'O'}};
    for (const char* name : FontNames) {
        SCOPED_TRACE(name);
        const LoadedFont font(name);
        for (const auto& pair : pairs) {
            const std::string byte = kestrany::Utf8ToCp1250(pair.Accented);
            ASSERT_EQ(byte.size(), 1u) << pair.Accented;
            const int accented = static_cast<unsigned char>(byte[0]);
            EXPECT_LT(font.TopInkRow(accented), font.TopInkRow(pair.Plain) - 2) << pair.Accented;
            EXPECT_GT(font.TopInkRow(accented), 0) << pair.Accented << " clipped at the top";
        }
    }
}

// UTF-8 of one code point (the generator's code page gives code points, the game takes UTF-8).
std::string Utf8Of(char32_t code) {
    std::string out;
    kestrany::AppendUtf8(out, code);
    return out;
}

TEST(FontFiles, EachCellHoldsTheCharacterTheGameConvertsToItsByte) {
    int checked = 0;
    for (int c = 0x20; c < 256; ++c) {
        const char32_t code = datagen::Cp1250CodePoints()[c];
        if (code == 0)
            continue;
        EXPECT_EQ(kestrany::Utf8ToCp1250(Utf8Of(code)), std::string(1, static_cast<char>(c)))
            << "code " << c;
        ++checked;
    }
    EXPECT_GT(checked, 215);
}

// --- drawn by the game ------------------------------------------------------------------------

class FontDrawingTest : public testing::Test {
protected:
    kestrany::TEngine Engine{640, 480, false, 32, kestrany::TWindowOptions{true, false}};

    kestrany::TRgbImage Draw(const char* font, const char* utf8, float x, float y, float size) {
        const auto root = GeneratedTree() / "fonts";
        kestrany::TGLFont glFont((root / (std::string(font) + ".bmp")).string(),
                                 (root / (std::string(font) + ".dat")).string(), 640, 480);
        glFont.Alpha = 255;
        Engine.Window().ApplyViewport();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFont.DrawText(kestrany::ToDrawnText(utf8), x, y, size);
        return kestrany::ReadBackBuffer(Engine.Window().Viewport());
    }

    // Lit pixels in the screen rectangle [x0, x1) x [y0, y1), origin bottom-left.
    static int Lit(const kestrany::TRgbImage& image, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += image.Pixels[(size_t(image.Height - 1 - y) * image.Width + x) * 3] > 128;
        return count;
    }
};

TEST_F(FontDrawingTest, CzechLineRendersInsideItsBoxWithAccentsAboveTheCapitals) {
    for (const char* font : FontNames) {
        SCOPED_TRACE(font);
        const char* line = "Příliš žluťoučký kůň úpěl ďábelské ódy";
        const auto image = Draw(font, line, 20, 200, 32);
        kestrany::WritePng(std::string(KESTRANY_TEST_OUTPUT) + "/font-" + font + "-czech.png",
                           image);
        const auto widths = kestrany::ReadGlyphWidths(
            (GeneratedTree() / "fonts" / (std::string(font) + ".dat")).string());
        const int right =
            20 + static_cast<int>(kestrany::TextWidth(kestrany::ToDrawnText(line), widths) * 32);
        ASSERT_LT(right, 640);
        EXPECT_GT(Lit(image, 20, 200, right, 232), 1500);
        EXPECT_EQ(Lit(image, 0, 0, 640, 199) + Lit(image, 0, 233, 640, 480), 0);
        EXPECT_EQ(Lit(image, right + 1, 200, 640, 232), 0);
        // one glyph alone: the caron of Ř stands above the top of R, the same way up as drawn
        const auto plain = Draw(font, "R", 100, 100, 64);
        const auto caron = Draw(font, "Ř", 100, 100, 64);
        int plainTop = 0, caronTop = 0;
        for (int y = 100; y < 164; ++y) {
            if (Lit(plain, 100, y, 164, y + 1))
                plainTop = y;
            if (Lit(caron, 100, y, 164, y + 1))
                caronTop = y;
        }
        EXPECT_GT(plainTop, 120);
        EXPECT_GT(caronTop, plainTop + 4);
    }
}

} // namespace
