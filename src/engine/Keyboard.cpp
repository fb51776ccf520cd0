/*
 * Maps GLFW key events onto a 256-byte table indexed by PC scan codes. A fixed pair table
 * translates key codes, and the window's key callback writes the live table. Read merges the live
 * table with the scripted one into the table the game reads, so live and scripted keys look the
 * same to the game.
 */
#include "engine/Keyboard.h"

#include "engine/Window.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <utility>

namespace kestrany {

namespace {

// GLFW key code -> set-1 scan code. The arrows, Right Ctrl and the other extended keys carry
// 0x80 on top of their base code.
constexpr std::pair<int, int> ScanCodes[] = {
    {GLFW_KEY_ESCAPE, 1},
    {GLFW_KEY_1, 2},
    {GLFW_KEY_2, 3},
    {GLFW_KEY_3, 4},
    {GLFW_KEY_4, 5},
    {GLFW_KEY_5, 6},
    {GLFW_KEY_6, 7},
    {GLFW_KEY_7, 8},
    {GLFW_KEY_8, 9},
    {GLFW_KEY_9, 10},
    {GLFW_KEY_0, 11},
    {GLFW_KEY_MINUS, 12},
    {GLFW_KEY_EQUAL, 13},
    {GLFW_KEY_BACKSPACE, 14},
    {GLFW_KEY_TAB, 15},
    {GLFW_KEY_Q, 16},
    {GLFW_KEY_W, 17},
    {GLFW_KEY_E, 18},
    {GLFW_KEY_R, 19},
    {GLFW_KEY_T, 20},
    {GLFW_KEY_Y, 21},
    {GLFW_KEY_U, 22},
    {GLFW_KEY_I, 23},
    {GLFW_KEY_O, 24},
    {GLFW_KEY_P, 25},
    {GLFW_KEY_LEFT_BRACKET, 26},
    {GLFW_KEY_RIGHT_BRACKET, 27},
    {GLFW_KEY_ENTER, 28},
    {GLFW_KEY_LEFT_CONTROL, 29},
    {GLFW_KEY_A, 30},
    {GLFW_KEY_S, 31},
    {GLFW_KEY_D, 32},
    {GLFW_KEY_F, 33},
    {GLFW_KEY_G, 34},
    {GLFW_KEY_H, 35},
    {GLFW_KEY_J, 36},
    {GLFW_KEY_K, 37},
    {GLFW_KEY_L, 38},
    {GLFW_KEY_SEMICOLON, 39},
    {GLFW_KEY_APOSTROPHE, 40},
    {GLFW_KEY_GRAVE_ACCENT, 41},
    {GLFW_KEY_LEFT_SHIFT, 42},
    {GLFW_KEY_BACKSLASH, 43},
    {GLFW_KEY_Z, 44},
    {GLFW_KEY_X, 45},
    {GLFW_KEY_C, 46},
    {GLFW_KEY_V, 47},
    {GLFW_KEY_B, 48},
    {GLFW_KEY_N, 49},
    {GLFW_KEY_M, 50},
    {GLFW_KEY_COMMA, 51},
    {GLFW_KEY_PERIOD, 52},
    {GLFW_KEY_SLASH, 53},
    {GLFW_KEY_RIGHT_SHIFT, 54},
    {GLFW_KEY_KP_MULTIPLY, 55},
    {GLFW_KEY_LEFT_ALT, 56},
    {GLFW_KEY_SPACE, 57},
    {GLFW_KEY_CAPS_LOCK, 58},
    {GLFW_KEY_F1, 59},
    {GLFW_KEY_F2, 60},
    {GLFW_KEY_F3, 61},
    {GLFW_KEY_F4, 62},
    {GLFW_KEY_F5, 63},
    {GLFW_KEY_F6, 64},
    {GLFW_KEY_F7, 65},
    {GLFW_KEY_F8, 66},
    {GLFW_KEY_F9, 67},
    {GLFW_KEY_F10, 68},
    {GLFW_KEY_F11, 87},
    {GLFW_KEY_F12, 88},
    {GLFW_KEY_KP_ENTER, 156},
    {GLFW_KEY_RIGHT_CONTROL, 157},
    {GLFW_KEY_RIGHT_ALT, 184},
    {GLFW_KEY_HOME, 199},
    {GLFW_KEY_UP, 200},
    {GLFW_KEY_PAGE_UP, 201},
    {GLFW_KEY_LEFT, 203},
    {GLFW_KEY_RIGHT, 205},
    {GLFW_KEY_END, 207},
    {GLFW_KEY_DOWN, 208},
    {GLFW_KEY_PAGE_DOWN, 209},
    {GLFW_KEY_INSERT, 210},
    {GLFW_KEY_DELETE, 211},
};

} // namespace

// Linear search through the pair table. 0 means "no scan code", and no entry uses it, so callers
// can test for 0.
int ScanCodeOfGlfwKey(int glfwKey) {
    for (const auto& [key, code] : ScanCodes) {
        if (key == glfwKey) {
            return code;
        }
    }
    return 0;
}

void TKeyboard::Attach(TWindow& window) {
    // The handler keeps `this`, so the keyboard must stay at this address for as long as the
    // window can deliver key events.
    window.KeyHandler = [this](int key, int action) { OnKey(key, action); };
}

void TKeyboard::OnKey(int glfwKey, int action) {
    const int code = ScanCodeOfGlfwKey(glfwKey);
    if (code == 0) {
        return;
    }
    // Press and repeat both store 0x80; only GLFW_RELEASE clears the entry.
    Live[code] = action == GLFW_RELEASE ? 0 : 0x80;
}

void TKeyboard::Read(TKeyTable& out) const {
    // Writes all 256 entries. A key counts as down if either source holds it: live 0 with scripted
    // 0x80 gives 0x80.
    std::transform(Live.begin(), Live.end(), Scripted.begin(), out.begin(),
                   [](std::uint8_t live, std::uint8_t scripted) { return live | scripted; });
}

} // namespace kestrany
