/*
 * Turns RGBA pictures into uncompressed bitmap bytes and writes them to disk. EncodeBmp checks the
 * size and writes the 14-byte file header and 40-byte info header through ByteWriter. It adds a
 * 256-entry grey palette only for the one-byte layout, then emits rows bottom-up in blue-green-red
 * order, each padded to four bytes. WriteBmp and WriteFileBytes chain encoding to a binary write
 * that creates the folder first.
 */
#include "common/BmpWriter.h"

#include <fstream>
#include <stdexcept>

#include "common/ByteWriter.h"

namespace datagen {

std::vector<uint8_t> EncodeBmp(int width, int height, const std::vector<uint8_t>& rgba,
                               BmpLayout layout) {
    // The buffer must hold exactly four bytes per pixel, so a 2 x 3 picture needs 24.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("EncodeBmp: picture size does not match its pixels");

    const int bytesPerPixel = layout == BmpLayout::Alpha8 ? 1 : layout == BmpLayout::Rgb24 ? 3 : 4;
    // Rounds up to a multiple of four: a 5-pixel Rgb24 row is 15 bytes, and (15 + 3) & ~3 = 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * bytesPerPixel + 3) & ~3u;
    const uint32_t paletteBytes = layout == BmpLayout::Alpha8 ? 256 * 4 : 0;
    const uint32_t pixelOffset = 14 + 40 + paletteBytes;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);

    ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(pixelOffset + imageBytes);
    out.U32(0);
    out.U32(pixelOffset);
    out.U32(40);
    out.I32(width);
    out.I32(height);
    out.U16(1);
    out.U16(static_cast<uint16_t>(bytesPerPixel * 8));
    out.U32(0); // no compression
    out.U32(imageBytes);
    out.I32(2835); // 72 dpi
    out.I32(2835);
    out.U32(layout == BmpLayout::Alpha8 ? 256 : 0);
    out.U32(0);
    if (layout == BmpLayout::Alpha8)
        for (int i = 0; i < 256; ++i) {
            out.U8(static_cast<uint8_t>(i));
            out.U8(static_cast<uint8_t>(i));
            out.U8(static_cast<uint8_t>(i));
            out.U8(0);
        }

    // Rows are stored bottom-up, so the last picture row is written first; each written pixel
    // swaps red and blue.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* p = &rgba[static_cast<size_t>(row) * width * 4];
        for (int x = 0; x < width; ++x, p += 4) {
            switch (layout) {
            case BmpLayout::Alpha8:
                out.U8(p[3]);
                break;
            case BmpLayout::Rgb24:
                out.U8(p[2]);
                out.U8(p[1]);
                out.U8(p[0]);
                break;
            case BmpLayout::Rgba32:
                out.U8(p[2]);
                out.U8(p[1]);
                out.U8(p[0]);
                out.U8(p[3]);
                break;
            }
        }
        // Pads with zeros from the end of the pixel bytes up to rowBytes.
        for (uint32_t pad = width * bytesPerPixel; pad < rowBytes; ++pad)
            out.U8(0);
    }
    return out.Bytes;
}

void WriteBmp(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba, BmpLayout layout) {
    WriteFileBytes(path, EncodeBmp(width, height, rgba, layout));
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write shows whether opening or writing failed.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace datagen
