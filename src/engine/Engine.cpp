/*
 * Implements TEngine's start-up, teardown and per-frame timing. The constructor builds the window
 * before anything that needs its GL context, then fixes lighting and depth state and blanks both
 * buffers. Each frame runs BeginFrame (Delta from the clock, clear) and then EndFrame (flush,
 * optional BeforeSwap hook, swap, wait for a 10 ms slot, once-a-second fps count). Begin2D and
 * End2D bracket flat drawing, pushing attributes and a screen projection that are popped in the
 * reverse order.
 */
#include "engine/Engine.h"

#include "engine/FramePacing.h"
#include "engine/Gamepad.h"
#include "engine/ParticleSystem.h"
#include "engine/ScreenDrawing.h"

#include <GL/gl.h>

#include <cmath>

namespace kestrany {

namespace {

constexpr double FrameSlotSeconds = 0.01; // at most 100 frames per second

constexpr GLfloat LightPosition[4] = {0, 0, 5, 1}; // positional, fixed relative to the eye
constexpr GLfloat LightWhite[4] = {1, 1, 1, 1};

} // namespace

TEngine::TEngine(int width, int height, bool fullScreen, int /*colorDepth*/,
                 const TWindowOptions& options)
    : Width(width), Height(height), FullScreen(fullScreen), Uncapped(options.Uncapped) {
    // A hidden window is never made full screen, whatever fullScreen asks.
    MainWindow =
        std::make_unique<TWindow>(width, height, fullScreen && !options.Hidden, options.Hidden);
    Keyboard.Attach(*MainWindow);
    LoadGamepadMappings();
    Camera = std::make_unique<TCamera>();
    Follower = TCarFollower(5.0f, 5.0f, 4.0f);
    // SetGLState needs the context the window has just created; ResetTimer makes the first Delta
    // count from here rather than from clock zero.
    SetGLState();
    ResetTimer();
    MainWindow->ApplyViewport();
    // Clearing and swapping twice blanks both the front and the back buffer, so neither shows
    // stale memory on the first frames.
    ClearBothBuffers();
}

TEngine::~TEngine() {
    Sprites.Clear();
    Sprites3D.Clear();
    Meshes.Clear();
    Particles.reset();
    Camera.reset();
    MainWindow.reset(); // the GL context goes last: the objects above may still delete GL names
}

void TEngine::SetGLState() {
    glClearColor(ClearColor[0], ClearColor[1], ClearColor[2], ClearColor[3]);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, LightWhite);
    glLightfv(GL_LIGHT0, GL_AMBIENT, LightWhite);
    glLightfv(GL_LIGHT0, GL_SPECULAR, LightWhite);
}

void TEngine::ClearBothBuffers() {
    for (int i = 0; i < 2; ++i) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        MainWindow->SwapAndPoll();
    }
}

int TEngine::ReadKeyboard() {
    Keyboard.Read(KeyState);
    return 0;
}

void TEngine::ResetTimer() {
    LastTime = float(MainWindow->Clock() * 1000.0);
}

void TEngine::BeginFrame() {
    const float now = float(MainWindow->Clock() * 1000.0);
    // Clock is in seconds while LastTime keeps milliseconds, so Delta converts back: a BeginFrame
    // at 1.0165 s after one at 1.0 s gives 16.5 ms and Delta 0.0165.
    Delta = (now - LastTime) * 0.001f;
    LastTime = now;
    glClearColor(ClearColor[0], ClearColor[1], ClearColor[2], ClearColor[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TEngine::EndFrame() {
    glFlush();
    // BeforeSwap runs after glFlush and before the swap, so a read of the back buffer sees the
    // finished frame.
    if (BeforeSwap) {
        BeforeSwap();
    }
    MainWindow->SwapAndPoll();
    ++FramesDrawn;
    WaitForFrameSlot();
    CountFrame();
}

// The cap holds to the clock's resolution, but the wait sleeps through most of the slot.
void TEngine::WaitForFrameSlot() {
    const TWindow& window = *MainWindow;
    if (!Uncapped) {
        WaitUntil(
            LastSwapTime + FrameSlotSeconds, [&window] { return window.Clock(); }, SleepSeconds);
    }
    // LastSwapTime is taken after the wait, so each slot starts when the previous frame was
    // released: a frame released at 2.000 s holds the next one until 2.010 s.
    LastSwapTime = window.Clock();
}

void TEngine::CountFrame() {
    const float now = float(MainWindow->Clock());
    FrameCount += 1;
    // Fps becomes the number of frames counted since the window opened, reported at the first
    // frame more than one second later; the first window opens at clock 0.
    if (now - FpsTime > 1.0f) {
        FpsTime = now;
        Fps = FrameCount;
        FrameCount = 0;
    }
}

void TEngine::Begin2D() {
    // Saves the blend and enable state, so End2D's glPopAttrib brings back lighting and depth
    // testing for the 3D passes.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    PushScreenProjection(Width, Height, -1, 1);
}

void TEngine::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    glColor4ub(r, g, b, a);
}

void TEngine::FillRect(float x1, float y1, float x2, float y2) {
    glRectf(x1, y1, x2, y2);
}

void TEngine::End2D() {
    PopScreenProjection();
    glPopAttrib();
}

} // namespace kestrany
