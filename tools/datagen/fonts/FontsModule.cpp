// The generator module "fonts": the game's two bitmap fonts, fonts/menu_item and
// fonts/menu_text (.bmp glyph grid in 8-bit alpha + .dat advance widths).
#include <string>
#include <vector>

#include "common/BmpWriter.h"
#include "common/Generator.h"
#include "fonts/BitmapFont.h"

namespace datagen {

namespace {

struct FontFile {
    const char* Name;
    BitmapFontStyle Style;
};

// menu_item: the bold condensed display face of menus and the HUD (drawn upper case, so a
// pixel of letter spacing keeps the capitals apart); menu_text: the humanist face of stories.
const FontFile FontFiles[] = {
    {"menu_item", {Typeface::CondensedBold, 32, 1}},
    {"menu_text", {Typeface::Sans, 32, 0}},
};

void WriteFont(GeneratorContext& context, const FontFile& font) {
    const BitmapFont built(font.Style);
    const std::string base = std::string("fonts/") + font.Name;
    WriteBmp(context.File(base + ".bmp"), built.TextureSize(), built.TextureSize(),
             built.FileRgba(), BmpLayout::Alpha8);
    const auto& widths = built.Widths();
    WriteFileBytes(context.File(base + ".dat"), std::vector<uint8_t>(widths.begin(), widths.end()));
    if (context.Sheet)
        context.Sheet->push_back(
            {base, built.TextureSize(), built.TextureSize(), built.ReadingRgba()});
}

void GenerateFonts(GeneratorContext& context) {
    for (const auto& font : FontFiles)
        WriteFont(context, font);
}

const GeneratorRegistration Registration("fonts", 20, GenerateFonts);

} // namespace

} // namespace datagen
