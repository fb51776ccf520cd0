// Where the briefing and the story texts are drawn, and whether a text stays inside that box when
// the game wraps it: upper-cased CP1250 bytes, the text font's widths, TGLFont's line breaking,
// lines Size - 2 pixels apart downwards from the first.
#pragma once

#include "engine/GLFont.h"
#include "engine/TextEncoding.h"

#include <string>
#include <string_view>

namespace kestrany::texttest {

struct TTextBox {
    float X, FirstLineY; // lower-left corner of the first line, screen pixels
    float Size;          // glyph height in pixels
    float MaxWidth;      // wrapping width in glyph heights
    float LowestLineY;   // no line may start lower
    float RightEdge;     // no glyph may reach further right
};

// The briefing screen: the text font from (170, 250) at size 20, wrapped at 20 glyph heights,
// above "Select car:" (size 24 at y 120, so its top is at 144) and clear of the panel's edge.
inline constexpr TTextBox BriefingBox{170, 250, 20, 20, 144, 632};

// A story page: the text font from (90, 58) at size 16, wrapped at 30 glyph heights, on the
// shaded foot of the picture: the last line must not sink below the screen's bottom edge.
inline constexpr TTextBox StoryBox{90, 58, 16, 30, 0, 632};

inline TGlyphWidths FontWidths(const std::string& font) {
    return ReadGlyphWidths(std::string(KESTRANY_TEST_DATA) + "/fonts/" + font + ".dat");
}

// "" when the UTF-8 text fits; otherwise what breaks out, line by line.
inline std::string BoxProblems(std::string_view utf8, const TTextBox& box,
                               const TGlyphWidths& widths) {
    const std::string drawn = ToDrawnText(utf8);
    std::string problems;
    float y = box.FirstLineY;
    for (std::string_view line : WrapLines(drawn, widths, box.MaxWidth)) {
        const float right = box.X + TextWidth(line, widths) * box.Size;
        if (y < box.LowestLineY)
            problems += "line below the box: " + Cp1250ToUtf8(line) + "\n";
        if (right > box.RightEdge)
            problems += "line reaching x " + std::to_string(static_cast<int>(right)) + ": " +
                        Cp1250ToUtf8(line) + "\n";
        y -= box.Size - 2;
    }
    return problems;
}

} // namespace kestrany::texttest
