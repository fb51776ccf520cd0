/*
 * Turns the argument list after the program name into a TCommandLine. Each argument is first
 * matched against Flags, whose entries set a bool member through a member pointer. Failing that,
 * it is matched against ValueOptions, whose setter consumes the next argument and parses it where
 * a range applies. Only after the whole list has been read are the cross-option rules checked, so
 * the order of options never matters to those checks. OptionNames reads the same two tables, while
 * UsageText is a separate hand-written string.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>
#include <utility>

namespace kestrany {

namespace {

// Bounds for --mission, passed to ParseNumber and repeated in that function's error message, e.g.
// "from 1 to 28".
constexpr int FirstMission = 1, LastMission = 28;
// --car accepts 0 up to this value inclusive.
constexpr int LastCarModel = 7;

// A whole number from `lowest` to `highest`; the message names the range that is accepted.
std::uint32_t ParseNumber(const std::string& option, const std::string& text,
                          std::uint32_t lowest = 0,
                          std::uint32_t highest = std::numeric_limits<std::uint32_t>::max()) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars into an unsigned type accepts neither a sign nor leading spaces, and it reports
    // overflow past 2^32-1 as an error. "-1", " 5" and "99999999999" therefore all fail here.
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // rest != end rejects trailing text, so "12x" fails even though 12 was read. A number within
    // the type but outside the range also fails, e.g. "--mission 30" with highest 28.
    if (error != std::errc() || rest != end || text.empty() || value < lowest || value > highest) {
        throw ECommandLineError(option + " needs a number from " + std::to_string(lowest) + " to " +
                                std::to_string(highest) + ", got \"" + text + "\"");
    }
    return value;
}

// "X,Y": a ground point on the 512 x 512 town.
std::pair<float, float> ParseGroundPoint(const std::string& option, const std::string& text) {
    // Only the first comma splits the text, so "1,2,3" leaves "2,3" as Y, which then fails on rest
    // != end.
    const auto comma = text.find(',');
    const auto coordinate = [&](const std::string& part) {
        float value = 0;
        const char* end = part.data() + part.size();
        const auto [rest, error] = std::from_chars(part.data(), end, value);
        // The negated test also rejects NaN, because every comparison with NaN is false, and "inf"
        // fails value < 512. Fractions such as 10.5 pass.
        if (part.empty() || error != std::errc() || rest != end || !(value >= 0 && value < 512)) {
            throw ECommandLineError(option +
                                    " needs a ground point X,Y with both from 0 to 511, "
                                    "got \"" +
                                    text + "\"");
        }
        return value;
    };
    // Without a comma, substr(comma + 1) would wrap npos + 1 to 0 and hand back the whole text.
    // Throwing here avoids that.
    if (comma == std::string::npos) {
        coordinate(""); // reports the whole text
    }
    // A braced initializer is evaluated left to right, so X is parsed, and any X error is
    // reported, before Y.
    return {coordinate(text.substr(0, comma)), coordinate(text.substr(comma + 1))};
}

// Options without a value, and where each one lands.
const std::pair<const char*, bool TCommandLine::*> Flags[] = {
    {"-w", &TCommandLine::Windowed},           {"-ns", &TCommandLine::NoSound},
    {"--hidden", &TCommandLine::Hidden},       {"--uncapped", &TCommandLine::Uncapped},
    {"--stats", &TCommandLine::Stats},         {"--help", &TCommandLine::Help},
    {"--autopilot", &TCommandLine::Autopilot}, {"-h", &TCommandLine::Help},
    {"--version", &TCommandLine::Version},
};

using TValueSetter =
    std::function<void(TCommandLine&, const std::string& option, const std::string& value)>;

// Options that take one value.
const std::pair<const char*, TValueSetter> ValueOptions[] = {
    {"--data", [](TCommandLine& c, auto&, auto& v) { c.DataRoot = v; }},
    {"--play", [](TCommandLine& c, auto&, auto& v) { c.PlayNick = v; }},
    {"--script", [](TCommandLine& c, auto&, auto& v) { c.ScriptFile = v; }},
    {"--mission", [](TCommandLine& c, auto& o,
                     auto& v) { c.Mission = int(ParseNumber(o, v, FirstMission, LastMission)); }},
    {"--car", [](TCommandLine& c, auto& o,
                 auto& v) { c.CarModel = int(ParseNumber(o, v, 0, LastCarModel)); }},
    {"--frames", [](TCommandLine& c, auto& o, auto& v) { c.Frames = ParseNumber(o, v); }},
    {"--seed", [](TCommandLine& c, auto& o, auto& v) { c.Seed = ParseNumber(o, v); }},
    {"--goto", [](TCommandLine& c, auto& o, auto& v) { c.Goto = ParseGroundPoint(o, v); }},
};

// "-h" and "--help" both land on Help. A flag given twice just sets true again. Returning false
// lets the caller try ValueOptions next.
bool ApplyFlag(TCommandLine& line, const std::string& argument) {
    for (const auto& [name, field] : Flags) {
        if (argument == name) {
            line.*field = true;
            return true;
        }
    }
    return false;
}

// The returned pointer points into a static table, so it stays valid for the whole run.
const TValueSetter* FindValueOption(const std::string& argument) {
    for (const auto& [name, setter] : ValueOptions) {
        if (argument == name) {
            return &setter;
        }
    }
    return nullptr;
}

} // namespace

// A repeated value option overwrites the earlier one, e.g. "--seed 1 --seed 2" leaves 2. The value
// is taken verbatim even when it looks like an option, so "--data -w" sets DataRoot to "-w".
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (ApplyFlag(line, argument)) {
            continue;
        }
        const TValueSetter* setter = FindValueOption(argument);
        if (!setter) {
            throw ECommandLineError("unknown argument \"" + argument + "\"");
        }
        if (i + 1 >= arguments.size()) {
            throw ECommandLineError(argument + " needs a value");
        }
        (*setter)(line, argument, arguments[++i]);
    }
    // PlayNick holds a value only if --play was given, so this check rejects just "--play" with an
    // empty string.
    if (line.PlayNick && line.PlayNick->empty()) {
        throw ECommandLineError("--play needs a nick");
    }
    // This must run before the check at 611. As a result, --goto without --play fails with the
    // autopilot message.
    if (line.Goto) {
        line.Autopilot = true;
    }
    // Presence, not value, is tested, so "--car 0" still requires --play.
    if ((line.Mission || line.CarModel) && !line.PlayNick) {
        throw ECommandLineError("--mission and --car need --play NICK");
    }
    if (line.Autopilot && !line.PlayNick) {
        throw ECommandLineError("--autopilot and --goto need --play NICK");
    }
    return line;
}

TCommandLine ParseCommandLine(int argc, char** argv) {
    // The first element is skipped only when argc is positive. With argc 0 both ends are argv and
    // the list is empty.
    return ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

// Names come out as all Flags in table order, then all ValueOptions in table order, with "-h" and
// "--help" as separate entries.
std::vector<std::string> OptionNames() {
    std::vector<std::string> names;
    for (const auto& flag : Flags) {
        names.emplace_back(flag.first);
    }
    for (const auto& option : ValueOptions) {
        names.emplace_back(option.first);
    }
    return names;
}

// This text is not built from Flags or ValueOptions. An option added to those tables appears here
// only if a line is written for it.
std::string UsageText(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "  -w              play in a window instead of full screen\n"
           "  -ns             no sound output\n"
           "  --data DIR      read the game data from DIR\n"
           "  --play NICK     start the game at once for the player NICK (no launcher)\n"
           "  --mission N     with --play: start at mission N (1..28)\n"
           "  --car M         with --play: drive car model M (0..7) first\n"
           "  --script FILE   timed input: FRAME press KEY | FRAME hold KEY FRAMES |\n"
           "                  FRAME shot FILE.png | FRAME quit\n"
           "  --frames N      quit after N frames\n"
           "  --hidden        run without a visible window\n"
           "  --uncapped      do not cap the frame rate at 100 frames per second\n"
           "  --stats         at exit print frames and median / 95th percentile / max frame time\n"
           "  --seed N        make the random events of a run reproducible\n"
           "  --autopilot     with --play: the car drives itself to the mission's targets\n"
           "  --goto X,Y      with --play: the autopilot drives to that ground point and the\n"
           "                  run ends once the car stands there\n"
           "  --help          this text\n"
           "  -h              the same as --help\n"
           "  --version       the game's version\n";
}

} // namespace kestrany
