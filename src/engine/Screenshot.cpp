/*
 * Reads the drawn picture from the back buffer, rescales it, and writes it as an 8-bit RGB PNG.
 * Every TRgbImage holds its rows top first, the order Resized indexes and TPngWriter streams to
 * libpng. WritePng's failures surface as std::runtime_error naming the path.
 */
#include "engine/Screenshot.h"

#include <GL/gl.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kestrany {

namespace {

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng's write structures, freed together whichever way the write ends.
class TPngWriter {
public:
    TPngWriter() {
        Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        Info = Png ? png_create_info_struct(Png) : nullptr;
    }
    ~TPngWriter() { png_destroy_write_struct(&Png, Info ? &Info : nullptr); }
    TPngWriter(const TPngWriter&) = delete;
    TPngWriter& operator=(const TPngWriter&) = delete;

    bool Ok() const { return Png && Info; }

    // false when libpng reports an error (it long-jumps back here).
    bool Write(std::FILE* file, const TRgbImage& image) {
        // setjmp returns 0 on the first call. libpng's default error handler long-jumps back here
        // with a non-zero value, so an error in any call below ends in return false.
        if (setjmp(png_jmpbuf(Png))) {
            return false;
        }
        png_init_io(Png, file);
        png_set_IHDR(Png, Info, png_uint_32(image.Width), png_uint_32(image.Height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(Png, Info);
        for (int row = 0; row < image.Height; ++row) {
            png_write_row(Png, image.Pixels.data() + std::size_t(row) * image.Width * 3);
        }
        png_write_end(Png, nullptr);
        return true;
    }

private:
    png_structp Png = nullptr;
    png_infop Info = nullptr;
};

} // namespace

TRgbImage ReadBackBuffer(const TViewport& area) {
    TRgbImage image{area.Width, area.Height,
                    std::vector<std::uint8_t>(std::size_t(area.Width) * area.Height * 3)};
    std::vector<std::uint8_t> bottomUp(image.Pixels.size());
    // Rows are Width * 3 bytes with no padding. With the default alignment of 4, a width of 641
    // would give 1923-byte rows padded to 1924, overrunning bottomUp.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGB, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    const std::size_t rowBytes = std::size_t(area.Width) * 3;
    // glReadPixels fills the bottom row first, so with Height 480 output row 0 takes read row 479.
    for (int row = 0; row < area.Height; ++row) {
        std::copy_n(bottomUp.data() + (area.Height - 1 - row) * rowBytes, rowBytes,
                    image.Pixels.data() + row * rowBytes);
    }
    return image;
}

TRgbImage Resized(const TRgbImage& image, int width, int height) {
    if (image.Width == width && image.Height == height) {
        return image;
    }
    TRgbImage result{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        // Each output pixel averages the source box [x0, x1) x [y0, y1). Shrinking 960 rows to 480
        // gives y0 = 2y and y1 = 2y + 2. Growing 480 rows to 960 gives y0 = y / 2, and the max
        // keeps y1 = y0 + 1, a single source row.
        const int y0 = y * image.Height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * image.Height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * image.Width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * image.Width / width);
            for (int channel = 0; channel < 3; ++channel) {
                unsigned sum = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    for (int sx = x0; sx < x1; ++sx) {
                        sum += image.Pixels[(std::size_t(sy) * image.Width + sx) * 3 + channel];
                    }
                }
                const unsigned count = unsigned((y1 - y0) * (x1 - x0));
                // Adding half the count rounds to nearest: samples 10, 11, 11, 11 sum to 43, and
                // (43 + 2) / 4 = 11.
                result.Pixels[(std::size_t(y) * width + x) * 3 + channel] =
                    std::uint8_t((sum + count / 2) / count);
            }
        }
    }
    return result;
}

void WritePng(const std::string& path, const TRgbImage& image) {
    const auto fail = [&path](const char* why) {
        throw std::runtime_error("Cannot write screenshot " + path + ": " + why);
    };
    // This is checked before fopen, so a bad picture creates no file and the row pointers cannot
    // run past the pixels.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != std::size_t(image.Width) * image.Height * 3) {
        fail("empty or inconsistent picture");
    }
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        fail(std::strerror(errno));
    }
    TPngWriter writer;
    if (!writer.Ok() || !writer.Write(file.get(), image)) {
        fail("the PNG library failed");
    }
    // fflush pushes buffered bytes to the system so that a write error shows here. The file holder
    // closes the file on return or throw.
    if (std::fflush(file.get()) != 0) {
        fail("the disk refused the data");
    }
}

} // namespace kestrany
