/*
 * Reads, repairs and rewrites the profile file and keeps the in-memory profile table.
 * ReadProfileFile refuses folders and unreadable files (MaySave false), treats a missing file as
 * no profiles, and hands the bytes to ParseProfileBytes, which decodes whole records, repairs
 * out-of-range fields and caps the table at MaxProfiles. Any problem reported there first makes it
 * keep a copy of the original bytes. WriteProfileFile encodes the table in order and writes it
 * through WriteFileAtomically. TakeProfile, SaveProgress and StoreProgress serve a game: find or
 * add the profile, then write its progress back.
 */
#include "launcher/ProfileFile.h"

#include "engine/Report.h"
#include "launcher/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kestrany {

// This refusal at MaxProfiles is what ParseProfileBytes counts as dropped records.
bool TProfileTable::Add(const TProfileRecord& record) {
    if (IsFull())
        return false;
    Held.push_back(record);
    return true;
}

// Compares the stored bytes as they are, so the nick must already be CP1250; with repeated nicks
// the first one wins.
int TProfileTable::Find(const std::string& nick) const {
    for (int i = 0; i < Count(); ++i)
        if (Held[i].Nick == nick)
            return i;
    return -1;
}

std::string ProfileFilePath() {
    // An empty XDG_DATA_HOME counts as unset; without HOME the path is built under the working
    // directory.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path root =
        dataHome && *dataHome ? std::filesystem::path(dataHome)
                              : std::filesystem::path(home ? home : ".") / ".local" / "share";
    return (root / "kestrany" / "profiles.dat").string();
}

namespace {

// A face the launcher does not offer or a mission past the last cannot come from the game;
// such a record is brought back into range instead of failing the game when it starts.
bool RepairRecord(TProfileRecord& record) {
    // For example, if MissionCount were 10, a stored mission of 12 would become 9 and a face of -1
    // would become 0.
    const bool faceBad = record.Face < 0 || record.Face >= PlayerFaceCount;
    const bool missionBad = record.Mission >= MissionCount;
    if (faceBad)
        record.Face = 0;
    if (missionBad)
        record.Mission = MissionCount - 1;
    // The result feeds the repaired count that ParseProfileBytes reports.
    return faceBad || missionBad;
}

void AddProblem(std::string& problems, const std::string& problem) {
    // Sentences are joined by one space, and the first one gets none.
    problems += (problems.empty() ? "" : " ") + problem;
}

// A name beside `path` that no file has yet: <path>.damaged-<date>-<time>[-n].
std::string DamagedCopyName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the reentrant POSIX form and fills the caller's struct.
    localtime_r(&now, &local);
    char stamp[32];
    // The 15-character stamp leaves ample room in 32 bytes.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::error_code ignored;
    std::string name = base;
    // An error from exists counts as absent and ends the loop. A second copy in the same second
    // gets -2, then -3.
    for (int n = 2; std::filesystem::exists(name, ignored); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Keeps the bytes of a damaged file beside it and says so in the result.
void KeepDamagedCopy(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     TProfileReadResult& result) {
    const std::string copy = DamagedCopyName(path);
    // Failing to keep the copy is only added to Problem, and reading still returns the parsed
    // table.
    try {
        WriteFileAtomically(copy, bytes.data(), bytes.size());
        result.DamagedCopy = copy;
        AddProblem(result.Problem, "The file as it was is kept as " + copy + ".");
    } catch (const EFileWriteError& error) {
        AddProblem(result.Problem,
                   "A copy of the file as it was could not be kept: " + std::string(error.what()));
    }
}

TProfileReadResult Unreadable(const std::string& path, const std::string& why) {
    TProfileReadResult result;
    result.Problem = "The profile file " + path + " " + why;
    // With MaySave false every Save is refused, so an empty table never overwrites a file that
    // could not be read.
    result.MaySave = false;
    return result;
}

} // namespace

TProfileReadResult ReadProfileFile(const std::string& path) {
    std::error_code error;
    // Checked before opening, so a folder gets its own message rather than a read error.
    if (std::filesystem::is_directory(path, error))
        return Unreadable(path, "is a folder, not a file: no players can be read from it or "
                                "saved to it. Move or rename that folder.");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // errno is taken at once, before the exists call can change it.
        const int why = errno;
        // Only a path that is really absent means no profiles. A file that exists but will not
        // open is unreadable and must not be replaced.
        if (!std::filesystem::exists(path, error))
            return {};
        return Unreadable(path, "cannot be read: " + PlainFileError(why) + ".");
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (file.bad())
        return Unreadable(path, "cannot be read: " + PlainFileError(EIO) + ".");
    TProfileReadResult result = ParseProfileBytes(bytes, path);
    // A partial, dropped or repaired record means the next save would change the file, so the
    // original bytes are kept first.
    if (!result.Problem.empty())
        KeepDamagedCopy(path, bytes, result);
    return result;
}

TProfileReadResult ParseProfileBytes(const std::vector<std::uint8_t>& bytes,
                                     const std::string& sourceName) {
    TProfileReadResult result;
    // Rounds down to whole records. For example, 120 bytes of 52-byte records give whole = 104
    // (two records) and a partial tail of 16.
    const std::size_t whole = bytes.size() / ProfileRecordSize * ProfileRecordSize;
    int dropped = 0;
    int repaired = 0;
    for (std::size_t at = 0; at < whole; at += ProfileRecordSize) {
        TProfileBytes record{};
        std::copy_n(bytes.begin() + at, record.size(), record.begin());
        TProfileRecord decoded = TProfileRecord::Decode(record);
        // Records beyond MaxProfiles are still decoded and repaired before the full table refuses
        // them, so they also count in repaired.
        repaired += RepairRecord(decoded) ? 1 : 0;
        if (!result.Table.Add(decoded))
            ++dropped;
    }
    const std::string named = "The profile file " + sourceName;
    if (const std::size_t partial = bytes.size() - whole; partial > 0)
        AddProblem(result.Problem, named + " ends in a partial record of " +
                                       std::to_string(partial) + " bytes; it was left out.");
    if (dropped > 0)
        AddProblem(result.Problem, named + " holds more than " + std::to_string(MaxProfiles) +
                                       " profiles; " + std::to_string(dropped) + " were left out.");
    if (repaired > 0)
        AddProblem(result.Problem, named + " has " + std::to_string(repaired) +
                                       " profile(s) with a face or mission out of range; they "
                                       "start from face 0 or the last mission.");
    return result;
}

void WriteProfileFile(const std::string& path, const TProfileTable& table) {
    std::vector<std::uint8_t> content;
    content.reserve(table.Records().size() * ProfileRecordSize);
    for (const TProfileRecord& record : table.Records()) {
        const TProfileBytes bytes = record.Encode();
        content.insert(content.end(), bytes.begin(), bytes.end());
    }
    // An empty table writes an empty file, which reads back as no profiles.
    WriteFileAtomically(path, content.data(), content.size());
}

int TakeProfile(TProfileTable& table, const std::string& nick) {
    int index = table.Find(nick);
    if (index < 0) {
        // The new profile's slot equals its index, as the launcher's renumbering keeps it.
        if (!table.Add(TProfileRecord::New(table.Count(), nick)))
            throw std::runtime_error("No room for another player: " + std::to_string(MaxProfiles) +
                                     " profiles are the most the game keeps.");
        index = table.Count() - 1;
    }
    // Clearing every other flag leaves exactly one selected, which the launcher's
    // RestoredSelection finds as the first flagged record.
    for (int i = 0; i < table.Count(); ++i)
        table.At(i).Selected = i == index;
    return index;
}

void SaveProgress(const std::string& path, TProfileTable& table, int index,
                  const TPlayerData& player) {
    // The table is updated before the write, so a failed write still leaves the progress in memory
    // for a later save.
    player.CopyProgressTo(table.At(index));
    WriteProfileFile(path, table);
}

void StoreProgress(const std::string& path, TProfileTable& table, int index,
                   const TPlayerData& player) {
    try {
        // Only EFileWriteError is absorbed; other exceptions still reach the game.
        SaveProgress(path, table, index, player);
    } catch (const EFileWriteError& error) {
        // Report goes to whatever handler is installed; while the launcher runs, that is a dialog.
        Report(error.what(), "Kestrany: the progress could not be saved");
    }
}

} // namespace kestrany
