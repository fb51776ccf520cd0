/*
 * Reads a timed input script, one "FRAME verb ..." command per line, skipping blank lines and
 * lines whose first word starts with '#'. Each line gets a TLineParser that splits it on
 * whitespace and throws EScriptError prefixed with "source:line: ". TInputScript keeps the parsed
 * commands in file order and answers per-frame questions by scanning all of them on every call, so
 * the order of lines in the file never changes the answers.
 */
#include "app/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace kestrany {

namespace {

// Names are compared case-sensitively. "F2".."F10" and "2".."8" are offsets from F1 and Digit1,
// and there is no entry for "F11" or "9".
const std::pair<const char*, int> KeyNames[] = {
    {"Esc", Key::Esc},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Q", Key::Q},
    {"C", Key::C},
    {"O", Key::O},
    {"R", Key::R},
    {"LCtrl", Key::LeftCtrl},
    {"RCtrl", Key::RightCtrl},
    {"LShift", Key::LeftShift},
    {"RShift", Key::RightShift},
    {"F1", Key::F1},
    {"F2", Key::F1 + 1},
    {"F3", Key::F1 + 2},
    {"F4", Key::F1 + 3},
    {"F5", Key::F1 + 4},
    {"F6", Key::F1 + 5},
    {"F7", Key::F1 + 6},
    {"F8", Key::F1 + 7},
    {"F9", Key::F1 + 8},
    {"F10", Key::F1 + 9},
    {"F12", Key::F12},
    {"1", Key::Digit1},
    {"2", Key::Digit1 + 1},
    {"3", Key::Digit1 + 2},
    {"4", Key::Digit1 + 3},
    {"5", Key::Digit1 + 4},
    {"6", Key::Digit1 + 5},
    {"7", Key::Digit1 + 6},
    {"8", Key::Digit1 + 7},
};

// No range check here; an empty text or a sign makes from_chars fail, and trailing text fails rest
// == end.
bool ParseCount(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

class TLineParser {
public:
    TLineParser(const std::string& source, int lineNumber, const std::string& line)
        : Where(source + ":" + std::to_string(lineNumber) + ": "), Words(Split(line)) {}

    // Words from operator>> are never empty, so Words[0][0] exists. Only a '#' at the start of the
    // first word marks a comment, so "10 quit # end" has four words and fails ExpectWords(2).
    bool IsEmpty() const { return Words.empty() || Words[0][0] == '#'; }

    // Each verb requires an exact word count, so extra words are an error too. A line with a frame
    // but no verb reaches the final branch as unknown command "".
    TScriptCommand Parse() const {
        TScriptCommand command;
        if (!ParseCount(Words[0], command.Frame)) {
            Fail("frame number expected, got \"" + Words[0] + "\"");
        }
        const std::string verb = Words.size() > 1 ? Words[1] : "";
        if (verb == "press") {
            ExpectWords(3, "FRAME press KEY");
            command.Action = TScriptAction::Press;
            command.ScanCode = KeyAt(2);
        } else if (verb == "hold") {
            ExpectWords(4, "FRAME hold KEY FRAMES");
            command.Action = TScriptAction::Hold;
            command.ScanCode = KeyAt(2);
            // A zero count is refused so that a hold always covers at least its start frame.
            if (!ParseCount(Words[3], command.Frames) || command.Frames == 0) {
                Fail("hold needs a positive frame count, got \"" + Words[3] + "\"");
            }
        } else if (verb == "shot") {
            ExpectWords(3, "FRAME shot FILE.png");
            command.Action = TScriptAction::Shot;
            command.File = Words[2];
        } else if (verb == "quit") {
            ExpectWords(2, "FRAME quit");
            command.Action = TScriptAction::Quit;
        } else {
            Fail("unknown command \"" + verb + "\" (press, hold, shot or quit)");
        }
        return command;
    }

private:
    static std::vector<std::string> Split(const std::string& line) {
        std::istringstream words(line);
        std::vector<std::string> result;
        for (std::string word; words >> word;) {
            result.push_back(word);
        }
        return result;
    }

    // Marked [[noreturn]] so that Parse's branches need no return after a failure.
    [[noreturn]] void Fail(const std::string& what) const { throw EScriptError(Where + what); }

    void ExpectWords(std::size_t count, const char* form) const {
        if (Words.size() != count) {
            Fail(std::string("expected \"") + form + "\"");
        }
    }

    // ScanCodeOfKeyName returns 0 for any name not in KeyNames, and that 0 is turned into the
    // error here.
    int KeyAt(std::size_t index) const {
        const int code = ScanCodeOfKeyName(Words[index]);
        if (code == 0) {
            Fail("unknown key \"" + Words[index] + "\"");
        }
        return code;
    }

    std::string Where;
    std::vector<std::string> Words;
};

} // namespace

int ScanCodeOfKeyName(const std::string& name) {
    for (const auto& [keyName, code] : KeyNames) {
        if (name == keyName) {
            return code;
        }
    }
    return 0;
}

std::vector<TScriptCommand> ParseInputScript(std::istream& in, const std::string& source) {
    std::vector<TScriptCommand> commands;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // The counter advances on blank and comment lines too, so error positions match the file's
        // own line numbers.
        const TLineParser parser(source, ++lineNumber, line);
        if (!parser.IsEmpty()) {
            commands.push_back(parser.Parse());
        }
    }
    return commands;
}

// The path doubles as the source prefix in every parse error.
std::vector<TScriptCommand> LoadInputScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw EScriptError("cannot open input script " + path);
    }
    return ParseInputScript(in, path);
}

TInputScript::TInputScript(std::vector<TScriptCommand> commands) : Commands(std::move(commands)) {}

// The table starts all zero each call, and 0x80 marks a key as down. A hold at Frame 100 with
// Frames 3 is down on frames 100, 101 and 102. frame - c.Frame is evaluated only once c.Frame <=
// frame, so the unsigned subtraction never wraps.
TKeyTable TInputScript::KeysAt(std::uint32_t frame) const {
    TKeyTable keys{};
    for (const TScriptCommand& c : Commands) {
        const bool press = c.Action == TScriptAction::Press && c.Frame == frame;
        const bool hold =
            c.Action == TScriptAction::Hold && c.Frame <= frame && frame - c.Frame < c.Frames;
        if (press || hold) {
            keys[c.ScanCode] = 0x80;
        }
    }
    return keys;
}

// Several shots on the same frame are returned in file order.
std::vector<std::string> TInputScript::ShotsAt(std::uint32_t frame) const {
    std::vector<std::string> files;
    for (const TScriptCommand& c : Commands) {
        if (c.Action == TScriptAction::Shot && c.Frame == frame) {
            files.push_back(c.File);
        }
    }
    return files;
}

// One quit command on the frame is enough; the remaining commands are not looked at.
bool TInputScript::QuitsAt(std::uint32_t frame) const {
    for (const TScriptCommand& c : Commands) {
        if (c.Action == TScriptAction::Quit && c.Frame == frame) {
            return true;
        }
    }
    return false;
}

} // namespace kestrany
