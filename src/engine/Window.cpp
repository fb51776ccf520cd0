/*
 * Owns a GLFW window and its GL context. The constructor installs an error printer, initialises
 * the library, creates a fixed-size window with 8-bit RGB and a 16-bit depth buffer, and stores
 * this object as the window's user pointer. The static key, focus and framebuffer-size callbacks
 * use that pointer to reach the object. Resizes recompute the letterbox viewport, and focus losses
 * are latched until TakeFocusLoss reads and clears them.
 */
#include "engine/Window.h"

#include "engine/EngineError.h"

#include <GLFW/glfw3.h>

#include <cstdio>

namespace kestrany {

// Integer maths truncates here. For example, 1920 x 1080 first tries a height of 1440, which is
// too tall, so the result is 1440 x 1080 at offset (240, 0). By contrast, 800 x 800 keeps a width
// of 800 and gives 800 x 600 at offset (0, 100).
TViewport LetterboxViewport(int framebufferWidth, int framebufferHeight) {
    int width = framebufferWidth, height = framebufferWidth * 3 / 4;
    if (height > framebufferHeight) {
        height = framebufferHeight;
        width = framebufferHeight * 4 / 3;
    }
    return {(framebufferWidth - width) / 2, (framebufferHeight - height) / 2, width, height};
}

namespace {

// The engine's own messages are short and fixed; the library's reason goes beside them.
void ReportGlfwError(int code, const char* description) {
    std::fprintf(stderr, "GLFW error %d: %s\n", code, description);
}

} // namespace

TWindow::TWindow(int width, int height, bool fullScreen, bool hidden) {
    // The callback is installed before glfwInit so that errors from the initialisation itself also
    // reach stderr.
    glfwSetErrorCallback(&ReportGlfwError);
    if (!glfwInit()) {
        throw EEngineError("glfw init failed");
    }
    glfwWindowHint(GLFW_RED_BITS, 8);
    glfwWindowHint(GLFW_GREEN_BITS, 8);
    glfwWindowHint(GLFW_BLUE_BITS, 8);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 16);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, hidden ? GLFW_FALSE : GLFW_TRUE);
    // A null monitor means a windowed mode, so a hidden window is never made full screen.
    GLFWmonitor* monitor = fullScreen && !hidden ? glfwGetPrimaryMonitor() : nullptr;
    Handle = glfwCreateWindow(width, height, "Kestrany", monitor, nullptr);
    if (!Handle) {
        // The library is shut down here because a throwing constructor never reaches the
        // destructor.
        glfwTerminate();
        throw EEngineError("glfw init video failed");
    }
    glfwMakeContextCurrent(Handle);
    // A swap interval of 0 means glfwSwapBuffers does not wait for the vertical retrace.
    glfwSwapInterval(0);
    // The pointer is set before the callbacks are registered, so every callback can find the
    // object.
    glfwSetWindowUserPointer(Handle, this);
    glfwSetKeyCallback(Handle, &TWindow::OnKey);
    glfwSetFramebufferSizeCallback(Handle, &TWindow::OnFramebufferSize);
    glfwSetWindowFocusCallback(Handle, &TWindow::OnFocus);
    int framebufferWidth = 0, framebufferHeight = 0;
    glfwGetFramebufferSize(Handle, &framebufferWidth, &framebufferHeight);
    // The viewport is measured in framebuffer pixels, which can exceed the requested window size
    // on HiDPI screens.
    Current = LetterboxViewport(framebufferWidth, framebufferHeight);
}

TWindow::~TWindow() {
    glfwDestroyWindow(Handle);
    glfwTerminate();
}

void TWindow::SwapAndPoll() {
    glfwSwapBuffers(Handle);
    glfwPollEvents();
}

bool TWindow::CloseRequested() const {
    return glfwWindowShouldClose(Handle);
}

void TWindow::RequestClose() {
    glfwSetWindowShouldClose(Handle, GLFW_TRUE);
}

bool TWindow::TakeFocusLoss() {
    // Reading and clearing in one call reports each focus loss once, however many losses happened
    // in between.
    const bool lost = FocusLost;
    FocusLost = false;
    return lost;
}

double TWindow::Clock() const {
    return glfwGetTime();
}

void TWindow::ApplyViewport() const {
    glViewport(Current.X, Current.Y, Current.Width, Current.Height);
}

void TWindow::OnKey(GLFWwindow* window, int key, int, int action, int) {
    auto* self = static_cast<TWindow*>(glfwGetWindowUserPointer(window));
    if (self && self->KeyHandler) {
        self->KeyHandler(key, action);
    }
}

void TWindow::OnFocus(GLFWwindow* window, int focused) {
    auto* self = static_cast<TWindow*>(glfwGetWindowUserPointer(window));
    // Only losses are latched; regaining focus does not clear a pending loss.
    if (self && focused == GLFW_FALSE) {
        self->NoteFocusLoss();
    }
}

void TWindow::OnFramebufferSize(GLFWwindow* window, int width, int height) {
    auto* self = static_cast<TWindow*>(glfwGetWindowUserPointer(window));
    if (!self) {
        return;
    }
    // Outside the letterbox nothing is drawn again: clear the whole framebuffer once.
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    // After the full clear, the letterbox rectangle is applied again so that later drawing stays
    // inside it.
    self->Current = LetterboxViewport(width, height);
    self->ApplyViewport();
}

} // namespace kestrany
