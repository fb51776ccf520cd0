// The shared drawing canvas: what it hands to the bitmap writers (straight alpha, top row
// first), its grain and its line breaking.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/Canvas.h"

namespace {

using datagen::Canvas;
using datagen::Colour;

const uint8_t* Pixel(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
}

TEST(PictureCanvas, HandsOutStraightAlphaWithTheTopRowFirst) {
    Canvas canvas(4, 4);
    canvas.Rectangle(0, 0, 4, 2); // the top half
    canvas.Fill(Colour::Rgb(200, 100, 40, 0.5));
    const auto rgba = canvas.Rgba();
    const uint8_t* top = Pixel(rgba, 4, 1, 0);
    // cairo keeps colour premultiplied; the bitmaps must not come out darkened by it
    EXPECT_NEAR(top[0], 200, 2);
    EXPECT_NEAR(top[1], 100, 2);
    EXPECT_NEAR(top[2], 40, 2);
    EXPECT_NEAR(top[3], 128, 1);
    const uint8_t* bottom = Pixel(rgba, 4, 1, 3);
    EXPECT_EQ(bottom[3], 0);
}

TEST(PictureCanvas, GrainTouchesOnlyPaintedPixelsAndFollowsTheSeed) {
    const auto grained = [](uint64_t seed) {
        Canvas canvas(16, 16);
        canvas.Rectangle(0, 0, 8, 16);
        canvas.Fill(Colour::Rgb(120, 120, 120));
        datagen::Random rng(seed);
        canvas.AddGrain(rng, 0.1);
        return canvas.Rgba();
    };
    const auto first = grained(7);
    EXPECT_EQ(first, grained(7));
    EXPECT_NE(first, grained(8));
    bool varied = false;
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(Pixel(first, 16, 12, y)[3], 0) << "grain on a transparent pixel";
        EXPECT_EQ(Pixel(first, 16, 3, y)[3], 255);
        varied |= Pixel(first, 16, 3, y)[0] != 120;
    }
    EXPECT_TRUE(varied);
}

TEST(PictureCanvas, WrappedTextBreaksAtSpacesWithinTheWidth) {
    Canvas canvas(200, 100);
    canvas.SetFont(datagen::Typeface::Sans, 12);
    const double word = canvas.TextWidth("veliký");
    // room for one word per line: three lines
    EXPECT_DOUBLE_EQ(
        canvas.WrappedText("veliký veliký veliký", 0, 20, word * 1.5, 14, datagen::palette::Ink),
        20 + 3 * 14);
    // room for everything: one line
    EXPECT_DOUBLE_EQ(
        canvas.WrappedText("veliký veliký veliký", 0, 20, 190, 14, datagen::palette::Ink), 20 + 14);
}

TEST(PictureCanvas, DrawsAnotherCanvasScaledIntoARectangle) {
    Canvas source(2, 2);
    source.Clear(Colour::Rgb(10, 200, 30));
    Canvas target(8, 8);
    target.Draw(source, 4, 0, 4, 4);
    const auto rgba = target.Rgba();
    EXPECT_EQ(Pixel(rgba, 8, 5, 1)[1], 200);
    EXPECT_EQ(Pixel(rgba, 8, 5, 1)[3], 255);
    EXPECT_EQ(Pixel(rgba, 8, 1, 1)[3], 0);
    EXPECT_EQ(Pixel(rgba, 8, 5, 6)[3], 0);
}

TEST(PictureCanvas, RejectsAnEmptySize) {
    EXPECT_THROW(Canvas(0, 4), std::invalid_argument);
    EXPECT_THROW(Canvas(4, -1), std::invalid_argument);
}

} // namespace
