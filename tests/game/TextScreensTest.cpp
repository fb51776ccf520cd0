// The briefings and story pages drawn with the game's own fonts in a hidden window (run under
// Xvfb). Each text is drawn once alone on black, where every lit pixel must lie inside its box,
// and once over its screen (panel, giver's face and car choice; story picture and the player's
// face) into build/test-output/texts/ for reading through.
#include "TextBoxes.h"

#include "engine/BmpLoader.h"
#include "engine/Engine.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "game/GameTables.h"
#include "game/texts/TextTables.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kestrany {
namespace {

using texttest::BriefingBox;
using texttest::StoryBox;
using texttest::TTextBox;

const std::string OutputDir = std::string(KESTRANY_TEST_OUTPUT) + "/texts/";

// The first player face of a character kind, beside its story pages.
const char* FaceOfKind(int kind) {
    for (int face = 0; face < PlayerFaceCount; ++face)
        if (CharacterTable.at(face).Kind == kind)
            return CharacterTable.at(face).Face.data();
    return nullptr;
}

const std::array<const char*, LanguageCount> LanguageNames = {"en", "cz"};

// The extent of the lit pixels of a picture, in screen pixels with y up.
struct TInk {
    int Pixels = 0;
    int Left = 640, Right = -1, Bottom = 480, Top = -1;
};

TInk InkOf(const TRgbImage& image) {
    TInk ink;
    for (int row = 0; row < image.Height; ++row) {
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t* p = &image.Pixels[(row * image.Width + x) * 3];
            if (p[0] + p[1] + p[2] < 3 * 64)
                continue;
            const int y = image.Height - 1 - row;
            ++ink.Pixels;
            ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
            ink.Bottom = std::min(ink.Bottom, y), ink.Top = std::max(ink.Top, y);
        }
    }
    return ink;
}

class TextScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine = std::make_unique<TEngine>(640, 480, false, 32, TWindowOptions{.Hidden = true});
        ItemFont = LoadFont("menu_item");
        TextFont = LoadFont("menu_text");
        std::filesystem::create_directories(OutputDir);
    }
    static void TearDownTestSuite() {
        for (const auto& [name, texture] : Textures)
            glDeleteTextures(1, &texture);
        Textures.clear();
        ItemFont.reset();
        TextFont.reset();
        Engine.reset();
    }

    static std::unique_ptr<TGLFont> LoadFont(const std::string& name) {
        const std::string base = std::string(KESTRANY_TEST_DATA) + "/fonts/" + name;
        auto font = std::make_unique<TGLFont>(base + ".bmp", base + ".dat", 640, 480);
        font->Alpha = 255;
        return font;
    }

    // Each picture is loaded once for the whole suite.
    static unsigned Bitmap(const std::string& name) {
        auto [known, added] = Textures.try_emplace(name, 0);
        if (added) {
            const int texture =
                loadBMP(std::string(KESTRANY_TEST_DATA) + "/bitmaps/" + name + ".bmp");
            EXPECT_GE(texture, 0) << name;
            known->second = static_cast<unsigned>(texture);
        }
        return known->second;
    }

    // Draws `sprites` (x, y, w, h, alpha, bitmap) as the screen pass does.
    struct TPicture {
        const char* Bitmap;
        int X, Y, W, H;
        std::uint8_t Alpha = 255;
    };
    static void DrawPictures(const std::vector<TPicture>& pictures) {
        std::vector<std::unique_ptr<TSprite>> sprites;
        for (const TPicture& p : pictures) {
            sprites.push_back(
                std::make_unique<TSprite>(Bitmap(p.Bitmap), p.X, p.Y, p.W, p.H, p.Alpha));
            Engine->AddSprite(sprites.back().get());
        }
        Engine->DrawSprites();
        Engine->Sprites.Clear();
    }

    static void DrawBoxText(std::string_view utf8, const TTextBox& box) {
        TextFont->SetColor(255, 255, 255);
        TextFont->DrawWrappedText(ToDrawnText(utf8), box.X, box.FirstLineY, box.Size, box.MaxWidth);
    }

    static TRgbImage Picture() { return ReadBackBuffer(Engine->Window().Viewport()); }

    // The text alone on black: its ink must stay inside the box.
    static void ExpectInkInside(std::string_view utf8, const TTextBox& box) {
        Engine->BeginFrame();
        DrawBoxText(utf8, box);
        const TInk ink = InkOf(Picture());
        EXPECT_GT(ink.Pixels, 0) << "nothing drawn";
        EXPECT_GE(ink.Left, box.X);
        EXPECT_LE(ink.Right, box.RightEdge);
        EXPECT_GE(ink.Bottom, box.LowestLineY);
        EXPECT_LE(ink.Top, box.FirstLineY + box.Size);
    }

    static inline std::unique_ptr<TEngine> Engine;
    static inline std::unique_ptr<TGLFont> ItemFont, TextFont;
    static inline std::map<std::string, unsigned> Textures; // picture name -> GL texture
};

TEST_F(TextScreensTest, BriefingsDrawInsideTheirBox) {
    for (int mission = 1; mission < MissionCount; ++mission) {
        const TMissionRec& row = MissionOf(mission);
        for (int language = 0; language < LanguageCount; ++language) {
            SCOPED_TRACE("mission " + std::to_string(mission) + " language " +
                         std::to_string(language));
            ExpectInkInside(row.Briefing[language], BriefingBox);

            // The briefing screen as the menu lays it out, panel risen into place.
            Engine->BeginFrame();
            DrawPictures(
                {{"menu_bg", 0, 0, 640, 393, 236},
                 {"menu_kestrany", 120, 320, 512, 128},
                 {CharacterTable.at(FirstGiverRow + row.Giver).Face.data(), 60, 200, 128, 128}});
            ItemFont->SetColor(255, 255, 255);
            const std::string number = std::string(InterfaceText(itMissionNumber)[language]);
            ItemFont->DrawText(
                ToDrawnText(number.substr(0, number.find('%')) + std::to_string(mission)), 170, 306,
                24);
            ItemFont->DrawText(ToDrawnText(row.Title[language]), 170, 280, 32);
            DrawBoxText(row.Briefing[language], BriefingBox);
            ItemFont->SetColor(244, 48, 3);
            ItemFont->DrawText(ToDrawnText(InterfaceText(itSelectCar)[language]), 170, 120, 24);
            int car = 0;
            while (!row.AllowsCar(car))
                ++car;
            ItemFont->SetColor(255, 162, 0);
            ItemFont->DrawText(ToDrawnText(CarTable.at(car).Name), 170, 90, 32);
            ItemFont->SetColor(255, 255, 255);
            ItemFont->DrawText(ToDrawnText(InterfaceText(itBriefingContinue)[language]), 450, 20,
                               32);
            WritePng(OutputDir + "briefing" + std::to_string(mission) + "-" +
                         LanguageNames[language] + ".png",
                     Picture());
        }
    }
}

TEST_F(TextScreensTest, StoryPagesDrawInsideThePicture) {
    struct Page {
        const char* Picture;
        int Number;
        bool Intro;
    };
    const std::vector<Page> pages = {{"intro1", 1, true},  {"intro2", 2, true},
                                     {"intro3", 3, true},  {"intro4", 4, true},
                                     {"outro1", 1, false}, {"outro2", 2, false}};
    for (int kind = 0; kind < CharacterKindCount; ++kind) {
        for (const Page& page : pages) {
            const TLanguageString& text =
                page.Intro ? IntroStoryPage(page.Number, kind) : OutroStoryPage(page.Number, kind);
            for (int language = 0; language < LanguageCount; ++language) {
                SCOPED_TRACE(std::string(page.Picture) + " kind " + std::to_string(kind) +
                             " language " + std::to_string(language));
                ExpectInkInside(text[language], StoryBox);

                // The page fully faded in, the player's face risen beside the text.
                Engine->BeginFrame();
                DrawPictures(
                    {{page.Picture, 0, -32, 1024, 512}, {FaceOfKind(kind), 12, -18, 92, 92}});
                DrawBoxText(text[language], StoryBox);
                WritePng(OutputDir + page.Picture + "-kind" + std::to_string(kind) + "-" +
                             LanguageNames[language] + ".png",
                         Picture());
            }
        }
    }
}

} // namespace
} // namespace kestrany
