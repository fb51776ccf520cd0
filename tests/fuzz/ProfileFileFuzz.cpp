// Any bytes through the profile file reader: it never fails, keeps at most MaxProfiles whole
// records, brings every face and mission into range, says why it dropped anything, and what it
// keeps survives being written and read back.
#include "launcher/ProfileFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool InRange(const kestrany::TProfileRecord& record) {
    using namespace kestrany;
    return record.Face >= 0 && record.Face < PlayerFaceCount && record.Mission < MissionCount &&
           record.Nick.size() <= static_cast<std::size_t>(NickMaxLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    const std::vector<std::uint8_t> bytes(data, data + size);
    const TProfileReadResult read = ParseProfileBytes(bytes, "fuzz/profiles.dat");
    const std::size_t whole = size / ProfileRecordSize;
    const std::size_t expected = whole < MaxProfiles ? whole : MaxProfiles;
    if (static_cast<std::size_t>(read.Table.Count()) != expected)
        std::abort();
    const bool dropped = size % ProfileRecordSize != 0 || whole > MaxProfiles;
    if (dropped && read.Problem.empty())
        std::abort();
    for (const TProfileRecord& record : read.Table.Records()) {
        if (!InRange(record) || TProfileRecord::Decode(record.Encode()) != record)
            std::abort();
    }
    return 0;
}
