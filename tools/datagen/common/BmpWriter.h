// Writes Windows bitmaps in the three layouts the game's loader reads.
//
// Pictures are passed as RGBA bytes with the top row first, the way drawing libraries produce
// them; the file is written bottom-up as every normal bitmap is, so the texture's t = 0 row is
// the picture's bottom row. Rows are padded to four bytes and the pixel-data offset is exact.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace datagen {

enum class BmpLayout {
    Alpha8,  // one byte per pixel: the alpha channel (fonts); grey palette
    Rgb24,   // colour, alpha dropped
    Rgba32,  // colour with alpha (sprites)
};

// Encodes an RGBA picture (top row first) as the bytes of a bitmap file.
std::vector<uint8_t> EncodeBmp(int width, int height, const std::vector<uint8_t>& rgba,
                               BmpLayout layout);

// Encodes and writes; throws std::runtime_error when the file cannot be written.
void WriteBmp(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba, BmpLayout layout);

// Writes any bytes to a file, creating its folder; throws on failure.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

} // namespace datagen
