// The autopilot in the running game: its drive grid from the loaded town (the cell map and the
// buildings' collision boxes), its obstacle test from the scene's other vehicles, and the goal
// sources the command line asks for (--goto X,Y, else the mission's targets).
//
// Ownership: the returned autopilot becomes the car's controller, owned by the game driver; its
// obstacle test looks at the driver's city scene, which outlives the controller.
#pragma once

#include "game/autopilot/Autopilot.h"

#include <memory>
#include <optional>

namespace kestrany {

class TGameEngine;

// Needs the town loaded (the driver past its start-up load).
std::unique_ptr<TAutopilot> MakeGameAutopilot(TGameEngine& game,
                                              std::unique_ptr<TGoalSource> goals);

// The goal source of a run: a point of its own, else the targets of the game's mission.
std::unique_ptr<TGoalSource> MakeRunGoals(const TGameEngine& game,
                                          std::optional<TGroundPoint> point);

} // namespace kestrany
