/*
 * Copies one mission's targets out of the table in table order; none found gives an empty vector.
 */
#include "game/MissionTargets.h"

namespace kestrany {

std::vector<TMissionTarget> TargetsOf(int mission) {
    std::vector<TMissionTarget> targets;
    for (const TMissionTarget& target : MissionTargetTable)
        if (target.Mission == mission)
            targets.push_back(target);
    return targets;
}

} // namespace kestrany
