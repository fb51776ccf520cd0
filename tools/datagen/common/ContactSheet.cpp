/*
 * Builds a review sheet from picture records and writes PNG files through libpng. Each picture is
 * turned from straight RGBA into a premultiplied cairo surface and painted, scaled down to fit,
 * into one cell of a grid with its label underneath. The finished sheet is then read back from
 * cairo's pixel layout into RGBA rows and handed to WritePng. The grid is eight cells across, and
 * each cell is an image area with a label strip below it.
 */
#include "common/ContactSheet.h"

#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <png.h>
#include <stdexcept>

namespace datagen {

namespace {
// A cell is 256 wide and 218 tall, which is 200 for the image area plus 18 for the label. Twenty
// pictures make 3 rows, giving a sheet of 2048 by 654.
constexpr int CellWidth = 256;
constexpr int CellHeight = 200;
constexpr int LabelHeight = 18;
constexpr int Columns = 8;

// Cairo wants premultiplied native-endian ARGB; our pictures are straight RGBA.
cairo_surface_t* SurfaceFromRgba(const PictureRecord& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width, picture.Height);
    // Cairo must be flushed before its pixels are written directly and marked dirty afterwards, or
    // it may keep using stale cached contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are addressed through the stride, which can be larger than Width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const uint8_t* s = &picture.Rgba[(static_cast<size_t>(y) * picture.Width + x) * 4];
            const uint32_t a = s[3];
            // The premultiply uses integer arithmetic: red 200 at alpha 128 is stored as
            // 200*128/255 = 100.
            const uint32_t r = s[0] * a / 255, g = s[1] * a / 255, b = s[2] * a / 255;
            // Each pixel is stored as one native-endian 32-bit word, which is the layout
            // CAIRO_FORMAT_ARGB32 expects, so the byte order follows the machine.
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}
} // namespace

void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Missing output folders are created first, so callers may pass paths into directories that do
    // not exist yet.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point; the write structures and the file are
    // released before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("cannot encode " + path.string());
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are written top row first, each one taking width * 4 bytes from the flat buffer.
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void WriteContactSheet(const std::filesystem::path& path, const std::vector<PictureRecord>& pictures) {
    const int rows = (static_cast<int>(pictures.size()) + Columns - 1) / Columns;
    const int width = Columns * CellWidth;
    // An empty list still gets one row so that the cairo surface has a nonzero height; it comes
    // out as a plain grey sheet of 2048 by 218.
    const int height = std::max(1, rows) * (CellHeight + LabelHeight);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.42, 0.44, 0.47); // mid grey shows both dark art and white glows
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);

    for (size_t i = 0; i < pictures.size(); ++i) {
        const PictureRecord& picture = pictures[i];
        const int cx = static_cast<int>(i % Columns) * CellWidth;
        const int cy = static_cast<int>(i / Columns) * (CellHeight + LabelHeight);
        // Pictures are shrunk to keep a 4-pixel margin but are never enlarged. A 512 by 256
        // picture gets min(1, 248/512, 192/256) = 0.484 and is drawn 248 by 124 at offset (4, 38)
        // inside its cell.
        const double scale = std::min({1.0, (CellWidth - 8.0) / picture.Width,
                                       (CellHeight - 8.0) / picture.Height});
        cairo_surface_t* image = SurfaceFromRgba(picture);
        // The save and restore pair keeps this translate and scale from applying to the label
        // drawn afterwards.
        cairo_save(cr);
        cairo_translate(cr, cx + (CellWidth - picture.Width * scale) / 2,
                        cy + (CellHeight - picture.Height * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);

        cairo_set_source_rgb(cr, 1, 1, 1);
        // The text baseline sits 13 pixels into the label strip below the image area, 4 pixels in
        // from the cell's left edge.
        cairo_move_to(cr, cx + 4, cy + CellHeight + 13);
        cairo_show_text(cr, picture.Label.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);

    // The sheet is fully opaque after the grey paint, so the premultiplied channels already equal
    // straight ones and alpha can be written as 255.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            uint8_t* d = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            d[0] = (p >> 16) & 255;
            d[1] = (p >> 8) & 255;
            d[2] = p & 255;
            d[3] = 255;
        }
    cairo_surface_destroy(sheet);
    WritePng(path, width, height, rgba);
}

} // namespace datagen
