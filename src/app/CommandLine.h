// The program's command line: the game's own "-w" (windowed) and "-ns" (no sound), in any
// position, and the options for tests, demos and benchmarks. Parsing is pure: a bad argument
// is an ECommandLineError whose message says what is wrong; main prints it with the usage.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kestrany {

class ECommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCommandLine {
    bool Windowed = false;                       // -w
    bool NoSound = false;                        // -ns
    std::string DataRoot;                        // --data DIR (empty: the usual search)
    std::optional<std::string> PlayNick;         // --play NICK: no launcher, this player
    std::optional<int> Mission;                  // --mission N (1..28) with --play
    std::optional<int> CarModel;                 // --car M (0..7): the first car driven
    std::string ScriptFile;                      // --script FILE
    std::optional<std::uint32_t> Frames;         // --frames N: quit after N frames
    bool Hidden = false;                         // --hidden: no visible window
    bool Uncapped = false;                       // --uncapped: no 100 fps cap
    bool Stats = false;                          // --stats: frame times at exit
    std::optional<std::uint32_t> Seed;           // --seed N: reproducible randomness
    bool Autopilot = false;                      // --autopilot: the car drives itself (with --play)
    std::optional<std::pair<float, float>> Goto; // --goto X,Y: the autopilot drives there, stops
    bool Help = false;                           // --help
    bool Version = false;                        // --version
};

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments); // without argv[0]
TCommandLine ParseCommandLine(int argc, char** argv);
std::string UsageText(const std::string& programName);
std::vector<std::string> OptionNames(); // every option the parser takes, e.g. "-w", "--data"

} // namespace kestrany
