// The bitmap loader: uncompressed Windows .bmp files into GL textures.
//
// It is split in two so that the file handling can be tested and fuzzed without GL:
// ParseBmp turns file bytes into a CPU-side TBmpImage (rows in file order, tightly packed,
// colour bytes already in RGB(A) order), UploadBmpTexture makes the texture. loadBMP is the
// whole path with the loader's messages. Every texture of the game comes through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrany {

enum class TBmpFormat {
    Alpha, // 8 bits per pixel: each byte is an alpha value (the palette is ignored)
    Rgb,   // 24 bits per pixel, BGR in the file
    Rgba,  // 32 bits per pixel, BGRA in the file; the fourth byte is kept as alpha
};

struct TBmpImage {
    int Width = 0;
    int Height = 0;
    TBmpFormat Format = TBmpFormat::Rgb;
    std::vector<std::uint8_t> Pixels; // Height rows of Width pixels, first file row first

    int BytesPerPixel() const;
};

enum class TBmpParseStatus {
    Ok,
    ShortHeaders, // fewer bytes than the two headers
    ShortData,    // the pixel rows run past the end of the file
    Unsupported,  // a bit depth, compression or dimension the loader does not read
};

struct TBmpParseResult {
    TBmpParseStatus Status = TBmpParseStatus::Ok;
    TBmpImage Image; // filled when Status is Ok
};

// Largest pixel block (bytes) accepted for 24- and 32-bit pictures; bigger raises a range error.
inline constexpr std::size_t BmpColourSizeLimit = 3145728;

// Bytes of a bitmap file to image. Never reads outside `bytes`, never allocates more than the
// file holds. Throws std::out_of_range for a colour picture over BmpColourSizeLimit.
TBmpParseResult ParseBmp(std::span<const std::uint8_t> bytes);

// Uploads an image as a new 2D texture (repeat wrap, linear filters, modulate) and leaves it
// bound. Needs a current GL context.
unsigned UploadBmpTexture(const TBmpImage& image);

// The whole loader: the texture name, or -1 after reporting (caption "loadBMP") a missing
// file, short or unsupported pixel data. A file shorter than its headers raises EInOutError.
// `reserved` has no effect. Each call makes a new texture, even for the same file.
int loadBMP(const std::string& fileName, int reserved = 0);

// loadBMP, with the alpha of an 8-bit sibling "<name>_alpha.bmp" of the same size when there is
// one: a 1024 x 1024 atlas with alpha stays within BmpColourSizeLimit that way (the building
// atlas marks its lit window glass so). Without a usable sibling, plain loadBMP.
int LoadBmpWithAlphaFile(const std::string& fileName);

} // namespace kestrany
