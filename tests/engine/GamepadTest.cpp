// Mapping texts from SDL_GAMECONTROLLERCONFIG: GLFW skips lines it cannot read without a word,
// so the game names them.
#include "engine/Gamepad.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

TEST(Gamepad, MalformedMappingLinesAreNamed) {
    const std::string good = "03000000de280000ff11000001000000,Steam Virtual Gamepad,a:b0,b:b1,"
                             "leftx:a0,lefty:a1,platform:Linux,";
    struct Case {
        std::string Text;
        std::vector<int> Lines;
    };
    for (const Case& c : {
             Case{good, {}},
             Case{good + "\n" + good + "\r\n\n# a comment\n", {}},
             Case{"garbage,mapping", {1}},
             Case{good + "\n03000000de280000ff11,Short Guid,a:b0,\n" + good, {2}},
             Case{"03000000de280000ff11000001000000,No Bindings\n", {1}},
             Case{"0300000zde280000ff11000001000000,Bad Hex,a:b0,\n", {1}},
             Case{"", {}},
         }) {
        EXPECT_EQ(MalformedMappingLines(c.Text), c.Lines) << c.Text;
    }
}

} // namespace
} // namespace kestrany
