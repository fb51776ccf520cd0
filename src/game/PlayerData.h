// A player's profile as the profile file stores it (TProfileRecord, 52 bytes on disk), and the
// player's state during a game built from it (TPlayerData with its cargo, TPlayerLoad).
//
// Ownership: the launcher's profile table owns the records; the game driver owns one
// TPlayerData, which owns its TPlayerLoad and keeps a copy of the record it was made from.
// At the end of a game CopyProgressTo hands mission and scores back into the table's record.
#pragma once

#include "game/GameTables.h"

#include <array>
#include <cstdint>
#include <string>

namespace kestrany {

inline constexpr int ProfileRecordSize = 52;
inline constexpr int NickMaxLength = 20;      // bytes a record can hold
inline constexpr int NickMaxValidLength = 19; // what the launcher accepts for a new nick

using TProfileBytes = std::array<std::uint8_t, ProfileRecordSize>;

// One profile. On disk, little-endian:
//   0 selected (byte) | 1..3 filler | 4 slot | 8 face | 12 nick length (0..20) | 13..32 nick
//   33 mission (byte) | 34..35 filler | 36 banked score | 40 score | 44, 48 reserved
struct TProfileRecord {
    bool Selected = false;        // the profile chosen last in the launcher
    std::int32_t Slot = 0;        // index in the table (kept current when earlier ones go)
    std::int32_t Face = 0;        // 0-based index into the launcher's face list
    std::string Nick;             // CP1250 bytes, at most NickMaxLength
    std::uint8_t Mission = 1;     // the mission played next, 0..28
    std::int32_t BankedScore = 0; // score at the end of the last accomplished mission
    std::int32_t Score = 0;       // running score
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;

    // A fresh profile in table slot `slot`: face 0, mission 1, scores 0. The nick is cut to
    // NickMaxLength bytes.
    static TProfileRecord New(std::int32_t slot, const std::string& nick);

    TProfileBytes Encode() const;                             // filler bytes are written as 0
    static TProfileRecord Decode(const TProfileBytes& bytes); // a length byte > 20 reads as 20

    bool operator==(const TProfileRecord&) const = default;
};

// The cargo on board: twelve counters (their meaning belongs to the mission rules) and the
// capacity of the car being driven.
class TPlayerLoad {
public:
    static constexpr int KindCount = 12;

    std::array<std::int32_t, KindCount> Counters{}; // at() throws outside 0..11
    std::int32_t Capacity = 0;

    std::int32_t Total() const; // sum of the counters; 0 is an empty car
    void Clear();               // counters to 0, the capacity stays
};

class TPlayerData {
public:
    explicit TPlayerData(const TProfileRecord& record);

    void Reset(); // a mission (re)starts: empty load, clocks 0, failure text
    void Tick();  // one simulation tick: clock -0.01 s (not below 0), ticks +1
    void AddScore(std::int32_t n) { Score += n; } // n may be negative
    void SelectCar(int car); // car := index; load capacity := that car's capacity
    void AddTime(float seconds) { MissionTime += seconds; }

    // Hand-back at the end of a game: mission, banked score and score into `record`.
    void CopyProgressTo(TProfileRecord& record) const;

    TProfileRecord Record; // the copy of the record the game started from
    std::uint8_t Mission;  // advanced by the game flow when a mission is accomplished
    std::int32_t Score;
    std::int32_t BankedScore;    // set to Score when a mission is accomplished
    std::int32_t Face;           // row of the character table, 0..21
    std::string Nick;            // CP1250 bytes
    std::uint8_t Car = 0;        // row of the car table
    float MissionTime = 0;       // seconds left on the mission clock
    TPlayerLoad Load;            // cargo on board
    std::int32_t HudSymbols = 0; // bit i: HUD symbol i shown (set by the mission set-up)
    TLanguageString ResultMessage = BetterLuckNextTime; // shown when the mission ends
    std::int32_t Ticks = 0;                             // simulation ticks since the last Reset
    float ChaseDistance = 0; // chase mission: summed capped distances of pursuers
};

} // namespace kestrany
