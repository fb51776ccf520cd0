#include "game/autopilot/Autopilot.h"

#include "engine/GameHelpers.h"
#include "world/Car.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrany {

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2;
constexpr float SpeedBand = 0.05f;      // below the wanted speed by this much: accelerate
constexpr float OverSpeed = 0.15f;      // above it by this much: brake
constexpr float BrakeFloor = 0.25f;     // slower than this a brake key would start reversing
constexpr float ProgressStep = 0.5f;    // route length that counts as progress
constexpr float MovingSpeed = 0.3f;     // a wanted speed above this means the car should move
constexpr int NearbyPoints = 12;        // route points searched for the car's place on it
constexpr int ReplanAfterNoRoute = 100; // frames before trying an unreachable goal again
constexpr float BrakeMargin = 0.5f;     // share of the brakes' deceleration planned with
constexpr float BrakeScale = 6.6f;      // as the brakes act on the car (the handling notes)

// Speed to take a bend at, by how far the road turns from the car's heading there.
struct TBendSpeed {
    float UpToDegrees;
    float Speed;
};
constexpr std::array<TBendSpeed, 4> BendSpeeds{{
    {35, 2.2f},
    {60, 1.6f},
    {100, 1.1f},
    {180, 0.8f},
}};
constexpr float StraightDegrees = 15; // a turn below this is no bend

// Heading (degrees, the vehicle's convention) of the way from (x0, y0) to (x1, y1).
float HeadingOfWay(float x0, float y0, float x1, float y1) {
    return RadToHeading(std::atan2(x1 - x0, y0 - y1) + HalfPi);
}

float Distance(TGroundPoint a, TGroundPoint b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

// Distance from p to the segment a-b.
float SegmentDistance(TGroundPoint p, TGroundPoint a, TGroundPoint b) {
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    const float lengthSquared = dx * dx + dy * dy;
    const float t =
        lengthSquared > 0
            ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lengthSquared, 0.f, 1.f)
            : 0.f;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// The car's speed along its nose (negative while it rolls backwards).
float ForwardSpeed(const TCar& car) {
    TVector velocity;
    car.GetVelocity(velocity);
    float nx = 0, ny = 0, nz = 0, ox = 0, oy = 0, oz = 0;
    car.LocalToWorld(-1, 0, 0, nx, ny, nz);
    car.LocalToWorld(0, 0, 0, ox, oy, oz);
    return velocity.x * (nx - ox) + velocity.y * (ny - oy);
}

// How hard the car's brakes stop it, units/s per second.
float Deceleration(const TCar& car) {
    const TCarConfig& c = car.Config;
    return 2 * (c.FrontBrake + c.RearBrake) / (BrakeScale * c.Mass * c.WheelRadius);
}

const char* StateName(TAutopilot::TState state) {
    constexpr std::array<const char*, 5> Names{"idle", "driving", "backing out", "arrived",
                                               "no route"};
    return Names[std::size_t(state)];
}

} // namespace

TAutopilot::TAutopilot(TDriveGrid grid, std::unique_ptr<TGoalSource> goals, TObstacleTest obstacles)
    : Grid(std::move(grid)), Goals(std::move(goals)), Obstacles(std::move(obstacles)) {}

void TAutopilot::Control(TCar& car) {
    ++Frame;
    if (Now == TState::BackingOut) {
        BackOut(car);
        return;
    }
    const std::optional<TDriveGoal> goal = Goals->Next(car);
    if (!goal) {
        Current.reset();
        Now = TState::Idle;
        StandStill(car);
        return;
    }
    if (!Current || !(*goal == *Current)) {
        Current = goal;
        Plan(car);
    }
    FollowGoal(car);
}

// At the goal, or at the end of a route that had to stop short of it (a goal on a wall).
bool TAutopilot::AtGoal(const TCar& car) const {
    const auto near = [&](float x, float y) {
        return std::fabs(car.X - x) < Current->Reach && std::fabs(car.Y - y) < Current->Reach;
    };
    const bool shortOfGoal = !Path.empty() && (int(Path.back().X) != int(Current->X) ||
                                               int(Path.back().Y) != int(Current->Y));
    return near(Current->X, Current->Y) || (shortOfGoal && near(Path.back().X, Path.back().Y));
}

void TAutopilot::FollowGoal(TCar& car) {
    if (AtGoal(car)) {
        Now = TState::Arrived;
        StandStill(car);
        return;
    }
    if (Now == TState::NoRoute) {
        if (Frame - LastProgress < ReplanAfterNoRoute) {
            StandStill(car);
            return;
        }
        Plan(car);
    }
    if (Now == TState::Arrived || DistanceFromRoute(car) > StrayDistance) {
        Plan(car); // pushed off the goal, or strayed from the route
    }
    if (Now == TState::NoRoute) {
        StandStill(car);
        return;
    }
    AdvanceAlongRoute(car);
    const float speed = car.GetSpeed();
    const TGroundPoint aim = PointAhead(Lookahead + LookaheadPerSpeed * speed);
    SteerTowards(car, aim, false);
    const float wanted = WantedSpeed(car);
    const bool blocked = RoadAheadBlocked(car);
    HoldSpeed(car, wanted, blocked);
    if (blocked) {
        if (BlockedSince < 0) {
            BlockedSince = Frame;
        }
        if (Frame - BlockedSince > BlockedFrames) {
            BlockedSince = -1;
            StartBackingOut(car);
        }
        LastProgress = Frame; // waiting behind a car is not being stuck
        return;
    }
    BlockedSince = -1;
    WatchProgress(car, wanted);
}

void TAutopilot::Plan(const TCar& car) {
    ++PlanCount;
    Path = PlanRoute(Grid, {car.X, car.Y}, {Current->X, Current->Y});
    Along = 0;
    LastProgress = Frame;
    BestRemaining = RouteLength(Path);
    Now = Path.empty() ? TState::NoRoute : TState::Driving;
}

void TAutopilot::AdvanceAlongRoute(const TCar& car) {
    const TGroundPoint here{car.X, car.Y};
    const std::size_t last = std::min(Path.size(), Along + NearbyPoints);
    std::size_t best = Along;
    for (std::size_t i = Along; i < last; ++i) {
        if (Distance(here, Path[i]) < Distance(here, Path[best])) {
            best = i;
        }
    }
    Along = best;
}

TGroundPoint TAutopilot::PointAhead(float distance) const {
    for (std::size_t i = Along; i + 1 < Path.size(); ++i) {
        const float segment = Distance(Path[i], Path[i + 1]);
        if (segment >= distance) {
            const float t = distance / segment;
            return {Path[i].X + t * (Path[i + 1].X - Path[i].X),
                    Path[i].Y + t * (Path[i + 1].Y - Path[i].Y)};
        }
        distance -= segment;
    }
    return Path.back();
}

float TAutopilot::DistanceFromRoute(const TCar& car) const {
    if (Path.size() < 2) {
        return Path.empty() ? 0 : Distance({car.X, car.Y}, Path.front());
    }
    float nearest = Distance({car.X, car.Y}, Path[Along]);
    const std::size_t last = std::min(Path.size() - 1, Along + NearbyPoints);
    for (std::size_t i = Along; i < last; ++i) {
        nearest = std::min(nearest, SegmentDistance({car.X, car.Y}, Path[i], Path[i + 1]));
    }
    return nearest;
}

float TAutopilot::RemainingLength() const {
    return RouteLength(std::span(Path).subspan(Along));
}

// The slowest of: each bend ahead's speed, raised by what the brakes can shed before it.
float TAutopilot::SpeedForBends(const TCar& car) const {
    const float deceleration = BrakeMargin * Deceleration(car);
    float allowed = car.Config.MaxSpeed;
    float along = 0;
    for (std::size_t i = Along; i + 3 < Path.size() && along < BendSight; ++i) {
        const float way = HeadingOfWay(Path[i].X, Path[i].Y, Path[i + 3].X, Path[i + 3].Y);
        const float turn = std::fabs(AngleDiff(car.Heading, way));
        for (const TBendSpeed& bend : BendSpeeds) {
            if (turn >= StraightDegrees && turn <= bend.UpToDegrees) {
                allowed = std::min(allowed,
                                   std::sqrt(bend.Speed * bend.Speed + 2 * deceleration * along));
                break;
            }
        }
        along += Distance(Path[i], Path[i + 1]);
    }
    return allowed;
}

float TAutopilot::WantedSpeed(const TCar& car) const {
    const TGroundPoint end = Path.back();
    const float remaining = std::hypot(end.X - car.X, end.Y - car.Y);
    const float toGoal = std::min(std::max(RemainingLength(), remaining) / ApproachTime,
                                  std::sqrt(2 * BrakeMargin * Deceleration(car) * remaining));
    return std::min({car.SpeedLimit(), SpeedForBends(car), toGoal});
}

bool TAutopilot::RoadAheadBlocked(const TCar& car) const {
    if (!Obstacles) {
        return false;
    }
    const float length = car.ChassisSize.x;
    const float speed = std::max(ForwardSpeed(car), 0.f);
    const float stopping = speed * speed / (2 * BrakeMargin * Deceleration(car)) / length;
    std::array<float, 4> probes{ProbeLengths[0], ProbeLengths[1], ProbeLengths[2],
                                ProbeLengths[2] + stopping};
    for (const float lengths : probes) {
        float x = 0, y = 0, z = 0;
        car.LocalToWorld(car.Config.HeadLamps[0].X - lengths * length, 0, 0, x, y, z);
        if (Obstacles(x, y)) {
            return true;
        }
    }
    return false;
}

// The traffic rule's wheel angle towards the point, held by pressing and releasing the keys;
// backing out turns the wheel the other way, so the nose still swings towards the point.
void TAutopilot::SteerTowards(TCar& car, TGroundPoint point, bool reversing) const {
    const float diff = AngleDiff(car.Heading, HeadingOfWay(car.X, car.Y, point.X, point.Y));
    const float limit = car.Config.SteerLimit;
    float wanted = std::clamp(diff * SteerPerDegree, -limit, limit);
    if (reversing) {
        wanted = -wanted;
    }
    const float angle = car.GetSteerAngle();
    if (wanted > angle + SteerBand || wanted >= limit - SteerBand) {
        car.SteerRight();
    } else if (wanted < angle - SteerBand || wanted <= -limit + SteerBand) {
        car.SteerLeft();
    }
}

// Accelerate below the wanted speed, brake well above it; a brake key at a crawl would start
// the car reversing, so below that it lets the engine hold it back.
void TAutopilot::HoldSpeed(TCar& car, float wanted, bool blocked) const {
    const float speed = ForwardSpeed(car);
    if (blocked) {
        if (speed > BrakeFloor) {
            car.Brake();
        }
        return;
    }
    if (speed < wanted - SpeedBand) {
        car.Accelerate();
    } else if (speed > wanted + OverSpeed && speed > BrakeFloor) {
        car.Brake();
    }
}

void TAutopilot::StandStill(TCar& car) const {
    if (ForwardSpeed(car) > BrakeFloor) {
        car.Brake();
    }
}

void TAutopilot::BackOut(TCar& car) {
    const bool clear = Frame >= BackOutUntil - BackOutFrames + MinBackOutFrames &&
                       std::hypot(car.X - BackOutFrom.X, car.Y - BackOutFrom.Y) > BackOutDistance;
    if (Frame >= BackOutUntil || clear) {
        Now = TState::Driving;
        if (Current) {
            Plan(car);
        }
        return;
    }
    if (Current) {
        SteerTowards(car, PointAhead(Lookahead), true);
    }
    car.Brake(); // stops the car, then drives it backwards
}

void TAutopilot::WatchProgress(const TCar& car, float wanted) {
    const float remaining = RemainingLength() + Distance({car.X, car.Y}, Path[Along]);
    if (remaining < BestRemaining - ProgressStep) {
        BestRemaining = remaining;
        LastProgress = Frame;
    } else if (wanted < MovingSpeed) {
        LastProgress = Frame;
    }
    // A car that moves may be turning round; one that stands is stuck sooner.
    const bool standing = car.GetSpeed() < MovingSpeed;
    if (Frame - LastProgress > (standing ? StuckFrames : CirclingFrames)) {
        StartBackingOut(car);
    }
}

void TAutopilot::StartBackingOut(const TCar& car) {
    BackOutUntil = Frame + BackOutFrames;
    BackOutFrom = {car.X, car.Y};
    Now = TState::BackingOut;
    ++BackOutCount;
}

std::string TAutopilot::Describe() const {
    std::string text = std::string("autopilot ") + StateName(Now);
    if (Current) {
        text +=
            " towards " + std::to_string(int(Current->X)) + "," + std::to_string(int(Current->Y));
    }
    return text + ", " + std::to_string(Plans()) + " plans, " + std::to_string(BackOuts()) +
           " back-outs";
}

} // namespace kestrany
