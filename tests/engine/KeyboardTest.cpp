/*
 * Tests how GLFW key codes become the game's scan codes, how live and scripted key state merge
 * into one key table, how a fresh press is told from a held key across turns, and the 4:3
 * letterbox viewport. A GLFW key without a scan code maps to 0, and OnKey ignores it.
 */
#include "engine/Keyboard.h"
#include "engine/Window.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace kestrany {
namespace {

TEST(Keyboard, GameKeysMapToTheirSetOneScanCodes) {
    struct Case {
        int Glfw, Scan;
    };
    for (const Case& c : {
             // The table mixes plain codes with values above 127 for keys such as right control
             // and the arrows; unmapped keys give 0.
             Case{GLFW_KEY_ESCAPE, 1},
             Case{GLFW_KEY_1, 2},
             Case{GLFW_KEY_8, 9},
             Case{GLFW_KEY_BACKSPACE, 14},
             Case{GLFW_KEY_TAB, 15},
             Case{GLFW_KEY_Q, 16},
             Case{GLFW_KEY_R, 19},
             Case{GLFW_KEY_O, 24},
             Case{GLFW_KEY_ENTER, 28},
             Case{GLFW_KEY_LEFT_CONTROL, 29},
             Case{GLFW_KEY_LEFT_SHIFT, 42},
             Case{GLFW_KEY_C, 46},
             Case{GLFW_KEY_RIGHT_SHIFT, 54},
             Case{GLFW_KEY_SPACE, 57},
             Case{GLFW_KEY_F1, 59},
             Case{GLFW_KEY_F10, 68},
             Case{GLFW_KEY_RIGHT_CONTROL, 157},
             Case{GLFW_KEY_UP, 200},
             Case{GLFW_KEY_LEFT, 203},
             Case{GLFW_KEY_RIGHT, 205},
             Case{GLFW_KEY_DOWN, 208},
             Case{GLFW_KEY_UNKNOWN, 0},
             Case{GLFW_KEY_MENU, 0},
         }) {
        EXPECT_EQ(ScanCodeOfGlfwKey(c.Glfw), c.Scan) << "GLFW key " << c.Glfw;
    }
    // F1 to F10 are contiguous on both sides, so F10 = 59 + 9 = 68.
    EXPECT_EQ(ScanCodeOfGlfwKey(GLFW_KEY_F1 + 9), Key::F1 + 9);
}

TEST(Keyboard, LiveAndScriptedKeysCombine) {
    TKeyboard keyboard;
    TKeyTable table{};
    keyboard.OnKey(GLFW_KEY_UP, GLFW_PRESS);
    keyboard.OnKey(GLFW_KEY_LEFT, GLFW_PRESS);
    // A repeat keeps the key down.
    keyboard.OnKey(GLFW_KEY_LEFT, GLFW_REPEAT);
    keyboard.OnKey(GLFW_KEY_MENU, GLFW_PRESS); // no scan code: ignored
    TKeyTable scripted{};
    scripted[Key::Space] = 0x80;
    scripted[Key::Up] = 0x80;
    // A key reads as down when it is down live or in the scripted table: Up is both, Left only
    // live, Space only scripted. 0x80 marks a key as down.
    keyboard.SetScripted(scripted);
    keyboard.Read(table);
    EXPECT_NE(table[Key::Up], 0);
    EXPECT_NE(table[Key::Left], 0);
    EXPECT_NE(table[Key::Space], 0);
    EXPECT_EQ(table[Key::Down], 0);

    keyboard.OnKey(GLFW_KEY_UP, GLFW_RELEASE);
    keyboard.OnKey(GLFW_KEY_LEFT, GLFW_RELEASE);
    keyboard.SetScripted({});
    // table still holds the first read, so the zeros show that Read overwrites these entries
    // rather than only setting keys that are down.
    keyboard.Read(table);
    EXPECT_EQ(table[Key::Up], 0);
    EXPECT_EQ(table[Key::Left], 0);
    EXPECT_EQ(table[Key::Space], 0);
}

TEST(Keyboard, PressedIsOnlyTheFirstTurnAKeyIsDown) {
    // Up held for three turns, released, pressed again.
    const bool down[] = {true, true, true, false, true};
    const bool pressed[] = {true, false, false, false, true};
    // Held reads Current; Pressed is true only when the key was up in the previous turn. EndTurn
    // must run after each turn's checks to carry Current over into that previous state.
    TKeyHistory keys;
    for (int turn = 0; turn < 5; ++turn) {
        keys.Current[Key::Up] = down[turn] ? 0x80 : 0;
        EXPECT_EQ(keys.Held(Key::Up), down[turn]) << "turn " << turn;
        EXPECT_EQ(keys.Pressed(Key::Up), pressed[turn]) << "turn " << turn;
        keys.EndTurn();
    }
}

TEST(Window, LetterboxIsTheLargestCentredFourByThreeRectangle) {
    struct Case {
        int W, H;
        TViewport Expected;
    };
    // The picture is the largest 4:3 rectangle that fits, centred: for 1920×1080 the width is 1080
    // · 4 / 3 = 1440 at x = (1920 - 1440) / 2 = 240. For 2560×1600, 2133.3 and 213.5 are both cut
    // down to whole pixels.
    for (const Case& c : {Case{640, 480, {0, 0, 640, 480}}, Case{1920, 1080, {240, 0, 1440, 1080}},
                          Case{1280, 1024, {0, 32, 1280, 960}}, Case{1280, 960, {0, 0, 1280, 960}},
                          Case{2560, 1600, {213, 0, 2133, 1600}}}) {
        EXPECT_EQ(LetterboxViewport(c.W, c.H), c.Expected) << c.W << "x" << c.H;
    }
}

} // namespace
} // namespace kestrany
