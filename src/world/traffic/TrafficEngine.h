// TTrafficEngine: keeps the city round the player alive with a few traffic cars and pedestrians,
// cheaply. Only the quad area that holds the player is served; cars and pedestrians are placed
// in it where the camera cannot see them, on the 36 lane loops (cars, every 16 curve parameter
// units) and on the walk cells (pedestrians), and whoever has left the area out of view is
// placed again. That refresh runs when the player crosses into another area and otherwise
// every 401 updates. The engine also runs the mission cars (mafia, director) on their curves.
//
// Once per frame, before the vehicle pass, the game calls Update with the player's ground
// position: it frees what left in the last frame, steps the pedestrians, then refreshes when
// due. Cars drive in the engine's vehicle pass; cars and pedestrians are drawn by the engine's
// vehicle and mesh passes.
//
// Ownership: the engine owns its copy of the cell map, its curves, its traffic cars, mission
// cars, pedestrians and the stains and labels they leave; it lists them with the host and takes
// them off again before freeing them, always outside the host's passes.
#pragma once

#include "world/BezierCurve.h"
#include "world/CellMap.h"
#include "world/RouteTracing.h"
#include "world/traffic/AICar.h"
#include "world/traffic/HumanMesh.h"
#include "world/traffic/TrafficArea.h"

#include <memory>
#include <span>
#include <vector>

namespace kestrany {

class TTrafficHost;
class TSprite3D;

struct TLocation {
    int I = 0, J = 0; // cell-map indices
};

struct TCurveData {
    const TBezierCurve* Curve = nullptr;
    float X = 0, Y = 0; // the curve's point at T
    float T = 0;
};

class TTrafficEngine : public TOccupancy {
public:
    static constexpr int RefreshAfter = 400; // a refresh runs once the counter exceeds this
    static constexpr int SpawnSpacing = 16;  // curve parameter units between spawn points
    static constexpr int FlyOverCurve = 23;  // the lane loop the fly-over camera follows
    static constexpr int StartCars = 3;
    // No car is placed within this distance of another car's centre: two lane loops traced
    // from different start cells of one block give the same places, and a car approaching a
    // spawn point would run into the new one.
    static constexpr float SpawnClearance = 2.0f;

    // Loads city/boss.cur and city/director.cur (EInOutError when missing).
    explicit TTrafficEngine(TTrafficHost& host);
    ~TTrafficEngine() override; // takes everything it listed off the host's lists, frees it
    TTrafficEngine(const TTrafficEngine&) = delete;
    TTrafficEngine& operator=(const TTrafficEngine&) = delete;

    // Copies the map, collects the walk cells and traces one lane loop from each start cell
    // (ERouteError when a start cell has no mark); fetches the pedestrian models.
    void Init(const TCellMap& map, std::span<const TMapCell> loopStarts = LaneLoopStartCells);

    void Update(float x, float y); // the player's (or the fly-over camera's) ground position
    bool IsOccupied(float x, float y) const override; // player's car or a traffic car there

    void SetHumanCount(int count); // lowering frees the pedestrians of the dropped slots
    void SetCarCount(int count);   // lowering frees the cars of the dropped slots at once
    void AddDirectorCar();         // at the start of the director's curve
    void AddBossCar(int t);        // on the boss curve at parameter t
    void RemoveMissionCars();      // boss and director cars, at once (outside the vehicle pass)

    // ---- read access --------------------------------------------------------------------
    TTrafficHost& Host() const { return Game; }
    const TCellMap& CellMap() const { return Map; }
    const THumanModels& HumanModels() const { return Figures; }
    const TBezierCurve& LaneLoop(std::size_t n) const { return *Curves.at(n); }
    std::size_t LaneLoopCount() const { return Curves.size(); }
    const TBezierCurve& BossCurve() const { return *BossPath; }
    const TBezierCurve& DirectorCurve() const { return *DirectorPath; }
    int HumanCount() const { return int(Humans.size()); }
    int CarCount() const { return int(Cars.size()); }
    THumanMesh* Human(std::size_t slot) const { return Humans.at(slot).get(); } // nullptr: empty
    TAICar* Car(std::size_t slot) const { return Cars.at(slot).get(); }         // nullptr: empty
    const std::vector<std::unique_ptr<TAICar>>& MissionCars() const { return MissionCarList; }
    const TArea& Area() const { return CurrentArea; }
    int RefreshCounter() const { return Counter; }
    const std::vector<TLocation>& WalkCells() const { return AllWalkCells; }
    const std::vector<TLocation>& FreeWalkCells() const { return FreeWalk; }
    const std::vector<TCurveData>& SpawnPoints() const { return Spawns; }

    // A stain or label of an accident: listed with the billboards, freed once it has faded.
    void AddEffect(std::unique_ptr<TSprite3D> effect);

private:
    void Refresh();
    void CollectFreeWalkCells();
    void PlacePedestrians();
    bool NeedsPlacing(const THumanMesh& human) const;
    void CollectSpawnPoints();
    void PlaceCars();
    bool KeepsCar(const TAICar& car) const;
    bool NearACar(float x, float y) const; // within SpawnClearance of a car's centre
    void RemoveCar(std::unique_ptr<TAICar>& car);
    void StepPedestrians();
    void ReleaseLeavers();
    bool InView(float x, float y) const;

    TTrafficHost& Game;
    TCellMap Map;
    std::vector<std::unique_ptr<TBezierCurve>> Curves;
    std::unique_ptr<TBezierCurve> BossPath;
    std::unique_ptr<TBezierCurve> DirectorPath;
    THumanModels Figures;
    std::vector<TLocation> AllWalkCells;
    std::vector<TLocation> FreeWalk;
    std::vector<TCurveData> Spawns;
    std::vector<std::unique_ptr<THumanMesh>> Humans;
    std::vector<std::unique_ptr<THumanMesh>> RetiredHumans; // off the lists, freed next update
    std::vector<std::unique_ptr<TAICar>> Cars;
    std::vector<std::unique_ptr<TAICar>> MissionCarList;
    std::vector<std::unique_ptr<TSprite3D>> Effects;
    TArea CurrentArea;
    TArea LastArea; // all zero at first, so the first update refreshes
    int Counter = 0;
};

} // namespace kestrany
