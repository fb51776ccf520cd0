// What the menu reads from the game's tables beyond the texts themselves (game/texts): which
// mission a player's profile stands for, how many cars a mission allows, and the faces of the
// portraits. A broken profile (a mission or face number outside the tables) shows the nearest
// sensible row instead of ending the game.
#pragma once

#include "game/missions/MissionRules.h"

#include <string_view>

namespace kestrany {

class TPlayerData;

// The mission a briefing shows for the player: a profile's mission 0 (the empty row of the
// mission table) or a number past the table counts as the first mission.
int BriefedMission(const TPlayerData& player);
// The mission the main menu names: the player's own, the first one for a number past the table.
int ListedMission(const TPlayerData& player);

int AllowedCarCount(int mission);

std::string_view PlayerFaceBitmap(const TPlayerData& player); // a broken face index: row 0
std::string_view GiverFaceBitmap(int mission);

} // namespace kestrany
