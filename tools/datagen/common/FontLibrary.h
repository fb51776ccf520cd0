// The typefaces the generator draws with: Debian's DejaVu family, loaded once through FreeType.
//
// The library owns the FreeType handle and every face it opened; faces live until the library
// goes away; the cairo faces are released before the FreeType handle. Pictures use the faces
// through `Canvas` (cairo), the bitmap fonts render glyphs from them directly. A missing font file
// throws std::runtime_error naming the file.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace datagen {

enum class Typeface {
    Sans,                 // DejaVuSans: the humanist text face of stories and notices
    SansBold,             // DejaVuSans-Bold
    Condensed,            // DejaVuSansCondensed
    CondensedBold,        // DejaVuSansCondensed-Bold: the display face of menus and the HUD
    CondensedBoldOblique, // DejaVuSansCondensed-BoldOblique: logos
    SerifBold,            // DejaVuSerif-Bold: newspaper headlines, signs
    Serif,                // DejaVuSerif: newspaper body text
};

class FontLibrary {
public:
    // The process-wide library (the generator runs on one thread).
    static FontLibrary& Instance();

    FT_Face Face(Typeface typeface);                 // for direct glyph rendering
    cairo_font_face_t* CairoFace(Typeface typeface); // for cairo text (its own FT face)
    static std::string FileOf(Typeface typeface);    // absolute path of the font file

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    FontLibrary();
    FT_Library Library = nullptr;
    FT_Face Open(Typeface typeface);
    std::map<Typeface, FT_Face> Faces;
    std::map<Typeface, cairo_font_face_t*> CairoFaces;
};

} // namespace datagen
