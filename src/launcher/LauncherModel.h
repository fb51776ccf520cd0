// TLauncherModel: what the launcher window does with the player profiles, kept apart from the
// window so it runs without a display. It holds the profile table read from the profile file and
// the selected profile, and carries the window's rules: the nick rule, the face bounds that
// enable "<" and ">", the refusal of a 33rd profile and of a start without a player, the slots
// renumbered on removal, and when the file is rewritten (after an Add with the new profile in
// it, before and after a game, when the window closes).
//
// Ownership: the model owns the table. A game is played through a TGameRun that the program
// entry supplies, so the launcher does not need to know how a game is set up and run.
#pragma once

#include "game/PlayerData.h"
#include "launcher/ProfileFile.h"

#include <functional>
#include <optional>
#include <string>

namespace kestrany {

// Stores the player's progress in the profile file while the game still runs (at every mission
// accomplished), so a crash or a power cut never costs a finished mission. A file that cannot be
// written is reported and left as it was; the end of the game tries again.
using TProgressStore = std::function<void(const TPlayerData& progress)>;

// Plays one game for the profile, to its end, storing progress on the way through `store`, and
// gives back the player's state as it ended.
using TGameRun =
    std::function<TPlayerData(const TProfileRecord& profile, const TProgressStore& store)>;

enum class TAddResult {
    Added,       // appended, selected and written to the file
    InvalidNick, // the nick rule refused it; nothing changed
    TableFull,   // MaxProfiles are held; nothing changed
};

class TLauncherModel {
public:
    explicit TLauncherModel(std::string profilePath); // reads the file (missing: no profiles)

    // ---- the table -------------------------------------------------------------------------
    // What reading dropped (and where the damaged file is kept), or why the file cannot be
    // saved where it is, or "".
    const std::string& ReadProblem() const { return Problem; }
    int Count() const { return Table.Count(); }
    const TProfileRecord& Profile(int index) const; // throws std::out_of_range outside
    std::string NickText(int index) const;          // the nick as UTF-8, for the widgets

    // ---- selection ---------------------------------------------------------------------------
    int Selected() const { return SelectedIndex; } // -1 when none
    int RestoredSelection() const;                 // the profile chosen last time, or -1
    void Select(int index);                        // -1 clears; the selected flags follow

    // ---- profile actions --------------------------------------------------------------------
    bool CanAdd() const { return !Table.IsFull(); }
    // An added profile stays in the table even when writing the file then raises
    // EFileWriteError; the next save writes it.
    TAddResult Add(const std::string& nickUtf8);
    bool CanRemove() const { return SelectedIndex >= 0; }
    void RemoveSelected(); // later profiles move down a slot; the file follows at the next save
    bool Rename(int index, const std::string& nickUtf8); // false: invalid nick, nothing changes

    // ---- face of the selected profile ------------------------------------------------------
    int Face() const; // -1 without a selection
    bool CanFacePrevious() const;
    bool CanFaceNext() const;
    void FacePrevious(); // the Can... rules keep the face within the launcher's faces
    void FaceNext();

    // ---- game and file ----------------------------------------------------------------------
    bool CanStart() const { return SelectedIndex >= 0; }
    // Plays the selected profile (throws std::logic_error without one), copies mission and
    // scores back and rewrites the file; so does every progress stored during the game. An
    // exception from `run` passes through and leaves the file as the last save wrote it.
    void Play(const TGameRun& run);
    void Save() const; // rewrites the file; EFileWriteError leaves the old one untouched

    // The nick as stored (CP1250) when it keeps the nick rule: 1 to NickMaxValidLength
    // characters, each one the code page has and none a control character.
    static std::optional<std::string> ValidNick(const std::string& nickUtf8);

private:
    void RenumberSlots();
    void AddSaveLocationProblem();

    std::string Path;
    TProfileTable Table;
    std::string Problem;
    bool MaySave = true; // false: the file could not be read, so it must not be replaced
    int SelectedIndex = -1;
};

} // namespace kestrany
