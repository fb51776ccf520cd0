// The missions: their set-up is data (MissionSetup.h, MissionTargets.h) applied by StartMission;
// what happens while one is played is one rule function per mission, run as the last step of
// the game-logic step. A mission without a rule function plays by the common steps alone.
//
// Ownership: rules own nothing; they act through the host they are handed.
#pragma once

#include "game/MissionSetup.h"

namespace kestrany {

class TMissionHost;

inline constexpr int FirstMission = 1;
inline constexpr int LastMission = 28;
inline constexpr int DirectorRaceMission = 26; // the director's car races the player to the goal

// A mission's rules for one game-logic step.
using TMissionRule = void (*)(TMissionHost& host);

// The set-up row a drive into mission `mission` starts from: its own, or the first mission's
// for the numbers without a row (0, and 29 and 30 from the mission-select keys).
TMissionSetup StartingSetupOf(int mission);

// The rule function of `mission`, or nullptr when it has none.
TMissionRule MissionRuleOf(int mission);

// Step 7 of the game-logic step: the current mission's rules, if it has any.
void RunMissionRules(int mission, TMissionHost& host);

// Steps 4 to 7 of the game-logic step, with the player's car at hand: the targets reached and
// their margin arrows, the mission clock's tick, an empty car's cargo damage cleared, and the
// mission's rules. The targets come before the clock, so a time bonus counts in the same step;
// the rules come last and see what this step reached.
void StepMission(int mission, TMissionHost& host);

// The set-up of mission `mission` after the car was chosen: the common part (delivered, the
// player's reset, the mission cars of an earlier start removed, the usual traffic, no weather),
// then the mission's own row in order: traffic, hour, targets, HUD symbols, clock and cargo, the
// car at its start, fuel, weather and music. A number outside 1..28 gets the common part only.
void SetUpMission(int mission, TMissionHost& host);

// Mission 26's director car: whether it stands in the goal while the goal is still there, and
// the race it has won (the goal is taken, the player's mission fails).
bool DirectorAtGoal(TMissionHost& host, float x, float y);
void DirectorWins(TMissionHost& host);

// Mission 14: a fleeing pedestrian was knocked down; with the passenger on board that ends it.
void FleeingPedestrianKnockedDown(int mission, TMissionHost& host);

} // namespace kestrany
