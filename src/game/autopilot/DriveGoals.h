// Where the autopilot drives: a goal source names the next ground point each frame, and what
// to do there. A point of its own (--goto: drive there and stop), or a mission's targets in the
// order its target mode asks for, with a detour to a petrol station when the tank runs low and
// to a service when the damage grows (the nearest of each by straight distance).
//
// Until the target engine runs the missions, the mission source keeps its own list of the
// mission's targets from the table and counts one as reached when the car stands in its 3 x 3
// square, as the target engine does; it then reads the live targets through TTargetView.
//
// Ownership: sources own their lists only.
#pragma once

#include "game/MissionTargets.h"

#include <optional>
#include <vector>

namespace kestrany {

class TCar;

enum class TGoalKind {
    Point,         // drive there and stop
    Target,        // a mission target: drive into its square
    PetrolStation, // stand in the area (then Enter and the station's menu)
    Service,
};

struct TDriveGoal {
    TGoalKind Kind = TGoalKind::Point;
    float X = 0, Y = 0;
    float Reach = 1.0f; // arrived when this close (each axis)
    bool operator==(const TDriveGoal&) const = default;
};

class TGoalSource {
public:
    virtual ~TGoalSource() = default;
    virtual std::optional<TDriveGoal> Next(const TCar& car) = 0; // nothing: stand still
};

// --goto X,Y.
class TPointGoal : public TGoalSource {
public:
    TPointGoal(float x, float y) : Goal{TGoalKind::Point, x, y, 0.75f} {}
    std::optional<TDriveGoal> Next(const TCar&) override { return Goal; }

private:
    TDriveGoal Goal;
};

// A target still to reach, as the target engine lists them (in the order added).
struct TTargetPoint {
    float X = 0, Y = 0;
};

// The target the mode asks for next: mode 1 the last of the list (the route runs backwards),
// mode 2 the nearest, modes 0 and 3 (the rules decide) the first. Nothing for an empty list.
std::optional<TTargetPoint> NextTarget(const std::vector<TTargetPoint>& targets, int mode, float x,
                                       float y);

// Below this much fuel the car goes to a petrol station; above this much damage to a service.
inline constexpr float LowFuel = 20;
inline constexpr float HighDamage = 60;

// The station goal the car's tank or damage asks for, if any: the nearest area's centre.
std::optional<TDriveGoal> StationGoal(float fuel, float damage, float x, float y);

// A mission's targets from the table, reached by standing in their squares.
class TMissionTableGoals : public TGoalSource {
public:
    explicit TMissionTableGoals(int mission);
    std::optional<TDriveGoal> Next(const TCar& car) override;

    const std::vector<TTargetPoint>& Targets() const { return Left; }
    int Reached() const { return ReachedCount; }

private:
    int Mode = 1;
    std::vector<TTargetPoint> Left; // in the order added
    int ReachedCount = 0;
};

} // namespace kestrany
