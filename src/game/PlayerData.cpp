/*
 * Encodes and decodes the 52-byte profile record, using fixed offsets and little-endian 32-bit
 * fields, and keeps one game's player state. TPlayerData copies progress fields from a record when
 * it is built, and CopyProgressTo writes mission and scores back. Reset and Tick drive the mission
 * clock and the tick count. SelectCar ties the load's capacity to the car table.
 */
#include "game/PlayerData.h"

#include <algorithm>
#include <numeric>

namespace kestrany {

namespace {

constexpr int SelectedOffset = 0;
constexpr int SlotOffset = 4;
constexpr int FaceOffset = 8;
constexpr int NickOffset = 12;
constexpr int MissionOffset = 33;
constexpr int BankedScoreOffset = 36;
constexpr int ScoreOffset = 40;
constexpr int Reserved1Offset = 44;
constexpr int Reserved2Offset = 48;

// Writes the value's bits low byte first; e.g. 258 becomes 02 01 00 00 and -1 becomes FF FF FF FF.
// at() throws std::out_of_range if offset + 3 passes the end.
void PutInt32(TProfileBytes& bytes, int offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Reassembles the bytes low first; the cast back to int32 restores negative values, so FF FF FF FF
// reads as -1.
std::int32_t GetInt32(const TProfileBytes& bytes, int offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t{bytes.at(offset + i)} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

} // namespace

TProfileRecord TProfileRecord::New(std::int32_t slot, const std::string& nick) {
    TProfileRecord record;
    record.Slot = slot;
    // substr counts bytes, not characters, so a longer nick keeps its first 20 bytes.
    record.Nick = nick.substr(0, NickMaxLength);
    return record;
}

TProfileBytes TProfileRecord::Encode() const {
    TProfileBytes bytes{};
    bytes.at(SelectedOffset) = Selected ? 1 : 0;
    PutInt32(bytes, SlotOffset, Slot);
    PutInt32(bytes, FaceOffset, Face);
    // Clamped again because Nick is a public field and may be longer than 20 bytes when encoded.
    const auto length = std::min<std::size_t>(Nick.size(), NickMaxLength);
    bytes.at(NickOffset) = static_cast<std::uint8_t>(length);
    std::copy_n(Nick.begin(), length, bytes.begin() + NickOffset + 1);
    bytes.at(MissionOffset) = Mission;
    PutInt32(bytes, BankedScoreOffset, BankedScore);
    PutInt32(bytes, ScoreOffset, Score);
    PutInt32(bytes, Reserved1Offset, Reserved1);
    PutInt32(bytes, Reserved2Offset, Reserved2);
    return bytes;
}

TProfileRecord TProfileRecord::Decode(const TProfileBytes& bytes) {
    TProfileRecord record;
    record.Selected = bytes.at(SelectedOffset) != 0;
    record.Slot = GetInt32(bytes, SlotOffset);
    record.Face = GetInt32(bytes, FaceOffset);
    // Clamping the length byte keeps the copy inside 13..32, so it never reaches the mission byte
    // at 33 (13 + 20 = 33).
    const int length = std::min<int>(bytes.at(NickOffset), NickMaxLength);
    const auto nickStart = bytes.begin() + NickOffset + 1;
    record.Nick.assign(nickStart, nickStart + length);
    record.Mission = bytes.at(MissionOffset);
    record.BankedScore = GetInt32(bytes, BankedScoreOffset);
    record.Score = GetInt32(bytes, ScoreOffset);
    record.Reserved1 = GetInt32(bytes, Reserved1Offset);
    record.Reserved2 = GetInt32(bytes, Reserved2Offset);
    return record;
}

std::int32_t TPlayerLoad::Total() const {
    return std::accumulate(Counters.begin(), Counters.end(), std::int32_t{0});
}

void TPlayerLoad::Clear() {
    Counters.fill(0);
}

TPlayerData::TPlayerData(const TProfileRecord& record)
    : Record(record), Mission(record.Mission), Score(record.Score), BankedScore(record.BankedScore),
      Face(record.Face), Nick(record.Nick) {}

void TPlayerData::Reset() {
    Load.Clear();
    MissionTime = 0;
    Ticks = 0;
    ChaseDistance = 0;
    ResultMessage = BetterLuckNextTime;
}

void TPlayerData::Tick() {
    // The guard keeps a clock of 0 at 0; max stops the last step below zero, e.g. 0.005 - 0.01
    // gives 0.
    if (MissionTime > 0)
        MissionTime = std::max(0.0f, MissionTime - 0.01f);
    ++Ticks;
}

void TPlayerData::SelectCar(int car) {
    // at() throws for an unknown car before Car is written, so Car and the capacity never
    // disagree.
    Load.Capacity = CarTable.at(car).Capacity;
    Car = static_cast<std::uint8_t>(car);
}

void TPlayerData::CopyProgressTo(TProfileRecord& record) const {
    record.Mission = Mission;
    record.BankedScore = BankedScore;
    record.Score = Score;
}

} // namespace kestrany
