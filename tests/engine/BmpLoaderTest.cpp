/*
 * Checks the game's bitmap parser and file loader against bitmaps built byte by byte with MakeBmp.
 * Each supported depth must decode into bottom-first, tightly packed rows in RGB(A) order, and
 * each malformed or unsupported header must map to its own parse status. Colour pictures over a
 * size limit throw, while loadBMP answers -1 and reports each failure through ReportCapture. Cases
 * sit in tables walked by a loop, and every assertion carries the case name so a failure says
 * which case broke.
 */
#include "AssetBytes.h"
#include "ReportCapture.h"

#include "engine/BmpLoader.h"
#include "engine/FileReading.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrany {
namespace {

using assettest::BmpSpec;
using assettest::MakeBmp;
using Bytes = std::vector<uint8_t>;

// One bitmap spec paired with the format and pixel bytes ParseBmp must return for it.
struct DecodeCase {
    const char* Name;
    BmpSpec Bitmap;
    TBmpFormat Format;
    Bytes Expected; // rows bottom first, tightly packed, RGB(A) order
};

// Width 3 at 24 bits gives 9 bytes per row, padded to 12 by MakeBmp, so the parser must skip 3
// zero bytes per row. With height -2 the file's first row is the top one, so in the top-down case
// the second stored pixel {5,6,7,8} comes out first as 7,6,5,8.
TEST(BmpLoaderTest, DecodesEachDepthIntoRowsOfRgbOrder) {
    const std::vector<DecodeCase> cases = {
        {"8-bit: bytes are alpha, palette ignored",
         {.Width = 3, .Height = 2, .Bits = 8, .Pixels = {0, 10, 255, 1, 2, 3}},
         TBmpFormat::Alpha,
         {0, 10, 255, 1, 2, 3}},
        {"24-bit: BGR swapped, row padding skipped",
         {.Width = 3,
          .Height = 2,
          .Bits = 24,
          .Pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
         TBmpFormat::Rgb,
         {3, 2, 1, 6, 5, 4, 9, 8, 7, 13, 12, 11, 16, 15, 14, 19, 18, 17}},
        {"32-bit: alpha kept, BGR swapped",
         {.Width = 2, .Height = 1, .Bits = 32, .Pixels = {10, 20, 30, 40, 50, 60, 70, 80}},
         TBmpFormat::Rgba,
         {30, 20, 10, 40, 70, 60, 50, 80}},
        {"pixel data after a gap, as the offset field says",
         {.Width = 1, .Height = 1, .Bits = 24, .Pixels = {1, 2, 3}, .Gap = {9, 9, 9, 9}},
         TBmpFormat::Rgb,
         {3, 2, 1}},
        {"top-down rows come out bottom row first",
         {.Width = 1, .Height = -2, .Bits = 32, .Pixels = {1, 2, 3, 4, 5, 6, 7, 8}},
         TBmpFormat::Rgba,
         {7, 6, 5, 8, 3, 2, 1, 4}},
        {"offset field zero: pixels right after the headers",
         {.Width = 1, .Height = 1, .Bits = 24, .DataOffset = 0, .Pixels = {1, 2, 3}},
         TBmpFormat::Rgb,
         {3, 2, 1}},
        {"last row without its padding",
         {.Width = 1, .Height = 1, .Bits = 24, .PadRows = false, .Pixels = {1, 2, 3}},
         TBmpFormat::Rgb,
         {3, 2, 1}},
    };
    for (const DecodeCase& c : cases) {
        const TBmpParseResult result = ParseBmp(MakeBmp(c.Bitmap));
        // ASSERT stops at the first case that fails to parse, so the remaining fields are compared
        // only for parsed images.
        ASSERT_EQ(result.Status, TBmpParseStatus::Ok) << c.Name;
        EXPECT_EQ(result.Image.Width, c.Bitmap.Width) << c.Name;
        // Top-down specs carry a negative height, but the decoded image reports it as a positive
        // row count.
        EXPECT_EQ(result.Image.Height, std::abs(c.Bitmap.Height)) << c.Name;
        EXPECT_EQ(result.Image.Format, c.Format) << c.Name;
        EXPECT_EQ(result.Image.Pixels, c.Expected) << c.Name;
    }
}

struct RejectCase {
    const char* Name;
    Bytes File;
    TBmpParseStatus Status;
};

// Keeps the first `size` bytes; 54 is the length of the file header plus the 40-byte info header
// MakeBmp writes.
Bytes Truncated(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// A file whose header claims another size than its pixel data holds.
Bytes WithSize(Bytes bytes, int32_t width, int32_t height) {
    // Overwrites the little-endian width at offset 18 and height at offset 22, leaving the small
    // picture's pixel data in place.
    for (int i = 0; i < 4; ++i) {
        bytes[18 + i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * i));
        bytes[22 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
    }
    return bytes;
}

TEST(BmpLoaderTest, RejectsWhatItCannotRead) {
    // 2 pixels of 3 bytes make 6, padded to 8, times 2 rows gives 16 bytes after the 54 header
    // bytes: 70 in all. Cutting at 53 shortens the headers, cutting at 54 leaves no pixels, and
    // size - 3 cuts into the last row. An 8-bit file needs a 1024-byte palette first, so 60 bytes
    // stop well short of it. INT32_MIN has no positive int32 counterpart, yet the parser must
    // still answer ShortData.
    const Bytes twoByTwo = MakeBmp({.Width = 2, .Height = 2, .Bits = 24, .Pixels = Bytes(12, 7)});
    const std::vector<RejectCase> cases = {
        {"empty file", {}, TBmpParseStatus::ShortHeaders},
        {"headers cut", Truncated(twoByTwo, 53), TBmpParseStatus::ShortHeaders},
        {"no pixel data", Truncated(twoByTwo, 54), TBmpParseStatus::ShortData},
        {"last row cut", Truncated(twoByTwo, twoByTwo.size() - 3), TBmpParseStatus::ShortData},
        {"8-bit without palette", Truncated(MakeBmp({.Width = 4, .Height = 1, .Bits = 8}), 60),
         TBmpParseStatus::ShortData},
        {"offset past the end", MakeBmp({.Width = 1, .Height = 1, .DataOffset = 1 << 30}),
         TBmpParseStatus::ShortData},
        {"16 bits", MakeBmp({.Width = 2, .Height = 2, .Bits = 16}), TBmpParseStatus::Unsupported},
        {"1 bit", MakeBmp({.Width = 2, .Height = 2, .Bits = 1}), TBmpParseStatus::Unsupported},
        {"0 bits", MakeBmp({.Width = 2, .Height = 2, .Bits = 0}), TBmpParseStatus::Unsupported},
        {"run-length compressed", MakeBmp({.Width = 2, .Height = 2, .Bits = 8, .Compression = 1}),
         TBmpParseStatus::Unsupported},
        {"zero width", MakeBmp({.Width = 0, .Height = 2}), TBmpParseStatus::Unsupported},
        {"negative width", MakeBmp({.Width = -5, .Height = 2}), TBmpParseStatus::Unsupported},
        {"zero height", MakeBmp({.Width = 2, .Height = 0}), TBmpParseStatus::Unsupported},
        {"absurd colour size, small file", WithSize(MakeBmp({.Bits = 32}), 0x7FFFFFFF, 0x7FFFFFFF),
         TBmpParseStatus::ShortData},
        {"absurd alpha size, small file", WithSize(MakeBmp({.Bits = 8}), 0x7FFFFFFF, -0x7FFFFFFF),
         TBmpParseStatus::ShortData},
        {"most negative height", WithSize(MakeBmp({}), 2, INT32_MIN), TBmpParseStatus::ShortData},
    };
    // EXPECT rather than ASSERT, so every rejected case is checked even after one mismatch.
    for (const RejectCase& c : cases) {
        EXPECT_EQ(ParseBmp(c.File).Status, c.Status) << c.Name;
    }
}

TEST(BmpLoaderTest, ColourPicturesOverTheSizeLimitRaiseARangeError) {
    // 1024 x 1024 x 3 = 3,145,728 pixel bytes parses, while 1024 x 769 x 4 = 3,149,824 throws
    // out_of_range.
    const Bytes atLimit = MakeBmp({.Width = 1024, .Height = 1024, .Bits = 24});
    EXPECT_EQ(ParseBmp(atLimit).Status, TBmpParseStatus::Ok);
    const Bytes overLimit = MakeBmp({.Width = 1024, .Height = 769, .Bits = 32});
    EXPECT_THROW(ParseBmp(overLimit), std::out_of_range);
    const Bytes bigAlpha = MakeBmp({.Width = 2048, .Height = 2048, .Bits = 8});
    EXPECT_EQ(ParseBmp(bigAlpha).Status, TBmpParseStatus::Ok); // no limit for alpha pictures
}

// The three failing loads must yield exactly three reports, in call order, each naming loadBMP as
// its source. The short file holds 16 of its 64 pixel bytes; for the 16-bit file only the path's
// presence in the text is checked.
TEST(BmpLoaderTest, FailuresBeforeGLAreReportedWithTheirTexts) {
    const auto dir = assettest::TestDir("bmp-loader");
    const std::string missing = (dir / "missing.bmp").string();
    const std::string shortData = (dir / "short.bmp").string();
    const std::string deep = (dir / "deep.bmp").string();
    assettest::WriteBytes(shortData, Truncated(MakeBmp({.Width = 4, .Height = 4, .Bits = 32}), 70));
    assettest::WriteBytes(deep, MakeBmp({.Width = 4, .Height = 4, .Bits = 16}));

    assettest::ReportCapture capture;
    EXPECT_EQ(loadBMP(missing), -1);
    EXPECT_EQ(loadBMP(shortData), -1);
    EXPECT_EQ(loadBMP(deep), -1);
    ASSERT_EQ(capture.Reports.size(), 3u);
    EXPECT_EQ(capture.Reports[0].first, "File not fount - " + missing);
    EXPECT_EQ(capture.Reports[1].first, "error reading image data from " + shortData);
    EXPECT_NE(capture.Reports[2].first.find(deep), std::string::npos);
    for (const auto& report : capture.Reports) {
        EXPECT_EQ(report.second, "loadBMP");
    }
}

// A file cut inside its headers is not a -1 with a report but an EInOutError thrown out of
// loadBMP.
TEST(BmpLoaderTest, FileShorterThanItsHeadersIsAnInputError) {
    const std::string path = (assettest::TestDir("bmp-loader") / "stub.bmp").string();
    assettest::WriteBytes(path, Bytes{'B', 'M', 1, 2, 3});
    EXPECT_THROW(loadBMP(path), EInOutError);
}

} // namespace
} // namespace kestrany
