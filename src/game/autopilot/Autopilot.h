// TAutopilot: a driver for the player's car that plays like a player, through the same input
// flags the keys set (accelerate, brake/reverse, left, right): no teleporting, no edits of the
// car's state. It asks its goal source where to go, plans a route there over the town's drive
// grid, and follows it with the traffic cars' steering rule: it aims at a point ahead on the
// route, steers by the heading error towards it (0.02 of a radian per degree, up to the steering
// stop; the player's keys give only full lock, so it presses and releases them to hold the
// wheel angle the rule asks for), and chooses its speed by the approach time to what lies ahead:
// the next bend, sharper bends lower, and the goal. A probe one to two car lengths ahead (and
// further as the speed grows) stops it behind whatever stands on the road. When it has made no
// progress for a while it backs out with the wheel turned the other way and plans again; it plans
// again too when it has strayed from its route or the goal moved.
//
// Ownership: the game owns the autopilot (as the car's controller); the autopilot owns its drive
// grid, its goal source and its route. The obstacle test's captures must outlive it.
#pragma once

#include "game/autopilot/DriveGoals.h"
#include "world/CarController.h"
#include "world/RoutePlanner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrany {

class TCar;

// Does something stand on this ground point (another car, a pedestrian)? The car's own body is
// never asked about.
using TObstacleTest = std::function<bool(float x, float y)>;

class TAutopilot : public TCarController {
public:
    // The traffic cars' values of the steering rule.
    static constexpr float SteerPerDegree = 0.02f;   // wheel angle (radians) per degree of error
    static constexpr float SteerBand = 0.03f;        // wheel angle close enough to the wanted one
    static constexpr float ApproachTime = 1.25f;     // seconds to reach the point aimed at
    static constexpr float Lookahead = 1.6f;         // cells ahead aimed at, at a standstill ...
    static constexpr float LookaheadPerSpeed = 0.5f; // ... and this many more per unit of speed
    static constexpr float BendSight = 8.0f;         // cells ahead searched for bends
    static constexpr float ProbeLengths[3] = {0.2f, 0.6f, 1.0f}; // car lengths before the nose
    static constexpr float StrayDistance = 2.5f;   // further off the route: plan again
    static constexpr int StuckFrames = 120;        // frames without progress before backing out ...
    static constexpr int CirclingFrames = 400;     // ... while the car still moves
    static constexpr int BackOutFrames = 160;      // backing out lasts at most this long ...
    static constexpr int MinBackOutFrames = 40;    // ... at least this long ...
    static constexpr float BackOutDistance = 0.8f; // ... and ends once this far back
    static constexpr int BlockedFrames = 400; // waiting for an obstacle: then back out and replan

    enum class TState { Idle, Driving, BackingOut, Arrived, NoRoute };

    TAutopilot(TDriveGrid grid, std::unique_ptr<TGoalSource> goals, TObstacleTest obstacles = {});

    void Control(TCar& car) override; // this frame's pedals and steering

    // ---- what it is doing (tests, the run's report) ----------------------------------------
    TState State() const { return Now; }
    const std::vector<TGroundPoint>& Route() const { return Path; }
    const TDriveGrid& DriveGrid() const { return Grid; }
    const TDriveGoal* Goal() const { return Current ? &*Current : nullptr; }
    int Plans() const { return PlanCount; }       // routes planned so far
    int BackOuts() const { return BackOutCount; } // times it backed out
    std::string Describe() const;                 // a line for the run's log

private:
    void FollowGoal(TCar& car);
    bool AtGoal(const TCar& car) const;
    void Plan(const TCar& car);
    void AdvanceAlongRoute(const TCar& car);
    TGroundPoint PointAhead(float distance) const;
    float DistanceFromRoute(const TCar& car) const;
    float RemainingLength() const;
    float SpeedForBends(const TCar& car) const;
    float WantedSpeed(const TCar& car) const;
    bool RoadAheadBlocked(const TCar& car) const;
    void SteerTowards(TCar& car, TGroundPoint point, bool reversing) const;
    void HoldSpeed(TCar& car, float wanted, bool blocked) const;
    void StandStill(TCar& car) const;
    void BackOut(TCar& car);
    void StartBackingOut(const TCar& car);
    void WatchProgress(const TCar& car, float wanted);

    TDriveGrid Grid;
    std::unique_ptr<TGoalSource> Goals;
    TObstacleTest Obstacles;

    TState Now = TState::Idle;
    std::optional<TDriveGoal> Current;
    std::vector<TGroundPoint> Path;
    std::size_t Along = 0;   // the route point the car has got to
    int Frame = 0;           // Control calls so far
    int LastProgress = 0;    // frame of the last progress along the route
    float BestRemaining = 0; // shortest remaining length seen since the last plan
    int BlockedSince = -1;   // frame the probe first found the road blocked, -1 clear
    int BackOutUntil = 0;
    TGroundPoint BackOutFrom; // where backing out began
    int PlanCount = 0;
    int BackOutCount = 0;
};

} // namespace kestrany
