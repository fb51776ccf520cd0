/*
 * Holds one FreeType library for the process and opens DejaVu font files on demand. It caches an
 * FT_Face and, separately, a cairo font face for each typeface. FileOf maps a typeface to a path
 * through a fixed table, Open turns that path into a new FT face, and Face and CairoFace each keep
 * their own cache, so a typeface used both ways is opened twice.
 */
#include "common/FontLibrary.h"

#include <stdexcept>

#include <cairo-ft.h>

namespace datagen {

namespace {

const char* const FontFolder = "/usr/share/fonts/truetype/dejavu/";

struct TypefaceFile {
    Typeface Which;
    const char* File;
};

constexpr TypefaceFile TypefaceFiles[] = {
    {Typeface::Sans, "DejaVuSans.ttf"},
    {Typeface::SansBold, "DejaVuSans-Bold.ttf"},
    {Typeface::Condensed, "DejaVuSansCondensed.ttf"},
    {Typeface::CondensedBold, "DejaVuSansCondensed-Bold.ttf"},
    {Typeface::CondensedBoldOblique, "DejaVuSansCondensed-BoldOblique.ttf"},
    {Typeface::SerifBold, "DejaVuSerif-Bold.ttf"},
    {Typeface::Serif, "DejaVuSerif.ttf"},
};

} // namespace

FontLibrary& FontLibrary::Instance() {
    // The library is built on the first call; its constructor initialises FreeType and throws if
    // that fails.
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&Library) != 0)
        throw std::runtime_error("FreeType could not be initialised");
}

FontLibrary::~FontLibrary() {
    // All faces are released before the FreeType handle they were created from.
    for (auto& [which, face] : CairoFaces)
        cairo_font_face_destroy(face);
    for (auto& [which, face] : Faces)
        FT_Done_Face(face);
    FT_Done_FreeType(Library);
}

std::string FontLibrary::FileOf(Typeface typeface) {
    // This is a linear search of the table; a typeface missing from it is a programming error,
    // which is why it throws logic_error.
    for (const auto& entry : TypefaceFiles)
        if (entry.Which == typeface)
            return std::string(FontFolder) + entry.File;
    throw std::logic_error("unknown typeface");
}

FT_Face FontLibrary::Open(Typeface typeface) {
    const std::string file = FileOf(typeface);
    FT_Face face = nullptr;
    if (FT_New_Face(Library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open font " + file + " (install fonts-dejavu-core)");
    return face;
}

FT_Face FontLibrary::Face(Typeface typeface) {
    if (auto found = Faces.find(typeface); found != Faces.end())
        return found->second;
    // Since C++17 the right side of an assignment is evaluated first, so an Open that throws
    // leaves no entry in the map.
    return Faces[typeface] = Open(typeface);
}

cairo_font_face_t* FontLibrary::CairoFace(Typeface typeface) {
    if (auto found = CairoFaces.find(typeface); found != CairoFaces.end())
        return found->second;
    // cairo sets sizes on the face it renders with, so it gets a face of its own; the face is
    // freed together with the library
    FT_Face face = Open(typeface);
    return CairoFaces[typeface] = cairo_ft_font_face_create_for_ft_face(face, 0);
}

} // namespace datagen
