/*
 * Runs the traffic around the player every frame. Update frees whatever cleared its Active flag,
 * steps the pedestrians, and calls Refresh when the player's quad area changes or the counter runs
 * out. Refresh rebuilds the area's free walk cells and spawn points, then fills empty or stray
 * pedestrian and car slots from them. Spawn points are sampled along the traced lane loops and
 * thinned after each car is placed, so no two cars start within SpawnClearance. Each car, mesh and
 * billboard is handed to the host when created and taken off its list before its unique_ptr frees
 * it. The engine also serves as the occupancy test of every car it creates.
 */
#include "world/traffic/TrafficEngine.h"

#include "engine/Camera.h"
#include "engine/DataPath.h"
#include "engine/Random.h"
#include "engine/Sprite3D.h"
#include "world/CarHost.h"
#include "world/traffic/AICarModels.h"
#include "world/traffic/MissionCars.h"
#include "world/traffic/TrafficHost.h"

#include <algorithm>
#include <cmath>

namespace kestrany {

namespace {

// This uses the current floating-point rounding mode. In the default mode a half goes to the even
// integer, so 40.5 gives 40 and 41.5 gives 42.
int RoundHalfEven(float value) {
    return int(std::nearbyint(value));
}

// Takes the cars that left off the host's vehicle list and frees them.
template <class Car>
void ReleaseInactive(std::vector<std::unique_ptr<Car>>& cars, TTrafficHost& host) {
    // The car is taken off the host's vehicle list before erase_if destroys its unique_ptr, so the
    // host never holds a freed car.
    std::erase_if(cars, [&](const std::unique_ptr<Car>& car) {
        if (car->Active) {
            return false;
        }
        host.RemoveVehicle(*car);
        return true;
    });
}

} // namespace

TTrafficEngine::TTrafficEngine(TTrafficHost& host)
    : Game(host), BossPath(LoadCurve(DataFile("city/boss.cur"))),
      DirectorPath(LoadCurve(DataFile("city/director.cur"))), Cars(StartCars) {}

TTrafficEngine::~TTrafficEngine() {
    // RemoveCar skips empty slots, so a count raised but not yet filled does no harm here.
    for (auto& car : Cars) {
        RemoveCar(car);
    }
    for (auto& car : MissionCarList) {
        Game.RemoveVehicle(*car);
    }
    // Only live slots are on the mesh list. RetiredHumans were delisted when retired, and their
    // vector frees them without a host call.
    for (auto& human : Humans) {
        if (human) {
            Game.RemoveMesh(*human);
        }
    }
    for (auto& effect : Effects) {
        Game.Cars().RemoveBillboard(*effect);
    }
}

void TTrafficEngine::Init(const TCellMap& map, std::span<const TMapCell> loopStarts) {
    for (auto& car : Cars) { // they drive on the curves about to be replaced
        RemoveCar(car);
    }
    Map = map;
    AllWalkCells.clear();
    for (int i = 0; i < TCellMap::Size; ++i) {
        for (int j = 0; j < TCellMap::Size; ++j) {
            // The walk cells are collected once per Init. Each refresh only filters this list by
            // area and view.
            if ((Map.At(i, j) & CellBits::Walk) != 0) {
                AllWalkCells.push_back({i, j});
            }
        }
    }
    Curves.clear();
    for (const TMapCell& start : loopStarts) {
        Curves.push_back(TraceRoute(float(start.A), float(start.B), Map));
    }
    Figures = THumanModels::FromResources();
}

void TTrafficEngine::Update(float x, float y) {
    ReleaseLeavers();
    StepPedestrians();
    // The position is truncated to a cell, so 37.9 becomes cell 37. The area check runs after the
    // pedestrians have stepped.
    CurrentArea = QuadArea(int(x), int(y));
    if (!(CurrentArea == LastArea) || Counter > RefreshAfter) {
        Refresh();
    }
    LastArea = CurrentArea;
    // Refresh resets Counter to 0 and this increment makes it 1. With RefreshAfter at 400, the
    // next timed refresh comes 401 updates later.
    ++Counter;
}

// Whatever left in the last frame: mission cars that cleared their Active flag, pedestrians of
// dropped slots, faded stains and labels. None of them is in a pass of the host now.
void TTrafficEngine::ReleaseLeavers() {
    ReleaseInactive(MissionCarList, Game);
    // Clearing frees the pedestrians that SetHumanCount retired in the last frame; they are
    // already off the mesh list.
    RetiredHumans.clear();
    std::erase_if(Effects, [&](const std::unique_ptr<TSprite3D>& effect) {
        if (effect->Active) {
            return false;
        }
        Game.Cars().RemoveBillboard(*effect);
        return true;
    });
}

void TTrafficEngine::StepPedestrians() {
    for (std::size_t k = 0; k < Humans.size(); ++k) {
        // Empty slots stay null until the next refresh fills them.
        if (THumanMesh* human = Humans[k].get()) {
            human->Move();
            human->AnimateFrame();
        }
    }
}

bool TTrafficEngine::InView(float x, float y) const {
    // Tests the ground point at height zero against the camera.
    return Game.Cars().Camera().PointInView(MakeVector(x, y, 0));
}

void TTrafficEngine::Refresh() {
    Counter = 0;
    CollectFreeWalkCells();
    // Skipping placement on an empty list keeps Random from being asked for an index into nothing.
    // The same guard holds for Spawns below.
    if (!FreeWalk.empty()) {
        PlacePedestrians();
    }
    CollectSpawnPoints();
    if (!Spawns.empty()) {
        PlaceCars();
    }
}

void TTrafficEngine::CollectFreeWalkCells() {
    FreeWalk.clear();
    for (const TLocation& cell : AllWalkCells) {
        // Map rows run opposite to ground y, so row J lies at y = 511 - J; row 0 is at y 511.
        const float x = float(cell.I), y = float(511 - cell.J); // the cell's corner
        if (CurrentArea.Contains(x, y) && !InView(x, y)) {
            FreeWalk.push_back(cell);
        }
    }
}

// A pedestrian that was never placed or was knocked down is always placed again: one standing
// at the origin would otherwise stay there whenever the player is in the corner area.
bool TTrafficEngine::NeedsPlacing(const THumanMesh& human) const {
    if (human.WalkState == TWalkState::Unplaced || human.WalkState == TWalkState::KnockedDown) {
        return true;
    }
    return !CurrentArea.Contains(human.X(), human.Y()) && !human.InView();
}

void TTrafficEngine::PlacePedestrians() {
    for (auto& human : Humans) {
        if (!human) {
            // Slots are filled lazily: a new or grown slot gets its mesh here and is listed with
            // the host once.
            human = std::make_unique<THumanMesh>(*this);
            Game.AddMesh(*human);
        }
        if (NeedsPlacing(*human)) {
            // Random(n) is used as an index into FreeWalk. The two further Random() values are
            // added to the cell's indices, with y flipped as in CollectFreeWalkCells.
            const TLocation& cell = FreeWalk[std::size_t(Random(int(FreeWalk.size())))];
            const float u1 = Random(), u2 = Random();
            human->PlaceAt(float(cell.I) + u1, 511 - (float(cell.J) + u2));
        }
    }
}

void TTrafficEngine::CollectSpawnPoints() {
    Spawns.clear();
    for (const auto& curve : Curves) {
        // Samples every SpawnSpacing units from 0 up to the rounded end. A TMax of 40.5 rounds to
        // 40, so last is 2 and t takes 0, 16 and 32.
        const int last = RoundHalfEven(curve->TMax()) / SpawnSpacing;
        for (int k = 0; k <= last; ++k) {
            const float t = float(SpawnSpacing * k);
            TCurveData point{curve.get(), 0, 0, t};
            curve->GetPoint(t, point.X, point.Y);
            // A point must be in the current area, out of view, off every car's body and clear of
            // every car's centre. Mission cars take no part in either car test.
            if (CurrentArea.Contains(point.X, point.Y) && !InView(point.X, point.Y) &&
                !IsOccupied(point.X, point.Y) && !NearACar(point.X, point.Y)) {
                Spawns.push_back(point);
            }
        }
    }
}

bool TTrafficEngine::KeepsCar(const TAICar& car) const {
    return CurrentArea.Contains(car.X, car.Y) || car.IsVisible(Game.Cars().Camera());
}

void TTrafficEngine::RemoveCar(std::unique_ptr<TAICar>& car) {
    if (car) {
        Game.RemoveVehicle(*car);
        car.reset();
    }
}

void TTrafficEngine::PlaceCars() {
    for (auto& car : Cars) {
        // A car still in the area or still seen by its own camera test keeps its slot. Only an
        // empty slot or a stray out of sight is replaced.
        if (car && KeepsCar(*car)) {
            continue;
        }
        const std::size_t j = std::size_t(Random(int(Spawns.size())));
        RemoveCar(car);
        car = MakeTrafficCar(Random(TrafficModelCount), Game.Cars(), *this);
        // Traffic cars pass true here, where mission cars pass false.
        car->PlaceOnCurve(*Spawns[j].Curve, true, Spawns[j].T, Game.Hour());
        Game.AddVehicle(*car);
        Spawns.erase(Spawns.begin() + std::ptrdiff_t(j));
        // The new car is now in Cars, so this drops the neighbours of the chosen point within
        // SpawnClearance. Once no points are left, the remaining slots wait for the next refresh.
        std::erase_if(Spawns, [&](const TCurveData& point) { return NearACar(point.X, point.Y); });
        if (Spawns.empty()) {
            return;
        }
    }
}

bool TTrafficEngine::NearACar(float x, float y) const {
    // Compares centre distances. A car at (10, 10) blocks a point at (11, 11), which is 1.41 away,
    // but not one at (12, 10), which is exactly 2 away.
    auto near = [&](const TCar& car) { return std::hypot(car.X - x, car.Y - y) < SpawnClearance; };
    if (const TCar* player = Game.PlayerCar(); player && near(*player)) {
        return true;
    }
    return std::any_of(Cars.begin(), Cars.end(),
                       [&](const auto& car) { return car && near(*car); });
}

bool TTrafficEngine::IsOccupied(float x, float y) const {
    // Checks body shapes rather than centres, testing the player's car first.
    if (const TCar* player = Game.PlayerCar(); player && player->ContainsPoint(x, y)) {
        return true;
    }
    for (const auto& car : Cars) {
        if (car && car->ContainsPoint(x, y)) {
            return true;
        }
    }
    return false;
}

void TTrafficEngine::SetHumanCount(int count) {
    // A negative count is treated as zero.
    const std::size_t n = std::size_t(std::max(count, 0));
    for (std::size_t k = n; k < Humans.size(); ++k) {
        if (Humans[k]) {
            Game.RemoveMesh(*Humans[k]);
            // Dropped pedestrians are delisted and flagged inactive now, but freed only at the
            // next Update. Growing the count adds null slots that the next refresh fills.
            Humans[k]->Active = Humans[k]->Shadow->Active = false;
            RetiredHumans.push_back(std::move(Humans[k]));
        }
    }
    Humans.resize(n);
}

void TTrafficEngine::SetCarCount(int count) {
    const std::size_t n = std::size_t(std::max(count, 0));
    for (std::size_t k = n; k < Cars.size(); ++k) {
        // Unlike pedestrians, dropped cars are delisted and freed at once. New slots stay empty
        // until PlaceCars runs.
        RemoveCar(Cars[k]);
    }
    Cars.resize(n);
}

void TTrafficEngine::AddDirectorCar() {
    auto car = std::make_unique<TAIDirectorCar>(Game, *this);
    car->PlaceOnCurve(*DirectorPath, false, 0, Game.Hour());
    Game.AddVehicle(*car);
    MissionCarList.push_back(std::move(car));
}

void TTrafficEngine::AddBossCar(int t) {
    auto car = std::make_unique<TAIBossCar>(Game, *this);
    // t is the boss curve's parameter, so calls with different t spread the cars along the curve.
    car->PlaceOnCurve(*BossPath, false, float(t), Game.Hour());
    Game.AddVehicle(*car);
    MissionCarList.push_back(std::move(car));
}

void TTrafficEngine::RemoveMissionCars() {
    for (const auto& car : MissionCarList) {
        Game.RemoveVehicle(*car);
    }
    MissionCarList.clear();
}

void TTrafficEngine::AddEffect(std::unique_ptr<TSprite3D> effect) {
    // The billboard stays owned here until it clears its Active flag; ReleaseLeavers then delists
    // and frees it.
    Game.Cars().AddBillboard(*effect);
    Effects.push_back(std::move(effect));
}

} // namespace kestrany
