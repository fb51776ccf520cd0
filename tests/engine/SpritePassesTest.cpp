// The engine's sprite, billboard, mesh, particle and text drawing in a hidden window, checked by
// reading pixels back; and the GL halves of the loaders.
#include "AssetBytes.h"
#include "LampTexture.h"
#include "ReportCapture.h"

#include "engine/BmpLoader.h"
#include "engine/Engine.h"
#include "engine/GLFont.h"
#include "engine/Mesh.h"
#include "engine/Model3dsLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "engine/TextEncoding.h"
#include "engine/TextureCache.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace kestrany {
namespace {

using assettest::BmpSpec;
using assettest::MakeBmp;
using Rgb = std::array<int, 3>;

// One hidden 640 x 480 engine serves the whole suite. Each test starts a new frame at the default
// camera pitch. Afterwards it empties the sprite, billboard and mesh lists and turns particles
// off, because the lists hold pointers to objects on the test's stack that die when the test ends.
class SpritePassesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The engine is built once for the suite, so textures loaded and files written by one test
        // remain for later ones.
        Engine = std::make_unique<TEngine>(640, 480, false, 32, TWindowOptions{.Hidden = true});
        Dir = assettest::TestDir("sprite-passes").string() + "/";
        // A 4 x 4 fully opaque white bitmap, so a sprite drawn with it shows its own tint, as the
        // colour checks expect.
        WhiteTexture = LoadBitmap(
            "white.bmp",
            {.Width = 4, .Height = 4, .Bits = 32, .Pixels = std::vector<uint8_t>(64, 255)});
        assettest::EnsureLampTexture(WhiteTexture);
    }
    // Resetting here closes the window and its GL context when the suite ends.
    static void TearDownTestSuite() { Engine.reset(); }

    void SetUp() override {
        // Every test reads pixels back, so each starts from a new frame. Tests that draw twice
        // call BeginFrame again between passes.
        Engine->BeginFrame();
        // Restores the pitch that FlatAndFacingBillboards changes, since the camera outlives each
        // test.
        Engine->Camera->SetPitch(DefaultPitch);
        Engine->Camera->Apply();
    }
    void TearDown() override {
        Engine->Sprites.Clear();
        Engine->Sprites3D.Clear();
        Engine->Meshes.Clear();
        // Kind 0 turns particles off and drops the system, as the end of ParticleEffects checks.
        Engine->SetParticleEffect(0, 0);
    }

    static unsigned LoadBitmap(const std::string& name, const BmpSpec& bitmap) {
        assettest::WriteBytes(Dir + name, MakeBmp(bitmap));
        // loadBMP returns a negative value on failure. EXPECT_GE records that failure without
        // stopping the test.
        const int texture = loadBMP(Dir + name);
        EXPECT_GE(texture, 0) << name;
        return static_cast<unsigned>(texture);
    }

    static Rgb Pixel(int x, int y) {
        std::array<uint8_t, 3> rgb{};
        // glReadPixels counts y from the bottom of the window, so every pixel coordinate in these
        // tests has its origin at the lower left.
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return {rgb[0], rgb[1], rgb[2]};
    }

    // Bounding box (x0, y0, x1, y1) of the pixels that are not black.
    static std::array<int, 4> LitBox() {
        std::vector<uint8_t> rgb(640 * 480 * 3);
        glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        // The box starts inverted, so a frame with nothing lit returns x1 = -1, the value the
        // tests check for an empty picture.
        std::array<int, 4> box{640, 480, -1, -1};
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const uint8_t* p = &rgb[(y * 640 + x) * 3];
                // A channel sum above 30 counts as lit, so pixels that are only faintly off black
                // are ignored.
                if (p[0] + p[1] + p[2] > 30) {
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
                }
            }
        }
        return box;
    }

    static std::array<float, 2> ScreenOf(const TVector& p) {
        float x = 0, y = 0;
        // Projects with the camera's current matrices, so call it only after the pitch is set and
        // applied.
        Engine->Camera->WorldToScreen(x, y, p.x, p.y, p.z);
        return {x, y};
    }

    static inline std::unique_ptr<TEngine> Engine;
    static inline std::string Dir;
    static inline unsigned WhiteTexture = 0;
};

constexpr Rgb Black{0, 0, 0};

void ExpectColour(const Rgb& actual, const Rgb& expected, const char* where) {
    for (int i = 0; i < 3; ++i) {
        // A slack of 3 per channel absorbs rounding in blending and texture filtering.
        EXPECT_NEAR(actual[i], expected[i], 3) << where << " channel " << i;
    }
}

TEST_F(SpritePassesTest, TintedScreenSpriteCoversItsRectangle) {
    TSprite sprite(WhiteTexture, 100, 200, 50, 40, 255);
    sprite.SetColor(255, 128, 0);
    Engine->AddSprite(&sprite);
    Engine->DrawSprites();
    // The sprite spans x 100 to 150 and y 200 to 240, so (125, 220) is its centre, while (98, 220)
    // and (125, 242) lie just outside it.
    ExpectColour(Pixel(125, 220), {255, 128, 0}, "centre");
    ExpectColour(Pixel(101, 201), {255, 128, 0}, "inside the lower-left corner");
    ExpectColour(Pixel(98, 220), Black, "left of it");
    ExpectColour(Pixel(125, 242), Black, "above it");
}

TEST_F(SpritePassesTest, HalfTransparentSpriteBlendsOverTheOneBelow) {
    TSprite below(WhiteTexture, 0, 0, 200, 200, 255);
    below.SetColor(0, 0, 255);
    TSprite above(WhiteTexture, 50, 50, 100, 100, 128);
    above.SetColor(255, 0, 0);
    Engine->AddSprite(&below);
    Engine->AddSprite(&above); // later sprites cover earlier ones
    Engine->DrawSprites();
    // Alpha 128 of 255 blends red over blue: red 255 * 128/255 = 128 and blue 255 * 127/255 = 127.
    ExpectColour(Pixel(100, 100), {128, 0, 127}, "blend");
    ExpectColour(Pixel(20, 20), {0, 0, 255}, "below only");
}

// Clears its Active flag in its first CheckState.
class OneFrameSprite : public TSprite {
public:
    using TSprite::TSprite;
    void CheckState() override { Active = false; }
};

TEST_F(SpritePassesTest, InactiveSpritesLeaveTheListAtTheNextPass) {
    OneFrameSprite once(WhiteTexture, 10, 10, 20, 20, 255);
    TSprite stays(WhiteTexture, 300, 10, 20, 20, 255);
    Engine->AddSprite(&once);
    Engine->AddSprite(&stays);
    Engine->DrawSprites();
    // A sprite that clears Active during this pass is still drawn and kept in the list; only the
    // next pass removes it.
    ExpectColour(Pixel(20, 20), {255, 255, 255}, "cleared during its update: still drawn");
    EXPECT_FALSE(once.Active);
    EXPECT_EQ(Engine->Sprites.First()->Data, &once);

    Engine->BeginFrame();
    Engine->DrawSprites();
    ExpectColour(Pixel(20, 20), Black, "gone");
    ExpectColour(Pixel(310, 20), {255, 255, 255}, "the other one");
    // Only stays is left, so the node after it is the list's end.
    EXPECT_EQ(Engine->Sprites.First()->Data, &stays);
    EXPECT_TRUE(Engine->Sprites.First()->Next->IsEnd());
}

TEST_F(SpritePassesTest, InactiveBillboardsAndMeshesLeaveTheirLists) {
    TSprite3D billboard(WhiteTexture, MakeVector(256, 256, 0), 1, 255);
    TMesh mesh(TModel{}, 256, 256, 0);
    Engine->AddSprite3D(&billboard);
    Engine->AddMesh(&mesh);
    billboard.Active = false;
    mesh.Active = false;
    // Clearing Active unlinks nothing by itself. The next draw pass removes both objects and draws
    // neither.
    EXPECT_FALSE(Engine->Sprites3D.IsEmpty()); // not at once
    Engine->DrawSprites3D();
    Engine->DrawMeshes();
    EXPECT_TRUE(Engine->Sprites3D.IsEmpty());
    EXPECT_TRUE(Engine->Meshes.IsEmpty());
    EXPECT_EQ(LitBox()[2], -1); // nothing drawn
}

// At a shallow camera pitch a quad lying on the ground looks flat, a camera-facing one square.
TEST_F(SpritePassesTest, FlatAndFacingBillboards) {
    // At pitch 0.4 a quad lying flat on the ground shows at under 0.6 of its width in height.
    Engine->Camera->SetPitch(0.4f);
    Engine->Camera->Apply();
    TSprite3D flat(WhiteTexture, MakeVector(256, 256, 0), 2, 255);
    flat.SetColor(0, 255, 0);
    Engine->AddSprite3D(&flat);
    Engine->DrawSprites3D();
    const auto flatBox = LitBox();
    const auto centre = ScreenOf(flat.Position);
    ExpectColour(Pixel(int(centre[0]), int(centre[1])), {0, 255, 0}, "flat sprite centre");
    const float flatWidth = float(flatBox[2] - flatBox[0]);
    const float flatHeight = float(flatBox[3] - flatBox[1]);
    EXPECT_GT(flatWidth, 20);
    EXPECT_LT(flatHeight, 0.6f * flatWidth);

    Engine->BeginFrame();
    // Billboard makes the same quad face the camera, so it shows nearly square, at about the width
    // it had lying flat.
    flat.Billboard = true;
    flat.SetColor(0, 0, 255);
    Engine->DrawSprites3D();
    const auto facingBox = LitBox();
    ExpectColour(Pixel(int(centre[0]), int(centre[1])), {0, 0, 255}, "facing sprite centre");
    const float facingWidth = float(facingBox[2] - facingBox[0]);
    const float facingHeight = float(facingBox[3] - facingBox[1]);
    EXPECT_NEAR(facingHeight / facingWidth, 1.0f, 0.1f);
    EXPECT_NEAR(facingWidth, flatWidth, 0.15f * flatWidth); // same size across
}

TEST_F(SpritePassesTest, InvisibleBillboardIsUpdatedButNotDrawn) {
    TLampSprite lamp(256, 256, 0);
    lamp.Visible = false;
    Engine->AddSprite3D(&lamp);
    Engine->DrawSprites3D();
    // Counter 1 shows the pass updated the invisible lamp once even though nothing was lit.
    EXPECT_EQ(lamp.Counter, 1);
    EXPECT_EQ(LitBox()[2], -1);
}

TEST_F(SpritePassesTest, SetLampSpritesChangesActiveLampsOnly) {
    TLampSprite lamp(1, 1, 1), sleeping(2, 2, 2);
    TSprite3D other(WhiteTexture, MakeVector(0, 0, 0), 1, 10);
    Engine->AddSprite3D(&lamp);
    Engine->AddSprite3D(&sleeping);
    Engine->AddSprite3D(&other);
    sleeping.Active = false;
    // Only active lamp billboards take the new alpha and size. The inactive lamp keeps its default
    // 96 and the plain billboard is untouched.
    Engine->SetLampSprites(200, 5);
    EXPECT_EQ(lamp.Alpha, 200);
    EXPECT_FLOAT_EQ(lamp.Width, 5);
    EXPECT_FLOAT_EQ(lamp.Height, 5);
    EXPECT_EQ(sleeping.Alpha, 96);
    EXPECT_EQ(other.Alpha, 10);
    EXPECT_FLOAT_EQ(other.Width, 1);
}

TEST_F(SpritePassesTest, ParticleEffects) {
    Engine->SetParticleEffect(3, WhiteTexture); // rain
    EXPECT_EQ(Engine->ParticleKind, 3);
    Engine->StepParticles(0.01f);
    Engine->StepParticles(0.01f);
    // Rain emits fourteen particles per step. They start near x 256, 5 below the camera distance
    // in z, fall faster than 10, and live about 420 time units.
    EXPECT_EQ(Engine->Particles->LiveCount, 28); // fourteen per step
    const TParticle& first = Engine->Particles->Particles.front();
    EXPECT_NEAR(first.Position.x, 256, 5);
    EXPECT_NEAR(first.Position.z, Engine->Camera->Distance - 5, 0.5);
    EXPECT_LT(first.Velocity.z, -10) << "rain falls fast";
    EXPECT_NEAR(first.Death - first.Birth, 420, 60);
    EXPECT_GT(Engine->Particles->StreakSeconds, 0) << "rain is drawn as streaks";

    // LiveCount counts emitted particles against a cap of 700. From 699 one step emits just one
    // and the next emits none, leaving 28 + 1 = 29 stored.
    Engine->Particles->LiveCount = 699; // as if more had been emitted
    Engine->StepParticles(0.01f);
    EXPECT_EQ(Engine->Particles->LiveCount, 700);
    Engine->StepParticles(0.01f); // at the maximum: no more
    EXPECT_EQ(Engine->Particles->LiveCount, 700);
    EXPECT_EQ(Engine->Particles->Particles.size(), 29u);

    // Drawing does not advance particles; only StepParticles moves them.
    Engine->DrawSprites3D(); // drawing moves nothing
    EXPECT_EQ(Engine->Particles->Particles.size(), 29u);
    EXPECT_EQ(Engine->Particles->Particles.front().Position.z, first.Position.z);

    // Setting a kind, even the current one, replaces the system, so the count starts over.
    Engine->SetParticleEffect(3, WhiteTexture); // the same kind again: a fresh system
    EXPECT_EQ(Engine->Particles->LiveCount, 0);

    Engine->SetParticleEffect(1, WhiteTexture);
    Engine->StepParticles(0.01f);
    // Effect 1 starts LiveCount at 1000 and emits 11 per step, giving 1011 counted and 11 stored.
    EXPECT_EQ(Engine->Particles->LiveCount, 1011); // starts counting at 1000
    EXPECT_EQ(Engine->Particles->Particles.size(), 11u);

    Engine->SetParticleEffect(4, WhiteTexture); // snow: slow flakes blown a little
    const TVector a = Engine->Particles->Acceleration;
    // Snow's acceleration has a magnitude of only 0.25, so flakes drift slowly.
    EXPECT_NEAR(std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), 0.25, 0.01);
    Engine->StepParticles(0.01f);
    EXPECT_GT(Engine->Particles->Particles.front().Velocity.z, -2) << "snow drifts down";
    // StreakSeconds 0 means particles are drawn as quads; above 0, as rain's streaks.
    EXPECT_EQ(Engine->Particles->StreakSeconds, 0) << "flakes are soft quads";

    Engine->SetParticleEffect(0, WhiteTexture);
    EXPECT_EQ(Engine->Particles, nullptr);
    EXPECT_EQ(Engine->ParticleKind, 0);
}

TEST_F(SpritePassesTest, ParticlesShowAsSmallBrightQuads) {
    Engine->SetParticleEffect(4, WhiteTexture);
    // Thirty steps of two flakes each give the 60 flakes the bounds below assume.
    for (int frame = 0; frame < 30; ++frame) { // two flakes a step
        Engine->StepParticles(0.01f);
    }
    Engine->BeginFrame();
    Engine->DrawSprites3D();
    std::vector<uint8_t> rgb(640 * 480 * 3);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    int lit = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        // A pixel counts when red is above 60 and equals blue. White flakes keep red equal to
        // blue; bluish rain would not.
        lit += rgb[i] > 60 && rgb[i] == rgb[i + 2]; // white particles stay grey-white
    }
    // 60 flakes a few pixels wide, some of them outside the view.
    EXPECT_GT(lit, 60);
    EXPECT_LT(lit, 60 * 400);
}

TEST_F(SpritePassesTest, RainShowsAsBluishStreaks) {
    Engine->SetParticleEffect(3, WhiteTexture);
    // Ten steps of fourteen drops each give the 140 streaks counted below.
    for (int frame = 0; frame < 10; ++frame) {
        Engine->StepParticles(0.01f);
    }
    Engine->BeginFrame();
    Engine->DrawSprites3D();
    std::vector<uint8_t> rgb(640 * 480 * 3);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    int lit = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        // Blue above red marks rain streaks and excludes white, where red equals blue.
        lit += rgb[i + 2] > 20 && rgb[i + 2] > rgb[i]; // blue outweighs red: rain, not snow
    }
    EXPECT_GT(lit, 140) << "140 streaks, at least a pixel each";
}

TEST_F(SpritePassesTest, EmptyPassesLeaveTheGLStateAsTheyFoundIt) {
    GLfloat projection[16], modelView[16], after[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    // All three passes run on empty lists. The checks below pin down the state each pass must hand
    // back, so an empty pass cannot change what the next pass draws.
    Engine->DrawMeshes();
    Engine->DrawSprites3D();
    Engine->DrawSprites();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    EXPECT_TRUE(std::equal(after, after + 16, projection));
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    EXPECT_TRUE(std::equal(after, after + 16, modelView));
    EXPECT_EQ(LitBox()[2], -1);
}

TEST_F(SpritePassesTest, BitmapUploadKeepsAlphaAndEachLoadIsANewTexture) {
    const BmpSpec bitmap{
        .Width = 2, .Height = 1, .Bits = 32, .Pixels = {10, 20, 30, 40, 50, 60, 70, 80}};
    const unsigned first = LoadBitmap("two.bmp", bitmap);
    // Loading the same file twice gives two texture names, because this path keeps no cache,
    // unlike TTextureCache below.
    const unsigned second = LoadBitmap("two.bmp", bitmap);
    EXPECT_NE(first, second);
    EXPECT_TRUE(glIsTexture(first) && glIsTexture(second));
    std::array<uint8_t, 8> rgba{};
    glBindTexture(GL_TEXTURE_2D, second);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The bitmap stores B, G, R, A per pixel, so bytes 10, 20, 30, 40 upload as 30, 20, 10, 40,
    // with alpha kept.
    EXPECT_EQ(rgba, (std::array<uint8_t, 8>{30, 20, 10, 40, 70, 60, 50, 80}));

    const unsigned alpha =
        LoadBitmap("alpha.bmp", {.Width = 3, .Height = 1, .Bits = 8, .Pixels = {0, 7, 255}});
    std::array<uint8_t, 3> alphas{};
    glBindTexture(GL_TEXTURE_2D, alpha);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alphas.data());
    EXPECT_EQ(alphas, (std::array<uint8_t, 3>{0, 7, 255}));
    Engine->DeleteTexture(first);
    EXPECT_FALSE(glIsTexture(first));
}

TEST_F(SpritePassesTest, LoadTextureTurnsFailureIntoItsException) {
    // The capture takes the loader's report so it is not shown. One report, captioned loadBMP,
    // comes alongside the exception.
    assettest::ReportCapture capture;
    try {
        Engine->LoadTexture(Dir + "nothing.bmp");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot load texture " + Dir + "nothing.bmp");
    }
    ASSERT_EQ(capture.Reports.size(), 1u);
    EXPECT_EQ(capture.Reports[0].second, "loadBMP");
}

// A font whose 'A' cell is opaque in its top half only and whose 'B' cell is opaque throughout.
TEST_F(SpritePassesTest, TextLineDrawsGlyphsUprightWithTheirWidths) {
    std::vector<uint8_t> alpha(256 * 256, 0);
    const auto fill = [&](int code, int rows) {
        // The font bitmap is a 16 x 16 grid of 16-pixel cells, with code c at column c%16 and row
        // c/16.
        const int cellX = code % 16 * 16, cellY = code / 16 * 16; // file rows
        for (int y = cellY; y < cellY + rows; ++y) {
            for (int x = cellX; x < cellX + 16; ++x) {
                alpha[y * 256 + x] = 255;
            }
        }
    };
    fill('A', 8);
    fill('B', 16);
    assettest::WriteBytes(Dir + "font.bmp",
                          MakeBmp({.Width = 256, .Height = 256, .Bits = 8, .Pixels = alpha}));
    // A width byte w gives w/32 of the text size. At size 32, A takes 32 pixels, B takes 16 and |
    // takes none.
    std::vector<uint8_t> widths(256, 32);
    widths['B'] = 16;
    widths['|'] = 0;
    assettest::WriteBytes(Dir + "font.dat", widths);

    TGLFont font(Dir + "font.bmp", Dir + "font.dat", 640, 480);
    // The packed value is red*65536 + green*256 + blue, so this gives 229, 138 and 0.
    font.SetColorRGB(229 * 65536 + 138 * 256);
    EXPECT_EQ(font.R, 229);
    EXPECT_EQ(font.G, 138);
    EXPECT_EQ(font.B, 0);
    font.SetColor(0, 255, 0);
    font.Alpha = 255;
    font.DrawText("A|B", 100, 100, 32);
    // At size 32 the line spans y 100 to 132 and A spans x 100 to 132, so y 124 lies in A's upper
    // half and y 108 in its lower half.
    ExpectColour(Pixel(116, 124), {0, 255, 0}, "top half of A");
    ExpectColour(Pixel(116, 108), Black, "bottom half of A");
    // Since | adds no width, B runs from x 132 to 148, so x 140 is inside it and x 152 past it.
    ExpectColour(Pixel(140, 108), {0, 255, 0}, "B right after A: | has no width");
    ExpectColour(Pixel(152, 116), Black, "B is 16 pixels wide");

    Engine->BeginFrame();
    font.DrawWrappedText("B B", 300, 300, 20, 0);
    ExpectColour(Pixel(305, 310), {0, 255, 0}, "first line");
    ExpectColour(Pixel(305, 292), {0, 255, 0}, "second line, 18 pixels lower");
    ExpectColour(Pixel(325, 310), Black, "nothing after the first B");
}

TEST_F(SpritePassesTest, EmptyTextChangesNoState) {
    // font.bmp and font.dat are the files written by TextLineDrawsGlyphsUprightWithTheirWidths, so
    // this test depends on that one having run first in the same directory.
    TGLFont font(Dir + "font.bmp", Dir + "font.dat", 640, 480);
    glColor4f(0.25f, 0.5f, 0.75f, 1);
    // An empty string must leave the current colour, the depth test, blending and the matrix mode
    // as they were before the call.
    font.DrawText("", 0, 0, 16);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.25f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

// A square of two faces, counter-clockwise seen from above, x from -2 to 4 and y from -1 to 1.
void Square(assettest::ChunkWriter& w, const std::string& material, bool textured = false) {
    // Triangles 0-1-2 and 0-2-3 over the four corners cover the 6 x 2 rectangle.
    assettest::Object(w, "square", {{-2, -1, 0}, {4, -1, 0}, {4, 1, 0}, {-2, 1, 0}},
                      {{0, 1, 2}, {0, 2, 3}}, material, textured);
}

TEST_F(SpritePassesTest, MaterialTexturesComeFromBesideTheModelOrTheReplacement) {
    // skin.bmp is written beside the model so the skin material finds it; no absent.bmp is ever
    // written.
    LoadBitmap("skin.bmp", {.Width = 1, .Height = 1, .Bits = 24, .Pixels = {1, 2, 3}});
    const auto file = assettest::Make3ds([](assettest::ChunkWriter& w) {
        assettest::Material(w, "plain", 9, 9, 9);
        assettest::Material(w, "skin", 0, 0, 0, "skin.bmp");
        assettest::Material(w, "lost", 0, 0, 0, "absent.bmp");
        Square(w, "skin", true);
    });
    assettest::ReportCapture capture;
    T3DSModel own = Parse3ds(file, "m.3ds").Model;
    // With an empty replacement, each material loads its own file from the model's folder. plain
    // has no file and lost's file is missing, so both get TextureId -1, and only the missing file
    // is reported.
    Compile3dsModel(own, Dir + "m.3ds", "");
    EXPECT_EQ(own.Materials[0].TextureId, -1);
    EXPECT_GE(own.Materials[1].TextureId, 0);
    EXPECT_EQ(own.Materials[2].TextureId, -1);
    ASSERT_EQ(capture.Reports.size(), 1u);
    EXPECT_EQ(capture.Reports[0].first, "File not fount - " + Dir + "absent.bmp");

    T3DSModel replaced = Parse3ds(file, "m.3ds").Model;
    // The replacement file is loaded separately for every material, textured or not, giving three
    // distinct texture names.
    Compile3dsModel(replaced, Dir + "m.3ds", Dir + "white.bmp");
    std::set<int> names;
    for (const T3DMaterial& material : replaced.Materials) {
        EXPECT_TRUE(glIsTexture(static_cast<GLuint>(material.TextureId)));
        names.insert(material.TextureId);
    }
    EXPECT_EQ(names.size(), 3u); // loaded once per material

    // With the engine's cache, one texture per file for every material and every model.
    TTextureCache cache;
    T3DSModel first = Parse3ds(file, "m.3ds").Model;
    T3DSModel second = Parse3ds(file, "m.3ds").Model;
    Compile3dsModel(first, Dir + "m.3ds", Dir + "white.bmp", &cache);
    // The second path reaches the same white.bmp through ../ and the directory's own name. The
    // cache still counts one file, so it does not key on the path as written.
    Compile3dsModel(
        second, Dir + "m.3ds",
        Dir + "../" + Dir.substr(Dir.find_last_of('/', Dir.size() - 2) + 1) + "white.bmp", &cache);
    std::set<int> shared;
    for (const T3DSModel* model : {&first, &second}) {
        for (const T3DMaterial& material : model->Materials) {
            EXPECT_TRUE(glIsTexture(static_cast<GLuint>(material.TextureId)));
            shared.insert(material.TextureId);
        }
    }
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_EQ(cache.Files(), 1u);
}

TEST_F(SpritePassesTest, LoadedModelIsCentredScaledAndDrawnInItsColours) {
    assettest::WriteBytes(Dir + "red.3ds", assettest::Make3ds([](assettest::ChunkWriter& w) {
                              assettest::Material(w, "red", 255, 0, 0);
                              Square(w, "red");
                          }));
    TModel model;
    // Scale 0.5 turns the 6 x 2 square into 3 x 1. The model is centred, so its middle sits at the
    // mesh position, as the corner box below assumes.
    Engine->LoadModel(Dir + "red.3ds", "", 0.5f, model);
    EXPECT_FLOAT_EQ(model.SizeX, 3);
    EXPECT_FLOAT_EQ(model.SizeY, 1);
    EXPECT_FLOAT_EQ(model.SizeZ, 0);
    EXPECT_TRUE(glIsList(model.DisplayList));

    TMesh mesh(model, 256, 256, 0);
    Engine->AddMesh(&mesh);
    Engine->DrawMeshes();
    const auto centre = ScreenOf(mesh.Position);
    // The material is pure red, so the middle reads strongly red with little green or blue.
    const Rgb middle = Pixel(int(centre[0]), int(centre[1]));
    EXPECT_GT(middle[0], 200);
    EXPECT_LT(middle[1], 40);
    EXPECT_LT(middle[2], 40);
    const auto box = LitBox();
    // The drawn square covers the screen box of its scaled corners (256 +- 1.5, 256 +- 0.5).
    std::array<float, 4> expected{640, 480, 0, 0};
    for (float dx : {-1.5f, 1.5f}) {
        for (float dy : {-0.5f, 0.5f}) {
            const auto corner = ScreenOf(MakeVector(256 + dx, 256 + dy, 0));
            expected = {std::min(expected[0], corner[0]), std::min(expected[1], corner[1]),
                        std::max(expected[2], corner[0]), std::max(expected[3], corner[1])};
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Two pixels of slack per side cover rasterisation at the edges.
        EXPECT_NEAR(box[i], expected[i], 2) << "box side " << i;
    }

    Engine->BeginFrame();
    mesh.Visible = false;
    Engine->DrawMeshes();
    // A mesh with Visible false draws nothing in the pass.
    EXPECT_EQ(LitBox()[2], -1);
}

TEST_F(SpritePassesTest, ModelFileProblemsAreReported) {
    // not.3ds is a bare six-byte file that the loader rejects with the PRIMARY chunk error checked
    // below.
    assettest::WriteBytes(Dir + "not.3ds", std::vector<uint8_t>{0x4D, 0x4C, 6, 0, 0, 0});
    // The last argument 4 writes a file version above 3, which loads but triggers the warning
    // checked below.
    assettest::WriteBytes(Dir + "v4.3ds",
                          assettest::Make3ds([](assettest::ChunkWriter& w) { Square(w, ""); }, 4));
    assettest::ReportCapture capture;
    TVector size;
    EXPECT_EQ(Load3DS(Dir + "not.3ds", size, "", 1), -1);
    TModel model;
    // Through the engine, the same bad file surfaces as std::out_of_range instead of -1.
    EXPECT_THROW(Engine->LoadModel(Dir + "not.3ds", "", 1, model), std::out_of_range);
    EXPECT_GE(Load3DS(Dir + "v4.3ds", size, "", 1), 0);
    // The middle report comes from the engine's load of not.3ds and is not pinned here.
    ASSERT_EQ(capture.Reports.size(), 3u);
    EXPECT_EQ(capture.Reports[0],
              std::make_pair(std::string("unable to load PRIMARY chunk from file"),
                             std::string("error")));
    EXPECT_EQ(capture.Reports[2],
              std::make_pair(std::string("This 3DS file is over version 3 so it may load "
                                         "incorrectly"),
                             std::string("Warning")));
}

// The generated fonts: Czech text drawn in upper case lands where its widths say, nowhere else.
TEST_F(SpritePassesTest, GeneratedFontsDrawCzechTextWithinItsWidth) {
    const std::string fonts = std::string(KESTRANY_TEST_DATA) + "/fonts/";
    const std::string line =
        ToDrawnText("P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD "
                    "k\xC5\xAF\xC5\x88 0123");
    const char* names[] = {"menu_item", "menu_text"};
    for (int i = 0; i < 2; ++i) {
        TGLFont font(fonts + names[i] + ".bmp", fonts + names[i] + ".dat", 640, 480);
        font.Alpha = 255;
        const float y = 400.0f - 60 * i, size = 32;
        font.DrawText(line, 20, y, size);
        // TextWidth gives the line width in units of the size, so multiplying by 32 gives pixels.
        const int right = 20 + int(TextWidth(line, font.Widths) * size);
        std::vector<uint8_t> rgb(640 * 32 * 3);
        // Reads the 32 rows upward from y, the band the line is drawn in given the bottom-left
        // origin.
        glReadPixels(0, int(y), 640, 32, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        int inside = 0, outside = 0;
        for (int row = 0; row < 32; ++row) {
            for (int x = 0; x < 640; ++x) {
                const bool lit = rgb[(row * 640 + x) * 3] > 60;
                (x >= 18 && x <= right + 2 ? inside : outside) += lit;
            }
        }
        // Requires at least 640 lit pixels inside the band, one row's width of lit pixels, and
        // none outside it.
        EXPECT_GT(inside, 20 * 32) << names[i]; // glyphs cover a fair part of the line
        EXPECT_EQ(outside, 0) << names[i];
        EXPECT_GT(right, 300) << names[i];
    }
    // Saves the whole frame as a PNG beside the test files so the fonts can be looked at.
    WritePng(assettest::TestDir("sprite-passes") / "fonts.png",
             ReadBackBuffer(Engine->Window().Viewport()));
}

} // namespace
} // namespace kestrany
