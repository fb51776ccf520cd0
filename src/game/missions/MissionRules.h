// The missions: their set-up is data (MissionSetup.h, MissionTargets.h); what happens while one
// is played is one rule function per mission, run as the last step of the game-logic step. A
// mission without a rule function plays by the common steps alone.
//
// Ownership: rules own nothing; they act on the game driver they are handed.
#pragma once

#include "game/MissionSetup.h"

namespace kestrany {

class TGameEngine;

inline constexpr int FirstMission = 1;
inline constexpr int LastMission = 28;

// A mission's rules for one game-logic step.
using TMissionRule = void (*)(TGameEngine& game);

// The set-up row a drive into mission `mission` starts from: its own, or the first mission's
// for the numbers without a row (0, and 29 and 30 from the mission-select keys).
TMissionSetup StartingSetupOf(int mission);

// The rule function of `mission`, or nullptr when it has none.
TMissionRule MissionRuleOf(int mission);

// Step 7 of the game-logic step: the current mission's rules, if it has any.
void RunMissionRules(int mission, TGameEngine& game);

} // namespace kestrany
