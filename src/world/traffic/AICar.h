// TAICar: a computer-driven car. It follows a TBezierCurve by aiming at a target point that
// jumps ahead along straight stretches and settles on the next bend, drives towards it at a
// speed that falls as the target comes closer, stops for whatever occupies the road one car
// length ahead, and backs out when it has made no progress for 400 frames. It drives through
// the same input flags as the player's car (accelerate, brake, left, right), once per frame in
// the engine's vehicle pass. Traffic cars are silent but for crashes and skids, take no damage
// and never run dry.
//
// Ownership: the car does not own its curve (the traffic engine keeps its curves for its whole
// life) nor the road it asks about; whoever makes the car owns it (the traffic engine).
#pragma once

#include "engine/Model.h"
#include "world/Car.h"

#include <cstdint>

namespace kestrany {

class TBezierCurve;

// What a traffic car asks about the road ahead: does a car stand on this ground point?
class TOccupancy {
public:
    virtual ~TOccupancy() = default;
    virtual bool IsOccupied(float x, float y) const = 0;
};

// What a traffic car is built from: its configuration copy and its two meshes.
struct TAICarParts {
    TModel Chassis, Wheel;
    TCarConfig Config;
};

// Whether a traffic car placed at `hour` drives with its lights on; between 18 and 21 o'clock
// one car in ten does, which takes one draw of the random generator.
bool TrafficLightsAt(int hour);

class TAICar : public TCar {
public:
    static constexpr int StuckFrames = 400;   // frames without progress before backing out
    static constexpr float StuckSpeed = 0.1f; // below this a car counts as standing
    static constexpr int BackOutPeriod = 150; // backing out ends at a multiple of this
    static constexpr float SteerPerDegree = 0.02f;
    static constexpr float ProbeBrakeSpeed = 0.5f; // blocked: brake only above this speed
    // Probe points, in chassis lengths ahead of the head lamps. One point a whole length out
    // loses a car that is already closer (a wheel quad is only about 0.6 lengths long), so the
    // follower would close up and bump it; the nearer points keep it in sight.
    static constexpr float ProbeLengths[] = {1.0f, 0.6f, 0.2f};
    // A heavy van needs several lengths to stop: one more point where braking now would stop it.
    static constexpr float BrakeDecelerationScale = 6.6f; // as the car's brakes act, measured
    static constexpr float SpeedSpread = 0.25f; // each car's top speed varies by this much
    static constexpr float HeadingProbe = 0.1f; // parameter step that gives a heading

    enum : std::uint8_t { Driving = 0, BackingOut = 1 };

    TAICar(TCarHost& host, const TOccupancy& road, const TAICarParts& parts);

    // ---- the path ------------------------------------------------------------------------
    void PlaceOnCurve(const TBezierCurve& curve, bool loop, float t, int hour); // once, at once
    float HeadingAt(float t) const; // degrees, the vehicle's heading convention
    bool ReachedTarget() const;     // within AIReach of the target on both axes
    void AdvanceTarget(float step); // to the next point where the road turns by AIMaxAngle

    // ---- per frame ------------------------------------------------------------------------
    void Update(float delta) override; // steer at the target, pedals, then the car's update
    void PostUpdate() override;        // target progress and the stuck rule, then the car's
    void Crash() override;             // crash sound only: traffic takes no damage

    // ---- the road ahead -------------------------------------------------------------------
    float StoppingDistance() const; // from the speed now, with the brakes of the config
    // A probe point `lengths` chassis lengths ahead of the head lamps.
    void ProbePoint(float lengths, float& x, float& y) const;
    bool RoadAheadBlocked() const; // a car on any probe point

    // ---- fields -------------------------------------------------------------------------
    const TOccupancy& Road;
    std::uint8_t DriveState = Driving;
    const TBezierCurve* Curve = nullptr;
    float CurveT = 0;               // parameter of the target point
    float TargetX = 0, TargetY = 0; // the target point
    float TargetHeading = 0;        // heading of the curve there, degrees
    float TargetDistance = 0;       // distance to the target when it was chosen
    int StepCount = 0;              // Update calls so far
    int LastProgress = 0;           // StepCount at the last target reached or backing out
    bool Loop = false;              // wrap to the curve's start after its end

private:
    float HeadingError() const; // heading minus the heading towards the target, +-180
    void SteerTowardsTarget(float diff);
    void Drive();
    void BackOut();
};

} // namespace kestrany
