// The keyboard as the game sees it: a 256-byte table indexed by PC set-1 scan codes (Esc 1,
// Up 200, Right Ctrl 157 ...), non-zero for a key that is down.
//
// TKeyboard is filled by the window's key callback from GLFW key codes (not raw X11 codes, so
// every layout works) and can be fed keys by an input script; Read combines both into the
// table the engine copies once per loop turn. TKeyHistory keeps this turn's and the previous
// turn's tables for "pressed" (down now, up before) and "held" (down now) tests.
#pragma once

#include <array>
#include <cstdint>

namespace kestrany {

class TWindow;

using TKeyTable = std::array<std::uint8_t, 256>;

// The scan codes the game reads.
namespace Key {
inline constexpr int Esc = 1, Digit1 = 2, Backspace = 14, Tab = 15, Q = 16, R = 19, O = 24,
                     Enter = 28, LeftCtrl = 29, LeftShift = 42, C = 46, RightShift = 54, Space = 57,
                     F1 = 59, F12 = 88, RightCtrl = 157, Up = 200, Left = 203, Right = 205,
                     Down = 208;
}

// Scan code of a GLFW key code; 0 for keys without one.
int ScanCodeOfGlfwKey(int glfwKey);

class TKeyboard {
public:
    void Attach(TWindow& window);        // receives the window's key events
    void OnKey(int glfwKey, int action); // the callback's work: press/repeat down, release up
    void SetScripted(const TKeyTable& keys) { Scripted = keys; } // keys an input script holds
    void Read(TKeyTable& out) const; // live keys or-ed with scripted keys

private:
    TKeyTable Live{};
    TKeyTable Scripted{};
};

class TKeyHistory {
public:
    TKeyTable Current{};  // this turn's table, filled by the engine's ReadKeyboard
    TKeyTable Previous{}; // last turn's

    bool Held(int code) const { return Current[code] != 0; }
    bool Pressed(int code) const { return Current[code] != 0 && Previous[code] == 0; }
    void EndTurn() { Previous = Current; } // the current table becomes the previous one
};

} // namespace kestrany
