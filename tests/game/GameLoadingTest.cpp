// Start-up loading in a hidden window (run under Xvfb): the title screen that the driver's
// constructor loads, the responsibility notice in both languages, the loader with its progress
// bar, and the release of the title pictures. Pictures are checked against the generated files
// they come from, through screenshots of the frames the loading draws.
#include "DriverSuite.h"
#include "engine/BmpLoader.h"
#include "engine/DataPath.h"
#include "engine/Resources.h"
#include "engine/Screenshot.h"
#include "engine/Settings.h"
#include "game/GameEngine.h"
#include "game/GameMusic.h"
#include "game/IntroSprite.h"
#include "game/LogoSprite.h"
#include "game/PlayerData.h"
#include "sound/Sound.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kestrany {
namespace {

// The game driver needs what the program entry makes before any window: the settings and the
// sound player (silent). Registered for the whole test_game program, as the game always has
// them; the settings are values only, never the player's stored ones.
class ProcessObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SoundPlayer =
            std::make_unique<TSound>(Settings.SamplesVolume, Settings.ModulesVolume, true);
        Config = &Settings;
        Sound = SoundPlayer.get();
    }
    void TearDown() override {
        Sound = nullptr;
        Config = nullptr;
        SoundPlayer.reset();
    }

private:
    TSettings Settings{.Language = 0, .SamplesVolume = 255, .ModulesVolume = 255}; // as new
    std::unique_ptr<TSound> SoundPlayer;
};

[[maybe_unused]] ::testing::Environment* const ProcessObjects =
    ::testing::AddGlobalTestEnvironment(new ProcessObjectsEnvironment);

struct TRgb {
    int R = 0, G = 0, B = 0;
};

// A screenshot, addressed with the screen's origin at the bottom left.
struct TShot {
    TRgbImage Image;

    TRgb At(int x, int y) const {
        const std::size_t i =
            3 * (static_cast<std::size_t>(Image.Height - 1 - y) * Image.Width + x);
        return {Image.Pixels[i], Image.Pixels[i + 1], Image.Pixels[i + 2]};
    }
};

// A generated bitmap, read the way a full-screen picture (1024 x 512 at y = -32) is drawn.
struct TPicture {
    TBmpImage Image;

    explicit TPicture(const std::string& relative) {
        std::ifstream file(DataFile(relative), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>()};
        TBmpParseResult parsed = ParseBmp(bytes);
        EXPECT_EQ(parsed.Status, TBmpParseStatus::Ok) << relative;
        Image = std::move(parsed.Image);
    }

    TRgb AtScreen(int x, int y) const {
        const int column = x * Image.Width / 1024;
        const int row = (y + 32) * Image.Height / 512; // the first file row is the bottom one
        const std::size_t i =
            static_cast<std::size_t>(row * Image.Width + column) * Image.BytesPerPixel();
        return {Image.Pixels[i], Image.Pixels[i + 1], Image.Pixels[i + 2]};
    }
};

int Difference(const TRgb& a, const TRgb& b) {
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

// Mean colour difference between a screenshot and a full-screen picture over a 32 x 24 grid.
double MeanDifference(const TShot& shot, const TPicture& picture) {
    double sum = 0;
    int count = 0;
    for (int x = 10; x < 640; x += 20)
        for (int y = 10; y < 480; y += 20, ++count)
            sum += Difference(shot.At(x, y), picture.AtScreen(x, y));
    return sum / count;
}

class GameLoadingTest : public TDriverSuite {
protected:
    static void SetUpTestSuite() {
        StartDriver();
        Game->BeforeSwap = [] {
            if (Capture)
                Shots.push_back({ReadBackBuffer(Game->Window().Viewport())});
        };
    }
    void SetUp() override {
        Shots.clear();
        Capture = true;
    }
    void TearDown() override { Capture = false; }

    static bool IsListed(const TSprite* sprite) {
        bool found = false;
        Game->Sprites.ForEach([&](const TSprite* listed) { found = found || listed == sprite; });
        return found;
    }

    static void SaveShot(const TShot& shot, const std::string& name) {
        std::filesystem::create_directories(KESTRANY_TEST_OUTPUT);
        WritePng(std::string(KESTRANY_TEST_OUTPUT) + "/" + name, shot.Image);
    }

    static inline bool Capture = false;
    static inline std::vector<TShot> Shots;
};

TEST_F(GameLoadingTest, TitleScreenIsLoadedShownAndPlaysItsMusic) {
    EXPECT_EQ(Game->State, gsIntroScreen);
    for (const char* sample : {"menu_hover", "crash1", "skid", "cargo_unload", "avia_engine",
                               "s120_horn", "mustang_engine", "mustang_horn"})
        EXPECT_GE(Resources.GetSample(sample), 0) << sample;
    for (const char* texture :
         {"intro", "quillmoor", "velmirgame", "menu_bg", "menu_adjust_left", "menu_adjust_none",
          "face_agentsmith", "face_profesor", "face_reditel"})
        EXPECT_TRUE(glIsTexture(Resources.GetTexture(texture))) << texture;

    ASSERT_TRUE(Game->IntroSprite && Game->CompanyLogo && Game->TitleLogo);
    EXPECT_TRUE(IsListed(Game->IntroSprite.get()));
    EXPECT_TRUE(IsListed(Game->CompanyLogo.get()));
    EXPECT_TRUE(IsListed(Game->TitleLogo.get()));
    EXPECT_EQ(Game->IntroSprite->Texture, Resources.GetTexture("intro"));
    EXPECT_EQ(Game->CompanyLogo->X, 23);
    EXPECT_EQ(Game->TitleLogo->X, 527);

    ASSERT_NE(Sound, nullptr);
    EXPECT_EQ(Sound->Module, Resources.GetModule("music"));
    EXPECT_GE(Sound->GetOrder(), TitleMusicOrder);
    EXPECT_LT(Sound->GetOrder(), OutroMusicOrder);
}

// Frames drawn by the driver itself: the engine's screen pass steps the sprites. After 400
// frames the panorama has come to rest at x = -640 (the picture from column 640 of 2048 on)
// and the two logos are 200 and 230 pixels short of the bottom edge.
TEST_F(GameLoadingTest, TitleFramesPanThePanoramaAndRaiseTheLogos) {
    Game->RenderFrame();
    Capture = false;
    for (int frame = 1; frame < 400; ++frame)
        Game->RenderFrame();
    Capture = true;
    Game->RenderFrame();
    ASSERT_EQ(Shots.size(), 2u);
    SaveShot(Shots[0], "title-frame-0.png");
    SaveShot(Shots[1], "title-frame-400.png");

    EXPECT_EQ(Game->IntroSprite->X, -640);
    EXPECT_EQ(Game->CompanyLogo->Y, -600 + 401);
    EXPECT_EQ(Game->TitleLogo->Y, -630 + 401);

    const TPicture panorama("bitmaps/intro.bmp");
    const auto meanDifference = [&](const TShot& shot, int offset) {
        double sum = 0;
        int count = 0;
        for (int x = 10; x < 640; x += 20)
            for (int y = 10; y < 480; y += 20, ++count) {
                const int column = (x - offset) * panorama.Image.Width / 2048;
                const int row = (y + 32) * panorama.Image.Height / 512;
                const std::size_t i =
                    static_cast<std::size_t>(row * panorama.Image.Width + column) *
                    panorama.Image.BytesPerPixel();
                sum += Difference(shot.At(x, y),
                                  {panorama.Image.Pixels[i], panorama.Image.Pixels[i + 1],
                                   panorama.Image.Pixels[i + 2]});
            }
        return sum / count;
    };
    EXPECT_LT(meanDifference(Shots[0], 0), 12.0);
    EXPECT_LT(meanDifference(Shots[1], -640), 12.0);
    EXPECT_GT(meanDifference(Shots[1], 0), 2 * meanDifference(Shots[1], -640));
}

// The notice is registered as "responsible" in either language, shown for one frame (which
// stays on the screen during the wait) and its texture deleted afterwards.
TEST_F(GameLoadingTest, ResponsibilityNoticeFollowsTheLanguage) {
    struct Case {
        std::uint8_t Language;
        const char* Shown;
        const char* Other;
    };
    for (const Case& c : {Case{0, "bitmaps/responsible_en.bmp", "bitmaps/responsible_cz.bmp"},
                          Case{1, "bitmaps/responsible_cz.bmp", "bitmaps/responsible_en.bmp"}}) {
        SCOPED_TRACE(c.Shown);
        Resources.RemoveTexture("responsible");
        Config->Language = c.Language;
        Shots.clear();
        Game->ShowResponsibleScreen();
        ASSERT_EQ(Shots.size(), 1u);
        SaveShot(Shots[0], std::string("responsible-") + (c.Language ? "cz" : "en") + ".png");

        const double shown = MeanDifference(Shots[0], TPicture(c.Shown));
        const double other = MeanDifference(Shots[0], TPicture(c.Other));
        EXPECT_LT(shown, 12.0);
        EXPECT_LT(shown * 2, other);
        EXPECT_FALSE(glIsTexture(Resources.GetTexture("responsible")));
        Game->Sprites.ForEach([](const TSprite* sprite) {
            EXPECT_NE(sprite->Texture, Resources.GetTexture("responsible"));
        });
    }
    Config->Language = 0;
}

TEST_F(GameLoadingTest, ProgressBarGrowsWithTheFractionAndStopsFull) {
    Game->Sprites.Clear(); // the loader replaces the title, as when play starts
    Game->ShowLoader(true);
    ASSERT_TRUE(Game->LoaderSprite);
    EXPECT_TRUE(IsListed(Game->LoaderSprite.get()));
    Game->ShowProgress(37, 74);  // half
    Game->ShowProgress(150, 74); // beyond the end: clamped to a full, opaque bar
    Game->ShowProgress(3, 0);    // nothing to divide by: full as well, no fault
    ASSERT_EQ(Shots.size(), 4u);
    const TShot& loader = Shots[0];
    const TShot& half = Shots[1];
    const TShot& over = Shots[2];
    SaveShot(loader, "loader.png");
    SaveShot(over, "loader-full-bar.png");
    EXPECT_LT(MeanDifference(loader, TPicture("bitmaps/loader.bmp")), 12.0);

    const TRgb orange{248, 119, 0};
    // Half: from x 225 to 325 at alpha 128 over the picture; nothing beyond.
    const TRgb underHalf = loader.At(300, 188);
    const TRgb blended{(orange.R + underHalf.R) / 2, (orange.G + underHalf.G) / 2,
                       (orange.B + underHalf.B) / 2};
    EXPECT_LE(Difference(half.At(300, 188), blended), 9);
    EXPECT_EQ(Difference(half.At(330, 188), loader.At(330, 188)), 0);
    EXPECT_EQ(Difference(half.At(300, 200), loader.At(300, 200)), 0);
    // Clamped: opaque up to x 426, the picture itself beyond.
    for (const TShot* full : {&over, &std::as_const(Shots[3])}) {
        EXPECT_EQ(Difference(full->At(226, 183), orange), 0);
        EXPECT_EQ(Difference(full->At(424, 192), orange), 0);
        EXPECT_EQ(Difference(full->At(430, 188), loader.At(430, 188)), 0);
        EXPECT_EQ(Difference(full->At(600, 188), loader.At(600, 188)), 0);
    }

    const unsigned texture = Game->LoaderSprite->Texture;
    Game->ShowLoader(false);
    EXPECT_FALSE(IsListed(Game->LoaderSprite.get()));
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(Resources.GetTexture("loader"), texture); // the entry stays
}

TEST_F(GameLoadingTest, LeavingTheTitleDeletesOnlyItsOwnPictures) {
    Game->UnloadBitmaps(gsIntroScreen);
    for (const char* gone : {"intro", "quillmoor", "velmirgame"})
        EXPECT_FALSE(glIsTexture(Resources.GetTexture(gone))) << gone;
    for (const char* kept : {"menu_bg", "menu_enter", "face_et1"})
        EXPECT_TRUE(glIsTexture(Resources.GetTexture(kept))) << kept;
    Game->UnloadBitmaps(gsInGame); // a state without pictures of its own: nothing happens
    EXPECT_TRUE(glIsTexture(Resources.GetTexture("menu_bg")));
}

TEST_F(GameLoadingTest, OneModelFileWithSeveralTexturesGivesSeparateMeshes) {
    for (const char* file : {"cars/vwgolf/golf.3ds", "meshes/human4c.3ds",
                             "meshes/cube_station.3ds", "aicars/fabia/fabia.3ds"})
        if (!std::filesystem::exists(DataFile(file)))
            GTEST_SKIP() << DataFile(file) << " has not been generated";
    Game->LoadMeshes();
    const TModel golf = Resources.GetMesh("golf");
    const TModel black = Resources.GetMesh("golf_black");
    EXPECT_NE(golf.DisplayList, black.DisplayList);
    EXPECT_TRUE(glIsList(golf.DisplayList));
    EXPECT_TRUE(glIsList(black.DisplayList));
    EXPECT_FLOAT_EQ(golf.SizeX, black.SizeX);
    for (const char* mesh : {"fabia_wheel", "avia_yellow", "human43", "arrow", "cube_service"})
        EXPECT_TRUE(glIsList(Resources.GetMesh(mesh).DisplayList)) << mesh;
    // The station symbols are loaded at a quarter of the size the file gives.
    TModel fullSize;
    Game->LoadModel(DataFile("meshes/cube_station.3ds"), "", 1.0f, fullSize);
    EXPECT_NEAR(Resources.GetMesh("cube_station").SizeX * 4, fullSize.SizeX, 1e-4);
}

} // namespace
} // namespace kestrany
