#include "engine/Screenshot.h"

#include <GL/gl.h>
#include <png.h>

#include <cstdio>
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
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGB, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    const std::size_t rowBytes = std::size_t(area.Width) * 3;
    for (int row = 0; row < area.Height; ++row) {
        std::copy_n(bottomUp.data() + (area.Height - 1 - row) * rowBytes, rowBytes,
                    image.Pixels.data() + row * rowBytes);
    }
    return image;
}

void WritePng(const std::string& path, const TRgbImage& image) {
    const auto fail = [&path](const char* why) {
        throw std::runtime_error("Cannot write screenshot " + path + ": " + why);
    };
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != std::size_t(image.Width) * image.Height * 3) {
        fail("empty or inconsistent picture");
    }
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        fail("cannot open the file");
    }
    TPngWriter writer;
    if (!writer.Ok() || !writer.Write(file.get(), image)) {
        fail("the PNG library failed");
    }
    if (std::fflush(file.get()) != 0) {
        fail("the disk refused the data");
    }
}

} // namespace kestrany
