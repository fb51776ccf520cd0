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
    while (file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        if (!result.Table.Add(TProfileRecord::Decode(bytes)))
            ++dropped;
    }
    if (file.gcount() > 0)
        result.Problem = "The profile file " + path + " ends in a partial record of " +
                         std::to_string(file.gcount()) + " bytes; it was left out.";
    if (dropped > 0)
        result.Problem += (result.Problem.empty() ? "" : " ") + std::string("The profile file ") +
                          path + " holds more than " + std::to_string(MaxProfiles) + " profiles; " +
                          std::to_string(dropped) + " were left out.";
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
