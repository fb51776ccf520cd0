// Any bytes through the font width reader, and the rest of them as a text to measure and wrap:
// fewer than 256 bytes are refused with the input error; otherwise every width is the file's
// byte, the wrapped lines are pieces of the text in order, and only breaking spaces are lost.
#include "engine/FileReading.h"
#include "engine/GLFont.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// The lines are views into the text, in order, separated by exactly one dropped space.
void CheckLines(std::string_view text, const std::vector<std::string_view>& lines) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Check(lines[i].data() == text.data() + at);
        at += lines[i].size();
        if (i + 1 < lines.size()) {
            Check(at < text.size() && text[at] == ' ');
            ++at;
        }
    }
    Check(at == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    const std::vector<std::uint8_t> bytes(data, data + size);
    TGlyphWidths widths{};
    try {
        widths = ParseGlyphWidths(bytes, "fuzz/menu_text.dat");
    } catch (const EInOutError&) {
        Check(size < widths.size());
        return 0;
    }
    Check(size >= widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        Check(widths[i] == data[i]);

    const std::string_view rest(reinterpret_cast<const char*>(data) + widths.size(),
                                size - widths.size());
    if (rest.empty())
        return 0;
    const float maxWidth = static_cast<std::uint8_t>(rest[0]) / 8.0f; // 0 .. 32 glyph heights
    const std::string_view text = rest.substr(1);
    const float width = TextWidth(text, widths);
    Check(std::isfinite(width) && width >= 0 && width <= text.size() * 255 / 32.0f + 1);
    const std::vector<std::string_view> lines = WrapLines(text, widths, maxWidth);
    Check(text.empty() == lines.empty());
    CheckLines(text, lines);
    return 0;
}
