#include "game/missions/MissionRules.h"

#include <array>

namespace kestrany {

namespace {

struct TMissionRuleRow {
    int Mission;
    TMissionRule Rule;
};

// One row per mission that has rules of its own, added as the missions are built.
constexpr std::array<TMissionRuleRow, 0> MissionRuleTable{};

} // namespace

TMissionSetup StartingSetupOf(int mission) {
    return MissionSetupOf(mission).value_or(*MissionSetupOf(FirstMission));
}

TMissionRule MissionRuleOf(int mission) {
    for (const TMissionRuleRow& row : MissionRuleTable) {
        if (row.Mission == mission) {
            return row.Rule;
        }
    }
    return nullptr;
}

void RunMissionRules(int mission, TGameEngine& game) {
    if (const TMissionRule rule = MissionRuleOf(mission)) {
        rule(game);
    }
}

} // namespace kestrany
