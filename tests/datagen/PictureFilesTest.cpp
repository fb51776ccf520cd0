// The generated pictures: every file the game and the launcher load exists, parses with the
// game's own loader and has the size and layout its users expect; the pictures whose geometry
// the game relies on (glows, the headlight cone, the minimap frame, the locator arrow, the
// loader's bar, the story pages' text band) are drawn where the game draws over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "PictureTestSupport.h"
#include "game/GameTables.h"

namespace {

using kestrany::TBmpFormat;
using picturetest::AlphaAt;
using picturetest::LoadGenerated;
using picturetest::LumaAt;

std::string PixelBytes(const kestrany::TBmpImage& image) {
    return std::string(image.Pixels.begin(), image.Pixels.end());
}

bool PowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

struct ExpectedPicture {
    const char* File;
    int Width, Height;
    TBmpFormat Format;
};

// clang-format off
const ExpectedPicture GamePictures[] = {
    {"bitmaps/intro.bmp", 2048, 512, TBmpFormat::Rgb},
    {"bitmaps/quillmoor.bmp", 128, 32, TBmpFormat::Rgba},
    {"bitmaps/velmirgame.bmp", 128, 32, TBmpFormat::Rgba},
    {"bitmaps/menu_quillmoor.bmp", 256, 128, TBmpFormat::Rgba},
    {"bitmaps/menu_kestrany.bmp", 512, 128, TBmpFormat::Rgba},
    {"bitmaps/menu_bg.bmp", 256, 256, TBmpFormat::Rgba},
    {"bitmaps/menu_enter.bmp", 64, 32, TBmpFormat::Rgba},
    {"bitmaps/menu_confirm.bmp", 64, 32, TBmpFormat::Rgba},
    {"bitmaps/menu_adjust.bmp", 64, 32, TBmpFormat::Rgba},
    {"bitmaps/menu_left.bmp", 64, 32, TBmpFormat::Rgba},
    {"bitmaps/menu_right.bmp", 64, 32, TBmpFormat::Rgba},
    {"bitmaps/menu_none.bmp", 64, 32, TBmpFormat::Rgba},
    {"bitmaps/intro1.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/intro2.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/intro3.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/intro4.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/outro1.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/outro2.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/responsible_en.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/responsible_cz.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/loader.bmp", 1024, 512, TBmpFormat::Rgb},
    {"bitmaps/symbol_time.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/symbol_fuel.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/symbol_damage.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/symbol_load.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/symbol_fragile.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/symbol_targets.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/sipka_target.bmp", 32, 32, TBmpFormat::Rgba},
    {"bitmaps/map_outline.bmp", 128, 128, TBmpFormat::Rgba},
    {"bitmaps/map_arrow.bmp", 64, 64, TBmpFormat::Rgba},
    {"bitmaps/map_destination.bmp", 16, 16, TBmpFormat::Rgba},
    {"bitmaps/lamp.bmp", 128, 128, TBmpFormat::Rgba},
    {"bitmaps/brake.bmp", 64, 64, TBmpFormat::Rgba},
    {"bitmaps/cone.bmp", 128, 128, TBmpFormat::Rgba},
    {"bitmaps/shadow.bmp", 128, 128, TBmpFormat::Rgba},
    {"bitmaps/target.bmp", 128, 128, TBmpFormat::Rgba},
    {"bitmaps/minus25.bmp", 64, 64, TBmpFormat::Rgba},
    {"bitmaps/hint.bmp", 32, 32, TBmpFormat::Rgba},
};

// The launcher's pictures are read by the window toolkit, which takes any size.
const ExpectedPicture LauncherPictures[] = {
    {"resources/background.bmp", 402, 402, TBmpFormat::Rgb},
    {"resources/start.bmp", 401, 33, TBmpFormat::Rgb},
    {"resources/icon.bmp", 64, 64, TBmpFormat::Rgba},
};
// clang-format on

void ExpectPicture(const ExpectedPicture& expected) {
    SCOPED_TRACE(expected.File);
    const auto image = LoadGenerated(expected.File);
    EXPECT_EQ(image.Width, expected.Width);
    EXPECT_EQ(image.Height, expected.Height);
    EXPECT_EQ(image.Format, expected.Format);
}

TEST(PictureFiles, EveryGamePictureLoadsAsATextureOfItsSize) {
    for (const auto& expected : GamePictures) {
        ExpectPicture(expected);
        // GL 1.1 takes only power-of-two textures; the 24-bit pictures must also stay within
        // the loader's 3 MiB limit
        EXPECT_TRUE(PowerOfTwo(expected.Width) && PowerOfTwo(expected.Height)) << expected.File;
        const size_t bytesPerPixel = expected.Format == TBmpFormat::Rgb ? 3 : 4;
        EXPECT_LE(size_t(expected.Width) * expected.Height * bytesPerPixel,
                  kestrany::BmpColourSizeLimit)
            << expected.File;
    }
    for (const auto& expected : LauncherPictures)
        ExpectPicture(expected);
}

TEST(PictureFiles, EveryCharacterHasItsFaceAndPlayersAlsoTheLaunchersFace) {
    std::set<std::string> distinct;
    for (int row = 0; row < kestrany::CharacterCount; ++row) {
        const std::string face(kestrany::CharacterTable.at(row).Face);
        SCOPED_TRACE(face);
        ExpectPicture({("bitmaps/" + face + ".bmp").c_str(), 128, 128, TBmpFormat::Rgba});
        distinct.insert(PixelBytes(LoadGenerated("bitmaps/" + face + ".bmp")));
        const bool player = row < kestrany::PlayerFaceCount;
        EXPECT_EQ(
            std::filesystem::exists(picturetest::GeneratedTree() / "resources" / (face + ".bmp")),
            player);
        if (player)
            ExpectPicture({("resources/" + face + ".bmp").c_str(), 90, 90, TBmpFormat::Rgb});
    }
    EXPECT_EQ(distinct.size(), size_t(kestrany::CharacterCount)) << "two characters share a face";
}

// --- geometry the game relies on -----------------------------------------------------------------

TEST(PictureFiles, GlowsFallOffFromAnOpaqueCentreToNothingAtTheRim) {
    for (const char* file : {"bitmaps/lamp.bmp", "bitmaps/brake.bmp"}) {
        SCOPED_TRACE(file);
        const auto glow = LoadGenerated(file);
        const int c = glow.Width / 2;
        EXPECT_GT(AlphaAt(glow, c, c), 200);
        // the border texels must be empty: the texture repeats, and linear filtering would
        // otherwise bleed the opposite edge into the glow's rim
        for (int i = 0; i < glow.Width; ++i) {
            EXPECT_EQ(AlphaAt(glow, i, 0), 0) << "bottom row at " << i;
            EXPECT_EQ(AlphaAt(glow, 0, i), 0) << "left column at " << i;
        }
        int previous = 256;
        for (int x = c; x < glow.Width; x += 4) {
            EXPECT_LE(AlphaAt(glow, x, c), previous) << "at x " << x;
            previous = AlphaAt(glow, x, c);
        }
    }
}

TEST(PictureFiles, HeadlightConeStartsAtTheCarEndOfTheTexture) {
    // the beam lies with texture t along the car's +x (towards the car), so the lamps are at
    // the last file row and the light fades towards the first
    const auto cone = LoadGenerated("bitmaps/cone.bmp");
    const int mid = cone.Width / 2, last = cone.Height - 1;
    EXPECT_GT(AlphaAt(cone, mid, last - 2), 200);
    EXPECT_LT(AlphaAt(cone, mid, 2), 60);
    // narrow at the lamps, wide at the far end
    EXPECT_EQ(AlphaAt(cone, 8, last - 2), 0);
    EXPECT_GT(AlphaAt(cone, 20, cone.Height / 4), 0);
}

// The title's logo sprites are 128 x 32; once risen their lower edge lies on the screen's bottom
// edge, the company logo at x 23 (all of it on the 640-pixel screen), the game's at x 527 (its
// left 113 columns). The art keeps a margin off the screen's border and stays in the columns
// that show, and still fills most of them down to the small line under the name.
TEST(PictureFiles, TitleLogosFitThePartOfTheSpriteTheTitleShows) {
    constexpr int Screen = 640, Margin = 2;
    struct TLogo {
        const char* File;
        int X;
    };
    for (const TLogo& logo :
         {TLogo{"bitmaps/quillmoor.bmp", 23}, TLogo{"bitmaps/velmirgame.bmp", 527}}) {
        const auto image = LoadGenerated(logo.File);
        const int visible = std::min(image.Width, Screen - logo.X);
        int left = image.Width, right = -1, low = image.Height, high = -1;
        for (int row = 0; row < image.Height; ++row) // file rows run bottom-up
            for (int x = 0; x < image.Width; ++x)
                if (AlphaAt(image, x, row) > 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    low = std::min(low, row), high = std::max(high, row);
                }
        EXPECT_GE(left, Margin) << logo.File;
        EXPECT_LT(right, visible - Margin) << logo.File << " reaches past the screen's edge";
        EXPECT_GE(low, Margin) << logo.File << " is cut by the screen's bottom edge";
        EXPECT_LT(high, image.Height - Margin) << logo.File;
        EXPECT_GE(right - left + 1, visible * 3 / 4) << logo.File << " leaves its room empty";
        EXPECT_LE(low, image.Height / 4) << logo.File << " has nothing in its lower quarter";
    }
}

TEST(PictureFiles, MinimapFrameLeavesTheMapVisibleInsideItsBezel) {
    // the map is drawn at pixels 5..122 of the frame's 128
    const auto frame = LoadGenerated("bitmaps/map_outline.bmp");
    for (const int at : {8, 64, 119})
        EXPECT_EQ(AlphaAt(frame, at, 64), 0) << "inside at " << at;
    for (const int at : {2, 125}) {
        EXPECT_EQ(AlphaAt(frame, at, 64), 255) << "bezel at column " << at;
        EXPECT_EQ(AlphaAt(frame, 64, at), 255) << "bezel at row " << at;
    }
}

TEST(PictureFiles, LocatorArrowPointsUp) {
    const auto arrow = LoadGenerated("bitmaps/sipka_target.bmp");
    const auto opaqueWidth = [&](int row) {
        int count = 0;
        for (int x = 0; x < arrow.Width; ++x)
            count += AlphaAt(arrow, x, row) > 128;
        return count;
    };
    // file rows run bottom-up: the head is near the last rows, the shaft near the first
    const int head = opaqueWidth(arrow.Height - 12), shaft = opaqueWidth(6);
    EXPECT_GT(shaft, 0);
    EXPECT_GT(head, shaft + 8);
    EXPECT_LT(opaqueWidth(arrow.Height - 1), head / 2);
}

// A 1024 x 512 screen picture at Y -32: screen row y (origin bottom-left) is file row y + 32.
constexpr int FileRowOfScreenY(int y) {
    return y + 32;
}

TEST(PictureFiles, LoaderHasADarkGrooveWhereTheProgressBarIsDrawn) {
    const auto loader = LoadGenerated("bitmaps/loader.bmp");
    double sum = 0;
    int count = 0;
    for (int y = 182; y < 194; ++y)
        for (int x = 225; x < 427; ++x) {
            sum += LumaAt(loader, x, FileRowOfScreenY(y));
            ++count;
        }
    EXPECT_LT(sum / count, 60) << "the orange bar would not show";
    // the groove is framed: just outside it the picture is clearly lighter
    EXPECT_GT(LumaAt(loader, 221, FileRowOfScreenY(188)), sum / count + 30);
    EXPECT_GT(LumaAt(loader, 326, FileRowOfScreenY(199)), sum / count + 30);
}

TEST(PictureFiles, StoryPagesAreDarkWhereTheWhiteStoryTextIsPrinted) {
    // the text runs from (90, 58) downwards, 480 pixels wide: no light patch may lie under it
    for (const char* file : {"bitmaps/intro1.bmp", "bitmaps/intro2.bmp", "bitmaps/intro3.bmp",
                             "bitmaps/intro4.bmp", "bitmaps/outro1.bmp", "bitmaps/outro2.bmp"}) {
        SCOPED_TRACE(file);
        const auto page = LoadGenerated(file);
        int light = 0, count = 0;
        for (int y = 0; y < 72; y += 2)
            for (int x = 90; x < 570; x += 2) {
                light += LumaAt(page, x, FileRowOfScreenY(y)) > 110;
                ++count;
            }
        EXPECT_LT(light, count / 50);
        // while the rest of the screen is a picture, not an empty page
        double sum = 0, squares = 0;
        int samples = 0;
        for (int y = 100; y < 480; y += 4)
            for (int x = 0; x < 640; x += 4) {
                const double luma = LumaAt(page, x, FileRowOfScreenY(y));
                sum += luma;
                squares += luma * luma;
                ++samples;
            }
        const double mean = sum / samples;
        EXPECT_GT(std::sqrt(squares / samples - mean * mean), 20);
    }
}

TEST(PictureFiles, MenuMarkersAreSixDifferentPictures) {
    std::set<std::string> distinct;
    for (const char* name : {"enter", "confirm", "adjust", "left", "right", "none"})
        distinct.insert(PixelBytes(LoadGenerated(std::string("bitmaps/menu_") + name + ".bmp")));
    EXPECT_EQ(distinct.size(), 6u);
}

TEST(PictureFiles, TwoRunsWriteIdenticalBytes) {
    const picturetest::ScratchFolder firstFolder("pictures-run-a");
    const picturetest::ScratchFolder secondFolder("pictures-run-b");
    const auto& first = firstFolder.Path;
    const auto& second = secondFolder.Path;
    picturetest::RunModules(first, {"pictures", "fonts"});
    picturetest::RunModules(second, {"pictures", "fonts"});
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file())
            continue;
        const auto relative = std::filesystem::relative(entry.path(), first);
        ASSERT_TRUE(std::filesystem::exists(second / relative)) << relative;
        EXPECT_EQ(picturetest::ReadBytes(entry.path()), picturetest::ReadBytes(second / relative))
            << relative;
        ++files;
    }
    EXPECT_GT(files, 80);
}

} // namespace
