// The engine base in a hidden window (run under Xvfb): frame cap, 2D drawing, GL state.
#include "engine/Engine.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"

#include <GL/gl.h>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace kestrany {
namespace {

class EngineTest : public testing::Test {
protected:
    TEngine Engine{640, 480, false, 32, TWindowOptions{true, false}};

    // Reads the whole back buffer on each call and flips y with Height - 1 - y, so its coordinates
    // share FillRect's bottom-left origin. At 3 bytes per pixel, (15, 15) reads from ((479 - 15) ·
    // 640 + 15) · 3 = 890925. x and y must lie inside the viewport, because nothing checks them.
    std::array<std::uint8_t, 3> PixelAt(int x, int y) {
        const TRgbImage image = ReadBackBuffer(Engine.Window().Viewport());
        const std::size_t at = (std::size_t(image.Height - 1 - y) * image.Width + x) * 3;
        return {image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2]};
    }
};

TEST_F(EngineTest, HiddenWindowHasTheRequestedPictureSize) {
    EXPECT_EQ(Engine.Window().Viewport(), (TViewport{0, 0, 640, 480}));
    EXPECT_EQ(Engine.Width, 640);
    EXPECT_EQ(Engine.Height, 480);
    EXPECT_FALSE(Engine.ShowMap);
    EXPECT_EQ(Engine.ParticleKind, 0);
    EXPECT_EQ(Engine.Particles, nullptr);
    EXPECT_TRUE(Engine.Sprites.IsEmpty() && Engine.Sprites3D.IsEmpty() && Engine.Meshes.IsEmpty());
    EXPECT_EQ(Engine.Scene, nullptr);
}

TEST_F(EngineTest, AddingActivatesAndRemovingDropsEveryEntryOfThatObjectOnly) {
    TSprite a(0, 0, 0, 8, 8, 255), b(0, 0, 0, 8, 8, 255);
    a.Active = false;
    // AddSprite returns the node that carries the sprite and sets Active again.
    EXPECT_EQ(Engine.AddSprite(&a)->Data, &a);
    EXPECT_TRUE(a.Active);
    Engine.AddSprite(&b);
    // a is now listed twice with b in between; RemoveSprite must drop both copies and keep b as
    // the only node.
    Engine.AddSprite(&a);
    Engine.RemoveSprite(&a);
    ASSERT_FALSE(Engine.Sprites.IsEmpty());
    EXPECT_EQ(Engine.Sprites.First()->Data, &b);
    EXPECT_TRUE(Engine.Sprites.First()->Next->IsEnd());

    // 3D sprites follow the same rule: adding activates and removing empties the list.
    TSprite3D flat(0, MakeVector(1, 2, 0), 1, 255);
    flat.Active = false;
    Engine.AddSprite3D(&flat);
    EXPECT_TRUE(flat.Active);
    Engine.RemoveSprite3D(&flat);
    EXPECT_TRUE(Engine.Sprites3D.IsEmpty());
}

// The world reaches the engine only as a scene: the three world passes hand it over in the
// frame's order, with the engine's own camera, and draw nothing without one.
TEST_F(EngineTest, WorldPassesDrawTheLentSceneWithTheEnginesCamera) {
    // Records the order of the calls into the scene and the camera passed to DrawVehicles.
    struct TRecordingScene : TScene {
        std::string Calls;
        const TCamera* Camera = nullptr;
        void DrawGround() override { Calls += "ground "; }
        void DrawBuildings() override { Calls += "buildings "; }
        void DrawVehicles(const TCamera& camera) override {
            Calls += "vehicles ";
            Camera = &camera;
        }
    } scene;
    // With Scene still null, these passes must do nothing and must not fail.
    Engine.DrawGround();
    // The expected string shows that DrawMeshes is the pass that calls DrawBuildings.
    Engine.DrawMeshes();
    Engine.DrawVehicles();
    Engine.Scene = &scene;
    Engine.DrawGround();
    Engine.DrawMeshes();
    Engine.DrawVehicles();
    // Cleared before scene, a local, goes out of scope, so the fixture's engine does not keep a
    // dangling pointer until teardown.
    Engine.Scene = nullptr;
    EXPECT_EQ(scene.Calls, "ground buildings vehicles ");
    EXPECT_EQ(scene.Camera, Engine.Camera.get());
}

TEST_F(EngineTest, FloatingPointExceptionsStayMaskedWithTheWindowOpen) {
    // Divisions by zero in game code must give infinities, not traps, whatever the GL driver does.
    EXPECT_EQ(fegetexcept(), 0);
    // volatile stops the division from being folded at compile time, so it really runs under the
    // live floating-point environment.
    volatile float zero = 0;
    EXPECT_TRUE(std::isinf(1.0f / zero));
}

TEST_F(EngineTest, FramesAreNeverShownFasterThanOnePerTenMilliseconds) {
    // One untimed frame comes first, so start is read just after a shown frame and each of the 25
    // timed frames must wait its full slot.
    Engine.BeginFrame();
    Engine.EndFrame();
    const double start = Engine.Window().Clock();
    constexpr int Frames = 25;
    for (int i = 0; i < Frames; ++i) {
        Engine.BeginFrame();
        Engine.EndFrame();
    }
    // 25 frames at 10 ms each gives at least 0.25 s, with 1e-6 allowed for clock rounding.
    EXPECT_GE(Engine.Window().Clock() - start, Frames * 0.01 - 1e-6);
    EXPECT_GT(Engine.Delta, 0.0f);
}

TEST_F(EngineTest, FillRectPaintsInScreenCoordinatesAndEnd2DRestoresTheState) {
    // Depths are taken before any 2D drawing so that End2D can be checked to pop exactly what
    // Begin2D pushed.
    GLint modelViewDepth = 0, projectionDepth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelViewDepth);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);

    Engine.BeginFrame();
    Engine.Begin2D();
    Engine.SetColor(255, 0, 0, 255);
    Engine.FillRect(10, 10, 30, 20); // origin bottom left
    Engine.SetColor(0, 0, 255, 128); // half-transparent over black
    // Alpha 128 blended over black gives about 255 · 128 / 255 ≈ 128 in the blue channel, hence
    // the tolerance of 2.
    Engine.FillRect(600, 400, 640, 480);
    Engine.End2D();

    EXPECT_EQ(PixelAt(15, 15), (std::array<std::uint8_t, 3>{255, 0, 0}));
    // The red rectangle's top edge is at y = 20, so y = 25 must still be black.
    EXPECT_EQ(PixelAt(15, 25), (std::array<std::uint8_t, 3>{0, 0, 0}));
    const auto blended = PixelAt(620, 470);
    EXPECT_NEAR(blended[2], 128, 2);

    GLint afterModelView = 0, afterProjection = 0, matrixMode = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &afterModelView);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &afterProjection);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(afterModelView, modelViewDepth);
    EXPECT_EQ(afterProjection, projectionDepth);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    // After End2D the 3D state must be back: depth test and lighting on, blending off, model-view
    // selected.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Engine.EndFrame();
}

} // namespace
} // namespace kestrany
