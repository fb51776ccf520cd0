#include "launcher/ProfileFile.h"

#include "launcher/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kestrany {

bool TProfileTable::Add(const TProfileRecord& record) {
    if (IsFull())
        return false;
    Held.push_back(record);
    return true;
}

int TProfileTable::Find(const std::string& nick) const {
    for (int i = 0; i < Count(); ++i)
        if (Held[i].Nick == nick)
            return i;
    return -1;
}

std::string ProfileFilePath() {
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
    const bool faceBad = record.Face < 0 || record.Face >= PlayerFaceCount;
    const bool missionBad = record.Mission >= MissionCount;
    if (faceBad)
        record.Face = 0;
    if (missionBad)
        record.Mission = MissionCount - 1;
    return faceBad || missionBad;
}

void AddProblem(std::string& problems, const std::string& problem) {
    problems += (problems.empty() ? "" : " ") + problem;
}

} // namespace

TProfileReadResult ReadProfileFile(const std::string& path) {
    TProfileReadResult result;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (std::filesystem::exists(path))
            result.Problem = "The profile file " + path + " cannot be read.";
        return result;
    }
    TProfileBytes bytes{};
    int dropped = 0;
    int repaired = 0;
    while (file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        TProfileRecord record = TProfileRecord::Decode(bytes);
        repaired += RepairRecord(record) ? 1 : 0;
        if (!result.Table.Add(record))
            ++dropped;
    }
    const std::string named = "The profile file " + path;
    if (file.gcount() > 0)
        AddProblem(result.Problem, named + " ends in a partial record of " +
                                       std::to_string(file.gcount()) + " bytes; it was left out.");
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
    WriteFileAtomically(path, content.data(), content.size());
}

int TakeProfile(TProfileTable& table, const std::string& nick) {
    int index = table.Find(nick);
    if (index < 0) {
        if (!table.Add(TProfileRecord::New(table.Count(), nick)))
            throw std::runtime_error("No room for another player: " + std::to_string(MaxProfiles) +
                                     " profiles are the most the game keeps.");
        index = table.Count() - 1;
    }
    for (int i = 0; i < table.Count(); ++i)
        table.At(i).Selected = i == index;
    return index;
}

void SaveProgress(const std::string& path, TProfileTable& table, int index,
                  const TPlayerData& player) {
    player.CopyProgressTo(table.At(index));
    WriteProfileFile(path, table);
}

} // namespace kestrany
