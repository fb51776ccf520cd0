/*
 * Checks the screenshot image helpers. WritePng writes a PNG whose header carries the image size.
 * Resized box-averages when it shrinks and repeats pixels when it grows. Write failures throw a
 * runtime_error naming the path and the reason.
 */
#include "engine/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kestrany {
namespace {

TEST(Screenshot, WritesAPngOfTheGivenSize) {
    std::filesystem::create_directories(KESTRANY_TEST_OUTPUT);
    const std::string path = std::string(KESTRANY_TEST_OUTPUT) + "/screenshot-test.png";
    TRgbImage image{3, 2, std::vector<std::uint8_t>(3 * 2 * 3, 200)};
    WritePng(path, image);
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    // The 8-byte signature comes first, then a 4-byte chunk length and the 4-byte IHDR tag, so
    // width fills bytes 16 to 19 and height bytes 20 to 23. Small values land in the last byte of
    // each.
    EXPECT_EQ(bytes[19], 3); // IHDR width, big-endian
    EXPECT_EQ(bytes[23], 2); // IHDR height
}

TEST(Screenshot, ResizingAveragesBoxesAndRepeatsTexels) {
    // 4 x 2 -> 2 x 1: each output pixel is the rounded mean of a 2 x 2 box.
    const TRgbImage wide{4, 2, {0, 0, 0, 10, 10, 10, 100, 0, 0, 200, 0, 0, //
                                1, 1, 1, 11, 11, 11, 100, 0, 0, 201, 0, 0}};
    const TRgbImage half = Resized(wide, 2, 1);
    // Left box: (0+10+1+11)/4 = 5.5, rounded to 6. Right box, red channel: (100+200+100+201)/4 =
    // 150.25, rounded to 150.
    EXPECT_EQ(half.Pixels, (std::vector<std::uint8_t>{6, 6, 6, 150, 0, 0}));
    // 1 x 1 -> 2 x 2: the texel repeated.
    const TRgbImage dot{1, 1, {7, 8, 9}};
    EXPECT_EQ(Resized(dot, 2, 2).Pixels,
              (std::vector<std::uint8_t>{7, 8, 9, 7, 8, 9, 7, 8, 9, 7, 8, 9}));
}

TEST(Screenshot, FailuresNameTheFile) {
    struct Case {
        std::string Path;
        TRgbImage Image;
        const char* Why;
    };
    for (const Case& c :
         {Case{"/nonexistent/dir/a.png", {1, 1, {1, 2, 3}}, "No such file or directory"},
          Case{"/tmp/x.png", {2, 2, {1, 2, 3}}, "empty or inconsistent picture"},
          Case{"/tmp/x.png", {0, 0, {}}, "empty or inconsistent picture"}}) {
        try {
            WritePng(c.Path, c.Image);
            ADD_FAILURE() << c.Path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot write screenshot " + c.Path + ": " + c.Why);
        }
    }
}

} // namespace
} // namespace kestrany
