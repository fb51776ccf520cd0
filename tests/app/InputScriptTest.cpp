/*
 * Checks the frame-driven input script. ParseInputScript turns lines of frame and command into
 * TScriptCommand values, and ScanCodeOfKeyName maps key names to codes. LoadInputScript reads a
 * file, and TInputScript answers per frame which keys are down, which screenshots are due and
 * whether to quit. Bad lines throw EScriptError naming the file and line, and the tests compare
 * that message whole.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestrany {
namespace {

// Names the stream s.txt so that error messages can be matched exactly.
std::vector<TScriptCommand> Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseInputScript(in, "s.txt");
}

TEST(InputScript, EveryCommandAndKeyNameParses) {
    // Comment and blank lines yield no command and surrounding spaces are ignored, so six lines
    // give four commands.
    const auto commands = Parse("# warm up\n"
                                "\n"
                                "5 press Esc\n"
                                "  7 hold Up 30  \n"
                                "9 shot out/a.png\n"
                                "40 quit\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].Frame, 5u);
    EXPECT_EQ(commands[0].Action, TScriptAction::Press);
    EXPECT_EQ(commands[0].ScanCode, Key::Esc);
    EXPECT_EQ(commands[1].Action, TScriptAction::Hold);
    EXPECT_EQ(commands[1].ScanCode, Key::Up);
    EXPECT_EQ(commands[1].Frames, 30u);
    EXPECT_EQ(commands[2].Action, TScriptAction::Shot);
    EXPECT_EQ(commands[2].File, "out/a.png");
    EXPECT_EQ(commands[3].Action, TScriptAction::Quit);
    EXPECT_EQ(commands[3].Frame, 40u);

    struct Name {
        const char* Text;
        int Code;
    };
    // Names are case sensitive and unknown ones map to 0, so esc, 9 and F11 all give 0 beside the
    // listed codes.
    for (const Name& n :
         {Name{"Esc", 1},        Name{"Enter", 28}, Name{"Space", 57},  Name{"Tab", 15},
          Name{"Backspace", 14}, Name{"Up", 200},   Name{"Down", 208},  Name{"Left", 203},
          Name{"Right", 205},    Name{"Q", 16},     Name{"C", 46},      Name{"O", 24},
          Name{"R", 19},         Name{"LCtrl", 29}, Name{"RCtrl", 157}, Name{"LShift", 42},
          Name{"RShift", 54},    Name{"F1", 59},    Name{"F10", 68},    Name{"F12", 88},
          Name{"1", 2},          Name{"8", 9},      Name{"9", 0},       Name{"esc", 0},
          Name{"F11", 0}}) {
        EXPECT_EQ(ScanCodeOfKeyName(n.Text), n.Code) << n.Text;
    }
}

TEST(InputScript, ABadLineIsAnErrorNamingTheLine) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    for (const Case& c : {
             Case{"5 press Esc\nfive press Esc\n", "s.txt:2: frame number expected, got \"five\""},
             Case{"-1 quit\n", "s.txt:1: frame number expected, got \"-1\""},
             Case{"3 press Escape\n", "s.txt:1: unknown key \"Escape\""},
             Case{"3 press\n", "s.txt:1: expected \"FRAME press KEY\""},
             Case{"3 press Up Down\n", "s.txt:1: expected \"FRAME press KEY\""},
             Case{"3 hold Up\n", "s.txt:1: expected \"FRAME hold KEY FRAMES\""},
             Case{"3 hold Up 0\n", "s.txt:1: hold needs a positive frame count, got \"0\""},
             Case{"3 hold Up x\n", "s.txt:1: hold needs a positive frame count, got \"x\""},
             Case{"3 shot\n", "s.txt:1: expected \"FRAME shot FILE.png\""},
             Case{"\n\n3 quit now\n", "s.txt:3: expected \"FRAME quit\""},
             Case{"3 jump\n", "s.txt:1: unknown command \"jump\" (press, hold, shot or quit)"},
             Case{"3\n", "s.txt:1: unknown command \"\" (press, hold, shot or quit)"},
             Case{"99999999999 quit\n", "s.txt:1: frame number expected, got \"99999999999\""},
         }) {
        try {
            Parse(c.Text);
            // Reaching this line means the text was accepted. Any other exception type escapes and
            // fails the test.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const EScriptError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST(InputScript, MissingFileIsAnError) {
    // A file that cannot be opened throws the same EScriptError type as a bad line.
    EXPECT_THROW(LoadInputScript("/nonexistent/script.txt"), EScriptError);
}

TEST(InputScript, PressLastsOneFrameHoldItsCountAndShotsAndQuitTheirFrame) {
    // Traced per frame: Enter is down only at frame 2, hold Left 3 covers frames 3 to 5, and Up
    // pressed at 4 is down only at 4. Both shots of frame 4 come back in file order.
    const TInputScript script(Parse("2 press Enter\n"
                                    "3 hold Left 3\n"
                                    "4 press Up\n"
                                    "4 shot a.png\n"
                                    "4 shot b.png\n"
                                    "8 quit\n"));
    struct Frame {
        std::uint32_t Number;
        bool Enter, Left, Up;
    };
    for (const Frame& f : {Frame{1, false, false, false}, Frame{2, true, false, false},
                           Frame{3, false, true, false}, Frame{4, false, true, true},
                           Frame{5, false, true, false}, Frame{6, false, false, false}}) {
        // KeysAt returns a key table for the frame, in which a nonzero entry marks a key as down.
        const TKeyTable keys = script.KeysAt(f.Number);
        EXPECT_EQ(keys[Key::Enter] != 0, f.Enter) << f.Number;
        EXPECT_EQ(keys[Key::Left] != 0, f.Left) << f.Number;
        EXPECT_EQ(keys[Key::Up] != 0, f.Up) << f.Number;
    }
    EXPECT_EQ(script.ShotsAt(4), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(script.ShotsAt(5).empty());
    // Quit is reported only at its own frame, not before it.
    EXPECT_FALSE(script.QuitsAt(7));
    EXPECT_TRUE(script.QuitsAt(8));
}

} // namespace
} // namespace kestrany
