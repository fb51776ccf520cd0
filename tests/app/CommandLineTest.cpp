/*
 * Checks ParseCommandLine, UsageText and OptionNames. Flags are accepted in any order, and each
 * option's value lands in its own TCommandLine field. Every bad argument throws ECommandLineError
 * with an exact message. --goto turns on the autopilot with a ground point, and the usage text
 * names each option. Messages are compared whole, so a reworded message fails here just as a wrong
 * field does.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrany {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, GameFlagsWorkInEitherPosition) {
    // Both orders must set both flags. The empty list is the baseline, where every flag and the
    // nick stay unset.
    for (const Args& args : {Args{"-w", "-ns"}, Args{"-ns", "-w"}}) {
        const TCommandLine line = ParseCommandLine(args);
        EXPECT_TRUE(line.Windowed);
        EXPECT_TRUE(line.NoSound);
    }
    const TCommandLine none = ParseCommandLine(Args{});
    EXPECT_FALSE(none.Windowed);
    EXPECT_FALSE(none.NoSound);
    EXPECT_FALSE(none.PlayNick);
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    const TCommandLine line = ParseCommandLine(
        Args{"--play",    "Jana Nova", "--mission", "28",       "--car",  "7",        "--data",
             "/srv/data", "--script",  "s.txt",     "--frames", "600",    "--hidden", "--uncapped",
             "--stats",   "--seed",    "42",        "-ns",      "--help", "--version"});
    EXPECT_EQ(line.PlayNick, "Jana Nova");
    EXPECT_EQ(line.Mission, 28);
    EXPECT_EQ(line.CarModel, 7);
    EXPECT_EQ(line.DataRoot, "/srv/data");
    EXPECT_EQ(line.ScriptFile, "s.txt");
    // Frames and Seed are compared with unsigned literals.
    EXPECT_EQ(line.Frames, 600u);
    EXPECT_EQ(line.Seed, 42u);
    EXPECT_TRUE(line.Hidden && line.Uncapped && line.Stats && line.NoSound);
    EXPECT_TRUE(line.Help && line.Version);
    EXPECT_FALSE(line.Windowed);
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    struct Case {
        Args Arguments;
        const char* Message;
    };
    for (const Case& c : {
             // Every case must throw ECommandLineError with exactly this text. -5 and 12ab both
             // get the 0 to 4294967295 range message. --mission, --car, --autopilot and --goto are
             // refused without --play.
             Case{{"--fast"}, "unknown argument \"--fast\""},
             Case{{"--play"}, "--play needs a value"},
             Case{{"--play", ""}, "--play needs a nick"},
             // the range named is the range accepted: mission 0 is refused, so it starts at 1
             Case{{"--play", "T", "--mission", "29"},
                  "--mission needs a number from 1 to 28, got \"29\""},
             Case{{"--play", "T", "--mission", "99"},
                  "--mission needs a number from 1 to 28, got \"99\""},
             Case{{"--play", "T", "--mission", "0"},
                  "--mission needs a number from 1 to 28, got \"0\""},
             Case{{"--play", "T", "--car", "8"}, "--car needs a number from 0 to 7, got \"8\""},
             Case{{"--frames", "-5"}, "--frames needs a number from 0 to 4294967295, got \"-5\""},
             Case{{"--seed", "12ab"}, "--seed needs a number from 0 to 4294967295, got \"12ab\""},
             Case{{"--mission", "3"}, "--mission and --car need --play NICK"},
             Case{{"--autopilot"}, "--autopilot and --goto need --play NICK"},
             Case{{"--play", "T", "--goto", "12"},
                  "--goto needs a ground point X,Y with both from 0 to 511, got \"12\""},
             Case{{"--play", "T", "--goto", "12,512"},
                  "--goto needs a ground point X,Y with both from 0 to 511, got \"12,512\""},
             Case{{"--play", "T", "--goto", "x,5"},
                  "--goto needs a ground point X,Y with both from 0 to 511, got \"x,5\""},
         }) {
        try {
            ParseCommandLine(c.Arguments);
            // Reaching this line means the arguments were accepted. An exception of any other type
            // is not caught and fails the test.
            ADD_FAILURE() << "accepted: " << c.Arguments[0];
        } catch (const ECommandLineError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST(CommandLine, GotoIsAnAutopilotDriveToAGroundPoint) {
    // --goto sets Autopilot on its own and splits the point at the comma, keeping the fractional X
    // as 250.5. Plain --autopilot leaves Goto empty.
    const TCommandLine line = ParseCommandLine(Args{"--play", "T", "--goto", "250.5,312"});
    EXPECT_TRUE(line.Autopilot);
    ASSERT_TRUE(line.Goto);
    EXPECT_FLOAT_EQ(line.Goto->first, 250.5f);
    EXPECT_FLOAT_EQ(line.Goto->second, 312.0f);
    EXPECT_FALSE(ParseCommandLine(Args{"--play", "T", "--autopilot"}).Goto);
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = UsageText("kestrany");
    for (const char* option :
         {"-w", "-ns", "--data", "--play", "--mission", "--car", "--script", "--frames", "--hidden",
          "--uncapped", "--stats", "--seed", "--autopilot", "--goto", "--help", "--version"}) {
        // Each option must appear with two spaces before it and one after, so -w found only inside
        // another word does not count.
        EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
}

// --help is the player's only list of options: an option the parser takes but the text
// does not name is one nobody finds.
TEST(CommandLine, HelpNamesEveryOption) {
    const std::string usage = UsageText("kestrany");
    // OptionNames is the parser's own list, so this catches any option the parser takes that the
    // usage text leaves out.
    const std::vector<std::string> names = OptionNames();
    // Both a flag and an option with a value must be in the list, so a list that lost either kind
    // cannot pass the loop below by being short.
    for (const char* both : {"-w", "--data"}) // flags and options with a value
        EXPECT_NE(std::find(names.begin(), names.end(), both), names.end()) << both;
    for (const std::string& name : names) {
        // Each name must open an indented line of its own, which is stricter than the search in
        // UsageNamesEveryOption.
        EXPECT_NE(usage.find("\n  " + name + " "), std::string::npos)
            << name << " is missing from:\n"
            << usage;
    }
}

} // namespace
} // namespace kestrany
