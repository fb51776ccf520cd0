/*
 * Picks where the autopilot drives next: a station detour when fuel runs low or damage grows, else
 * a mission target chosen by the target mode. The mission source copies the table's targets into a
 * list, removes one when the car stands inside its square, then asks NextTarget which remaining
 * target comes next. StationGoal and NearestArea choose the area centre nearest in a straight
 * line.
 */
#include "game/autopilot/DriveGoals.h"

#include "game/MissionSetup.h"
#include "world/Car.h"
#include "world/StationAreas.h"

#include <cmath>
#include <limits>

namespace kestrany {

namespace {

constexpr float TargetReach = 1.5f; // the target square reaches 1.5 cells round its centre
// How close to a station area's centre, on each axis, the car must be to count as arrived.
constexpr float StationReach = 1.0f;

float Distance(float x0, float y0, float x1, float y1) {
    return std::hypot(x1 - x0, y1 - y0);
}

// Walks every area and keeps the one whose centre is strictly nearer, so equal distances keep the
// earlier area; e.g. centres 3 and 5 cells off give the first.
template <std::size_t N>
std::optional<TDriveGoal> NearestArea(const std::array<TAreaRect, N>& areas, TGoalKind kind,
                                      float x, float y) {
    std::optional<TDriveGoal> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const TAreaRect& area : areas) {
        const float cx = (area.X0 + area.X1) / 2, cy = (area.Y0 + area.Y1) / 2;
        const float distance = Distance(x, y, cx, cy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = TDriveGoal{kind, cx, cy, StationReach};
        }
    }
    return best;
}

} // namespace

std::optional<TTargetPoint> NextTarget(const std::vector<TTargetPoint>& targets, int mode, float x,
                                       float y) {
    if (targets.empty()) {
        return std::nullopt;
    }
    if (mode == 1) {
        return targets.back();
    }
    if (mode != 2) {
        return targets.front();
    }
    // Starts at the first target and replaces only on a strictly smaller distance, so ties keep
    // the earlier target.
    const TTargetPoint* nearest = &targets.front();
    for (const TTargetPoint& target : targets) {
        if (Distance(x, y, target.X, target.Y) < Distance(x, y, nearest->X, nearest->Y)) {
            nearest = &target;
        }
    }
    return *nearest;
}

// Fuel is checked first, so a car low on fuel and badly damaged goes to the petrol station; fuel
// exactly at LowFuel or damage exactly at HighDamage asks for nothing.
std::optional<TDriveGoal> StationGoal(float fuel, float damage, float x, float y) {
    if (fuel < LowFuel) {
        return NearestArea(PetrolStationAreas, TGoalKind::PetrolStation, x, y);
    }
    if (damage > HighDamage) {
        return NearestArea(ServiceStationAreas, TGoalKind::Service, x, y);
    }
    return std::nullopt;
}

// An unknown mission leaves Mode at 1, the last target first; targets keep table order.
TMissionTableGoals::TMissionTableGoals(int mission) {
    if (const auto setup = MissionSetupOf(mission)) {
        Mode = setup->TargetMode;
    }
    for (const TMissionTarget& target : TargetsOf(mission)) {
        Left.push_back({float(target.X), float(target.Y)});
    }
}

std::optional<TDriveGoal> TMissionTableGoals::Next(const TCar& car) {
    // A detour returns before the target check, so no target is counted during it.
    if (auto station = StationGoal(car.Fuel, car.Damage, car.X, car.Y)) {
        return station;
    }
    // The target engine's square test: closed bounds, 1.5 cells each way.
    for (auto it = Left.begin(); it != Left.end(); ++it) {
        // Only the target the mode would pick can be reached: any in mode 2, the last in mode 1,
        // else the first; e.g. mode 0 with the car in the second target's square counts nothing.
        const bool reachable = Mode == 2 || (Mode == 1 ? it == Left.end() - 1 : it == Left.begin());
        if (reachable && std::fabs(car.X - it->X) <= TargetReach &&
            std::fabs(car.Y - it->Y) <= TargetReach) {
            // Erasing invalidates the iterator, so the loop must stop here; at most one target is
            // reached per call.
            Left.erase(it);
            ++ReachedCount;
            break;
        }
    }
    const auto target = NextTarget(Left, Mode, car.X, car.Y);
    if (!target) {
        return std::nullopt;
    }
    // Reach 1.0 lies inside the 1.5 square, so a car counted as arrived also stands in the square.
    return TDriveGoal{TGoalKind::Target, target->X, target->Y, 1.0f};
}

} // namespace kestrany
