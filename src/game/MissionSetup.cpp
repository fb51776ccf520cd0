/*
 * Looks up a mission's row by its 1-based number; nothing outside the table.
 */
#include "game/MissionSetup.h"

namespace kestrany {

std::optional<TMissionSetup> MissionSetupOf(int mission) {
    if (mission < 1 || mission > static_cast<int>(MissionSetupTable.size()))
        return std::nullopt;
    return MissionSetupTable[static_cast<size_t>(mission - 1)];
}

} // namespace kestrany
