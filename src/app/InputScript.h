// Input scripts: timed key presses, screenshots and a quit for tests, demos and benchmarks.
//
// One command a line, FRAME counting the frames drawn before it (0 is the first loop turn):
//     FRAME press KEY          KEY down for that one frame
//     FRAME hold KEY FRAMES    KEY down from FRAME for FRAMES frames
//     FRAME shot FILE.png      the picture of that frame as a PNG
//     FRAME quit               the game ends before drawing that frame
// Blank lines and lines starting with '#' are skipped. Key names: Esc Enter Space Tab Backspace
// Up Down Left Right Q C O R LCtrl RCtrl LShift RShift F1..F10 F12 1..8.
// Scripted keys are or-ed with the real keyboard. A bad line is an EScriptError naming it.
#pragma once

#include "engine/Keyboard.h"

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrany {

class EScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TScriptAction { Press, Hold, Shot, Quit };

struct TScriptCommand {
    std::uint32_t Frame = 0;
    TScriptAction Action = TScriptAction::Quit;
    int ScanCode = 0;         // press, hold
    std::uint32_t Frames = 1; // hold: how many frames the key stays down
    std::string File;         // shot
};

int ScanCodeOfKeyName(const std::string& name); // 0 for an unknown name

// `source` names the script in error messages ("s.txt:3: unknown key \"Foo\"").
std::vector<TScriptCommand> ParseInputScript(std::istream& in, const std::string& source);
std::vector<TScriptCommand> LoadInputScript(const std::string& path); // also "cannot open"

class TInputScript {
public:
    explicit TInputScript(std::vector<TScriptCommand> commands);

    TKeyTable KeysAt(std::uint32_t frame) const;                 // keys the script holds
    std::vector<std::string> ShotsAt(std::uint32_t frame) const; // files to write this frame
    bool QuitsAt(std::uint32_t frame) const;

private:
    std::vector<TScriptCommand> Commands;
};

} // namespace kestrany
