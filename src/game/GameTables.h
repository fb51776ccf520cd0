// The game's constant tables: the characters a player can be (and the three mission givers) and
// the eight player cars. They are compiled-in data, read-only at run time and indexed by the small
// numbers other modules store (the player's face index, the player's car index). The texts of
// the game (missions, menus, messages, stories) are tables of their own in game/texts.
//
// Texts are UTF-8 here; whoever draws them turns them into the fonts' CP1250 bytes. Every table
// is a std::array, so an index outside it raises std::out_of_range through at().
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/texts/LanguageString.h"

namespace kestrany {

// Which story a character lives through.
enum TCharacterKind : std::int32_t {
    ckIntellectual = 0, // the jobless intellectual
    ckYoungWoman = 1,
    ckLittleGirl = 2,
    ckAlien = 3,
};
inline constexpr int CharacterKindCount = 4;

struct TCharacterInfoRec {
    TCharacterKind Kind;
    std::string_view Face; // bitmap resource name; file bitmaps/<Face>.bmp
};

struct TCarInfoRec {
    std::string_view Name;       // the same in both languages
    TLanguageString Description; // one sentence for the car choice
    std::int32_t Speed;          // rating 0..100, carried for the record
    std::int32_t Acceleration;   // rating 0..100, carried for the record
    std::int32_t Capacity;       // cargo units; copied into the player's load by SelectCar
};

inline constexpr int PlayerFaceCount = 19; // rows 0..18 are faces a player may take
inline constexpr int CharacterCount = 22;  // rows 19..21: secretary, foreman, director
inline constexpr int FirstGiverRow = 19;   // mission giver g is row FirstGiverRow + g
inline constexpr int CarCount = 8;
inline constexpr int MissionCount = 29; // missions 0..28; 28 is the free drive after the end

extern const std::array<TCharacterInfoRec, CharacterCount> CharacterTable;
extern const std::array<TCarInfoRec, CarCount> CarTable;

// What a player reads when a mission ends without a better message of its own.
inline constexpr TLanguageString BetterLuckNextTime{
    {"Better luck next time", "Snad to příště vyjde!"}};

} // namespace kestrany
