/*
 * Tests how the 256-byte glyph-width table is read and the text measuring and wrapping built on
 * it. Widths are table units where 32 is one glyph height, so "A B" measures (32 + 16 + 32) / 32 =
 * 2.5. WrapLines breaks only at a space, and only once the text before that space is wider than
 * MaxWidth, so a word is never split.
 */
#include "AssetBytes.h"

#include "engine/FileReading.h"
#include "engine/GLFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrany {
namespace {

// Letters 32 wide (one glyph height), the space 16, '|' zero-width.
TGlyphWidths TestWidths() {
    TGlyphWidths widths{};
    widths.fill(32);
    widths[' '] = 16;
    widths['|'] = 0;
    return widths;
}

TEST(GLFontTest, ReadsTheWidthFile) {
    const auto dir = assettest::TestDir("font");
    // The bytes run down from 255 to 0, so every entry is distinct and widths[i] == 255 - i proves
    // each byte lands at its own index.
    std::vector<uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) {
        bytes[i] = static_cast<uint8_t>(255 - i);
    }
    assettest::WriteBytes(dir / "full.dat", bytes);
    const TGlyphWidths widths = ReadGlyphWidths((dir / "full.dat").string());
    EXPECT_EQ(widths[0], 255);
    EXPECT_EQ(widths['A'], 255 - 'A');
    EXPECT_EQ(widths[255], 0);

    // A file one byte short and a missing file both end in EInOutError.
    bytes.resize(255);
    assettest::WriteBytes(dir / "short.dat", bytes);
    EXPECT_THROW(ReadGlyphWidths((dir / "short.dat").string()), EInOutError);
    EXPECT_THROW(ReadGlyphWidths((dir / "missing.dat").string()), EInOutError);
}

TEST(GLFontTest, TextWidthSumsGlyphWidthsInGlyphHeights) {
    const TGlyphWidths widths = TestWidths();
    EXPECT_FLOAT_EQ(TextWidth("", widths), 0);
    EXPECT_FLOAT_EQ(TextWidth("AB", widths), 2);
    EXPECT_FLOAT_EQ(TextWidth("A B", widths), 2.5f);
    EXPECT_FLOAT_EQ(TextWidth("A||", widths), 1);  // zero-width glyphs do not advance
    EXPECT_FLOAT_EQ(TextWidth("\xE8", widths), 1); // CP1250 bytes index the table as unsigned
}

struct WrapCase {
    const char* Name;
    std::string Text;
    float MaxWidth;
    std::vector<std::string> Lines;
};

TEST(GLFontTest, WrapsAtTheFirstSpacePastTheWidth) {
    const std::vector<WrapCase> cases = {
        {"empty", "", 10, {}},
        {"fits", "AB CD", 10, {"AB CD"}},
        {"width 0 breaks at every space", "AB C DEF", 0, {"AB", "C", "DEF"}},
        {"a word is never split", "ABCDEFGH IJ", 3, {"ABCDEFGH", "IJ"}},
        {"no spaces: one line", "ABCDEFGHIJKLMNOP", 2, {"ABCDEFGHIJKLMNOP"}},
        // "AB C" is 2 + 0.5 + 1 = 3.5; the line runs on until the space after it.
        {"line runs past the width to the next space", "AB C DE F", 3, {"AB C", "DE F"}},
        {"space exactly at the width does not break", "AB CD", 2.5f, {"AB CD"}},
        {"double space gives an empty line", "AB  CD", 0, {"AB", "", "CD"}},
        {"trailing space stays on the last line", "AB ", 100, {"AB "}},
    };
    const TGlyphWidths widths = TestWidths();
    for (const WrapCase& c : cases) {
        const auto lines = WrapLines(c.Text, widths, c.MaxWidth);
        // Copied into a vector<string> so the comparison does not depend on the container
        // WrapLines returns.
        std::vector<std::string> actual(lines.begin(), lines.end());
        EXPECT_EQ(actual, c.Lines) << c.Name;
    }
}

} // namespace
} // namespace kestrany
