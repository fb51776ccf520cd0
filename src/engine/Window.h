// TWindow: the game window and its GL context, owned for the window library's whole lifetime
// (glfwInit in the constructor, glfwTerminate in the destructor).
//
// The picture is always laid out for 640 x 480; when the framebuffer is larger (full screen,
// HiDPI) the viewport is the largest 4:3 rectangle centred in it and the rest stays black.
#pragma once

#include <functional>

struct GLFWwindow;

namespace kestrany {

struct TWindowOptions {
    bool Hidden = false;   // no visible window (tests, benchmarks, scripted runs); implies windowed
    bool Uncapped = false; // no 100 frames per second cap
};

struct TViewport {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const TViewport&) const = default;
};

// The largest 4:3 rectangle centred in a framebuffer.
TViewport LetterboxViewport(int framebufferWidth, int framebufferHeight);

class TWindow {
public:
    // Raises EEngineError "glfw init failed" or "glfw init video failed".
    TWindow(int width, int height, bool fullScreen, bool hidden);
    ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    void SwapAndPoll();                                   // show the frame, process events
    double Clock() const;                                 // seconds since the library started
    const TViewport& Viewport() const { return Current; } // where the 640 x 480 picture lies
    void ApplyViewport() const;                           // glViewport of that rectangle
    bool CloseRequested() const;                          // the desktop asked to close it
    void RequestClose();                                  // as if the desktop had asked
    bool TakeFocusLoss(); // the window lost the keyboard focus since the last call
    void NoteFocusLoss() { FocusLost = true; } // the desktop's event

    std::function<void(int glfwKey, int action)> KeyHandler; // key events, set by the keyboard

private:
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnFramebufferSize(GLFWwindow* window, int width, int height);
    static void OnFocus(GLFWwindow* window, int focused);

    GLFWwindow* Handle = nullptr;
    TViewport Current;
    bool FocusLost = false;
};

} // namespace kestrany
