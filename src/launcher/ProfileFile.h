// The profile file and the table of profiles held from it.
//
// The file is a plain run of 52-byte profile records (no header, no count), kept at
// $XDG_DATA_HOME/kestrany/profiles.dat (default ~/.local/share/kestrany/). It is read until end
// of file and rewritten whole, atomically, so a crash during a save never loses profiles.
//
// Ownership: TProfileTable owns its records (at most MaxProfiles). Reading reports what it could
// not keep instead of failing: a missing file is simply no profiles.
#pragma once

#include "game/PlayerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrany {

inline constexpr int MaxProfiles = 32;

class TProfileTable {
public:
    const std::vector<TProfileRecord>& Records() const { return Held; }
    TProfileRecord& At(int index) { return Held.at(index); }
    int Count() const { return static_cast<int>(Held.size()); }
    bool IsFull() const { return Count() >= MaxProfiles; }

    // Appends a record; a full table refuses it (returns false) and stays as it was.
    bool Add(const TProfileRecord& record);

    // The index of the profile with exactly this nick (CP1250 bytes), or -1.
    int Find(const std::string& nick) const;

private:
    std::vector<TProfileRecord> Held;
};

struct TProfileReadResult {
    TProfileTable Table;
    std::string Problem;     // empty, or what was dropped and why (for the player to read)
    std::string DamagedCopy; // where the file as it was is kept when records were lost, or empty
    bool MaySave = true;     // false when a save would replace a file that could not be read
};

// $XDG_DATA_HOME/kestrany/profiles.dat, or ~/.local/share/kestrany/profiles.dat.
std::string ProfileFilePath();

// Reads whole records until end of file. A trailing partial record and records beyond the
// 32nd are dropped and described in Problem; a file that cannot be opened gives no profiles
// (and a Problem unless it simply does not exist). Whatever is dropped or repaired would be
// gone at the next save, so the file as it was is first copied beside it
// (profiles.dat.damaged-<date>-<time>) and Problem says where.
TProfileReadResult ReadProfileFile(const std::string& path);

// The same from the file's bytes; `sourceName` names them in Problem.
TProfileReadResult ParseProfileBytes(const std::vector<std::uint8_t>& bytes,
                                     const std::string& sourceName);

// Rewrites the file with the held records in table order. Raises EFileWriteError (the old
// file is then untouched) when the new content cannot be stored.
void WriteProfileFile(const std::string& path, const TProfileTable& table);

// A game started for a named player: the index of the profile with that nick, or of a new one
// appended for it (slot = its index). That profile becomes the only selected one, as choosing
// it in the launcher would make it. Raises std::runtime_error when the table is full and the
// nick is not in it; the table is then unchanged.
int TakeProfile(TProfileTable& table, const std::string& nick);

// The end of a game: the player's mission and scores go back into record `index`, and the
// whole table is written to `path` (EFileWriteError when that fails).
void SaveProgress(const std::string& path, TProfileTable& table, int index,
                  const TPlayerData& player);

// The same during a game: a file that cannot be written is reported (Report) instead of raised,
// and the old file stays as it was.
void StoreProgress(const std::string& path, TProfileTable& table, int index,
                   const TPlayerData& player);

} // namespace kestrany
