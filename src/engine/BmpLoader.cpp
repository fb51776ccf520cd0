/*
 * Reads an uncompressed bitmap's header and checks its depth, compression and size, and that every
 * row lies inside the byte buffer. It then copies the rows unpadded, bottom row first, and swaps
 * red and blue in colour pictures. UploadBmpTexture turns a parsed image into a repeating,
 * linearly filtered GL texture. loadBMP chains reading, parsing and upload, and reports, throws or
 * returns -1 by parse status. LoadBmpWithAlphaFile interleaves an 8-bit alpha sibling with a
 * 24-bit colour file into RGBA, and falls back to loadBMP when the pair cannot be used.
 */
#include "engine/BmpLoader.h"

#include "engine/FileReading.h"
#include "engine/Report.h"

#include <GL/gl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kestrany {

namespace {

constexpr std::size_t HeadersSize = 54;  // file header (14) + information header (40)
constexpr std::size_t PaletteEnd = 1078; // 8-bit pictures: headers and a 256-entry palette
constexpr std::uint32_t PlainRgb = 0;    // compression: none
constexpr std::uint32_t BitFields = 3;   // compression: none, with colour masks (32-bit)

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian. The top byte is widened first so shifting it by 24 stays unsigned: bytes 36
    // 00 00 00 give 54.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The header fields the loader uses.
struct TBmpHeader {
    std::int64_t Width = 0;
    std::int64_t Height = 0; // negative: rows stored top-down
    int Bits = 0;
    std::uint32_t Compression = 0;
    std::uint32_t DataOffset = 0;
};

TBmpHeader ReadHeader(std::span<const std::uint8_t> bytes) {
    TBmpHeader header;
    header.DataOffset = ReadU32(bytes, 10);
    // Through int32 so a stored 0xFFFFFF00 becomes -256, a top-down picture, rather than a huge
    // positive height.
    header.Width = static_cast<std::int32_t>(ReadU32(bytes, 18));
    header.Height = static_cast<std::int32_t>(ReadU32(bytes, 22));
    header.Bits = ReadU16(bytes, 28);
    header.Compression = ReadU32(bytes, 30);
    return header;
}

bool IsSupported(const TBmpHeader& header) {
    const bool knownDepth = header.Bits == 8 || header.Bits == 24 || header.Bits == 32;
    const bool plain =
        header.Compression == PlainRgb || (header.Compression == BitFields && header.Bits == 32);
    // Width must be positive, while either sign of height is accepted.
    return knownDepth && plain && header.Width > 0 && header.Height != 0;
}

TBmpFormat FormatOf(int bits) {
    // Only 8, 24 and 32 pass IsSupported, so anything else here is 32-bit.
    return bits == 8 ? TBmpFormat::Alpha : bits == 24 ? TBmpFormat::Rgb : TBmpFormat::Rgba;
}

// Where the pixel rows start: the offset the file header gives, unless it points into the
// headers (a writer that left it zero); then the usual place for the bit depth.
std::size_t PixelDataOffset(const TBmpHeader& header) {
    const std::size_t usual = header.Bits == 8 ? PaletteEnd : HeadersSize;
    // With a zero offset, an 8-bit file starts at 1078 and a 24-bit one at 54.
    return header.DataOffset >= HeadersSize ? header.DataOffset : usual;
}

// BGR(A) to RGB(A) in place.
void SwapRedAndBlue(std::vector<std::uint8_t>& pixels, int bytesPerPixel) {
    // Steps one pixel at a time, and the i + 2 bound stops before a partial pixel.
    for (std::size_t i = 0; i + 2 < pixels.size(); i += bytesPerPixel) {
        std::swap(pixels[i], pixels[i + 2]);
    }
}

} // namespace

int TBmpImage::BytesPerPixel() const {
    return Format == TBmpFormat::Alpha ? 1 : Format == TBmpFormat::Rgb ? 3 : 4;
}

TBmpParseResult ParseBmp(std::span<const std::uint8_t> bytes) {
    TBmpParseResult result;
    if (bytes.size() < HeadersSize) {
        result.Status = TBmpParseStatus::ShortHeaders;
        return result;
    }
    const TBmpHeader header = ReadHeader(bytes);
    if (!IsSupported(header)) {
        result.Status = TBmpParseStatus::Unsupported;
        return result;
    }
    const std::int64_t bytesPerPixel = header.Bits / 8;
    const std::int64_t height = header.Height < 0 ? -header.Height : header.Height;
    const std::int64_t rowBytes = header.Width * bytesPerPixel;
    // A 24-bit picture 5 pixels wide has 15 row bytes and a stride of 16.
    const std::int64_t stride = (rowBytes + 3) / 4 * 4; // rows are padded to four bytes
    const std::size_t offset = PixelDataOffset(header);
    const std::int64_t available =
        static_cast<std::int64_t>(bytes.size()) - static_cast<std::int64_t>(offset);
    // The last row's padding may be missing; its pixels may not. (Divided, not multiplied:
    // the header's sizes can overflow any product.)
    if (available < rowBytes || (height - 1) > (available - rowBytes) / stride) {
        // Height 3 at that width needs 15 + 2 * 16 = 47 bytes. With 46 available, (46 - 15) / 16 =
        // 1 < 2, so the data is too short.
        result.Status = TBmpParseStatus::ShortData;
        return result;
    }
    // The check above keeps rowBytes * height within the file size, so the product cannot
    // overflow. A 1024 x 1024 32-bit picture (4194304 bytes) throws, and 8-bit pictures are never
    // limited.
    if (header.Bits != 8 && static_cast<std::size_t>(rowBytes * height) > BmpColourSizeLimit) {
        throw std::out_of_range("bitmap pixel data over " + std::to_string(BmpColourSizeLimit) +
                                " bytes");
    }

    TBmpImage& image = result.Image;
    image.Width = static_cast<int>(header.Width);
    image.Height = static_cast<int>(height);
    image.Format = FormatOf(header.Bits);
    // Sized without row padding, so Pixels holds exactly Width * Height * bytes per pixel.
    image.Pixels.resize(static_cast<std::size_t>(rowBytes * height));
    for (std::int64_t row = 0; row < height; ++row) {
        // Output rows go bottom row first, as in a normal bottom-up file.
        const std::int64_t fileRow = header.Height < 0 ? height - 1 - row : row;
        const auto* source = bytes.data() + offset + fileRow * stride;
        std::copy(source, source + rowBytes, image.Pixels.begin() + row * rowBytes);
    }
    // Alpha bytes are single values and are left as read.
    if (image.Format != TBmpFormat::Alpha) {
        SwapRedAndBlue(image.Pixels, image.BytesPerPixel());
    }
    return result;
}

unsigned UploadBmpTexture(const TBmpImage& image) {
    // Indexed by the enum's value, so this order must follow TBmpFormat's declaration order.
    static constexpr GLenum GlFormats[] = {GL_ALPHA, GL_RGB, GL_RGBA}; // by TBmpFormat
    const GLenum format = GlFormats[static_cast<int>(image.Format)];
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The rows are tightly packed; GL's default assumes four-byte rows.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.Width, image.Height, 0, format,
                 GL_UNSIGNED_BYTE, image.Pixels.data());
    glPopClientAttrib();
    // The new texture stays bound to GL_TEXTURE_2D for the caller.
    return texture;
}

int loadBMP(const std::string& fileName, int /*reserved*/) {
    if (!FileExists(fileName)) {
        Report("File not fount - " + fileName, "loadBMP");
        return -1;
    }
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
    TBmpParseResult parsed;
    try {
        parsed = ParseBmp(bytes);
    } catch (const std::out_of_range& error) {
        // Rethrown with the file name so the size error says which file it came from.
        throw std::out_of_range(fileName + ": " + error.what());
    }
    switch (parsed.Status) {
    case TBmpParseStatus::Ok:
        return static_cast<int>(UploadBmpTexture(parsed.Image));
    case TBmpParseStatus::ShortHeaders:
        // Only this status throws; the others report and return -1.
        throw EInOutError(fileName + " is shorter than its bitmap headers");
    case TBmpParseStatus::ShortData:
        Report("error reading image data from " + fileName, "loadBMP");
        return -1;
    case TBmpParseStatus::Unsupported:
        Report("unsupported bitmap format (bit depth, compression or size) in " + fileName,
               "loadBMP");
        return -1;
    }
    // Reached only for a status outside the four handled ones.
    return -1;
}

namespace {

std::string AlphaFileOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    // "city/atlas.bmp" gives "city/atlas_alpha.bmp", and a name with no dot gets the suffix
    // appended.
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + "_alpha.bmp";
}

// The parsed picture, or nothing when it is missing, short or unsupported.
std::optional<TBmpImage> ParsedFile(const std::string& fileName) {
    if (!FileExists(fileName)) {
        return std::nullopt;
    }
    // A colour picture over the size limit still throws here, and the caller handles it.
    TBmpParseResult parsed = ParseBmp(ReadFileBytes(fileName));
    if (parsed.Status != TBmpParseStatus::Ok) {
        return std::nullopt;
    }
    return std::move(parsed.Image);
}

} // namespace

int LoadBmpWithAlphaFile(const std::string& fileName) {
    const std::string alphaFile = AlphaFileOf(fileName);
    std::optional<TBmpImage> alpha;
    std::optional<TBmpImage> colour;
    try {
        alpha = ParsedFile(alphaFile);
        // The colour file is parsed only when an alpha sibling was parsed.
        colour = alpha ? ParsedFile(fileName) : std::nullopt;
    } catch (const std::out_of_range&) {
        // Falls back to the plain loader, which parses the colour file again on its own.
        return loadBMP(fileName); // reports the range error with the file's name
    }
    // A 32-bit colour file or a size mismatch also falls back, and then its own alpha (if any) is
    // used instead of the sibling's.
    if (!alpha || !colour || alpha->Format != TBmpFormat::Alpha ||
        colour->Format != TBmpFormat::Rgb || alpha->Width != colour->Width ||
        alpha->Height != colour->Height) {
        return loadBMP(fileName);
    }
    TBmpImage merged{colour->Width, colour->Height, TBmpFormat::Rgba, {}};
    // Both images are in the same bottom-first row order, so pixel i matches. Two pixels RGB RGB
    // with alpha a b become RGBa RGBb.
    merged.Pixels.reserve(colour->Pixels.size() / 3 * 4);
    for (std::size_t i = 0; i < alpha->Pixels.size(); ++i) {
        merged.Pixels.insert(merged.Pixels.end(), colour->Pixels.begin() + i * 3,
                             colour->Pixels.begin() + i * 3 + 3);
        merged.Pixels.push_back(alpha->Pixels[i]);
    }
    return static_cast<int>(UploadBmpTexture(merged));
}

} // namespace kestrany
