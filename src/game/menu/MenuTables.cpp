/*
 * Reads a player's profile and a mission number against the mission and character tables. A
 * mission number out of range falls back to FirstMission, and a face index out of range falls back
 * to character row 0.
 */
#include "game/menu/MenuTables.h"

#include "game/GameTables.h"
#include "game/PlayerData.h"
#include "game/texts/TextTables.h"

#include <bit>

namespace kestrany {

int BriefedMission(const TPlayerData& player) {
    // Both 0 and anything above LastMission become FirstMission.
    return player.Mission >= FirstMission && player.Mission <= LastMission ? player.Mission
                                                                           : FirstMission;
}

int ListedMission(const TPlayerData& player) {
    // Unlike BriefedMission, this keeps mission 0.
    return player.Mission <= LastMission ? player.Mission : FirstMission;
}

int AllowedCarCount(int mission) {
    // Only the low CarCount bits of the mask are counted.
    return std::popcount(MissionOf(mission).Cars & ((1u << CarCount) - 1));
}

std::string_view PlayerFaceBitmap(const TPlayerData& player) {
    const bool known = player.Face >= 0 && player.Face < CharacterCount;
    return CharacterTable[std::size_t(known ? player.Face : 0)].Face;
}

std::string_view GiverFaceBitmap(int mission) {
    return CharacterTable.at(std::size_t(FirstGiverRow + MissionOf(mission).Giver)).Face;
}

} // namespace kestrany
