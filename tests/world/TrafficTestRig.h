// The traffic's surroundings without a window: the car test host's physics world and sound
// channels, a vehicle list walked as the engine's vehicle pass walks it, a mesh list, a player
// car slot and the game's hooks, each recording what it was told. A camera that sees a chosen
// rectangle of the ground (nothing at first), stand-in meshes for every traffic car and
// pedestrian, and small cell maps with one clockwise lane loop round a block.
#pragma once

#include "VehicleTestRig.h"
#include "engine/DataPath.h"
#include "engine/List.h"
#include "engine/Mesh.h"
#include "world/Car.h"
#include "world/CellMap.h"
#include "world/RouteTracing.h"
#include "world/traffic/AICarModels.h"
#include "world/traffic/HumanMesh.h"
#include "world/traffic/TrafficArea.h"
#include "world/traffic/TrafficEngine.h"
#include "world/traffic/TrafficHost.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrany::test {

inline void RegisterMeshOnce(const std::string& name, const TModel& model) {
    try {
        Resources.GetMesh(name);
    } catch (const std::exception&) {
        Resources.AddMesh(name, model);
    }
}

// Stand-ins of the size the game's models have: cars about 1 x 0.45, pedestrians 0.45 tall.
inline void RegisterTrafficMeshes() {
    for (int model = 0; model <= int(TAIModel::Director); ++model) {
        const TAICarModelInfo& info = AICarModelInfo(TAIModel(model));
        for (const char* body : info.Bodies) {
            RegisterMeshOnce(body, TModel{3, 1.0f, 0.45f, 0.4f, 0});
        }
        RegisterMeshOnce(info.Wheel, TModel{4, 0.24f, 0.24f, 0.24f, 0});
    }
    for (int figure = 1; figure <= 3; ++figure) {
        for (int frame = 1; frame <= 3; ++frame) {
            RegisterMeshOnce("human" + std::to_string(figure) + std::to_string(frame),
                             TModel{unsigned(10 * figure + frame), 0.2f, 0.15f, 0.45f, 0});
        }
    }
}

// A camera whose view is the ground rectangle x0..x1 by y0..y1 (an empty one sees nothing).
inline void SeeRect(TCamera& camera, float x0, float y0, float x1, float y1) {
    camera.Planes = {TPlane{-1, 0, 0, x1}, TPlane{1, 0, 0, -x0}, TPlane{0, 1, 0, -y0},
                     TPlane{0, -1, 0, y1}};
}
inline void SeeNothing(TCamera& camera) {
    SeeRect(camera, 0, 0, -1, -1);
}

class TTestTrafficHost : public TTrafficHost {
public:
    TTestTrafficHost() {
        SetDataRoot(KESTRANY_TEST_DATA);
        RegisterTrafficMeshes();
        SeeNothing(CarWorld.View);
        for (const char* name : {"scream1", "scream2", "splash1", "splash2"}) {
            CarWorld.SampleNames.push_back(name);
        }
    }
    ~TTestTrafficHost() override { Vehicles.Clear(); }

    TCarHost& Cars() override { return CarWorld; }
    void AddVehicle(TVehicle& vehicle) override {
        vehicle.Active = true;
        Vehicles.Add(&vehicle);
    }
    void RemoveVehicle(const TVehicle& vehicle) override { Vehicles.Remove(&vehicle); }
    void AddMesh(TMesh& mesh) override { Meshes.push_back(&mesh); }
    void RemoveMesh(const TMesh& mesh) override { std::erase(Meshes, &mesh); }

    const TCar* PlayerCar() const override { return Player; }
    int Hour() const override { return HourOfDay; }
    bool Blood() const override { return BloodOn; }
    void AddScore(int points) override { Score += points; }

    void FleeingPedestrianKnockedDown() override { ++FleeingKnockedDown; }
    int MissionTicks() const override { return Ticks; }
    void AddChaseDistance(float distance) override { Chase += distance; }
    bool DirectorRaceOn() const override { return RaceOn; }
    bool DirectorAtGoal(float x, float y) const override { return Goal.Contains(x, y); }
    void DirectorWins() override { ++DirectorWon; }

    // The engine's vehicle pass: inactive vehicles leave the list, the others update; then one
    // physics step.
    void VehiclePass() {
        Vehicles.Walk([](TVehicle* vehicle) {
            if (!vehicle->Active) {
                return false;
            }
            vehicle->Update(0.02f);
            vehicle->PostUpdate();
            return true;
        });
        CarWorld.World.Step(0.02f);
    }

    // One in-game frame: the traffic update round (x, y), then the vehicle pass.
    void Frame(TTrafficEngine& traffic, float x, float y) {
        traffic.Update(x, y);
        VehiclePass();
    }

    std::size_t VehicleCount() const {
        std::size_t n = 0;
        Vehicles.ForEach([&](const TVehicle*) { ++n; });
        return n;
    }
    template <class Sprite> std::size_t BillboardsOf() const {
        return std::size_t(std::count_if(CarWorld.Billboards.begin(), CarWorld.Billboards.end(),
                                         [](TSprite3D* s) { return dynamic_cast<Sprite*>(s); }));
    }
    std::size_t Played(const std::string& name) const {
        const int sample = CarWorld.Sample(name);
        return std::size_t(
            std::count_if(CarWorld.Played.begin(), CarWorld.Played.end(),
                          [&](const TPlayedSample& p) { return p.Sample == sample; }));
    }

    TTestCarHost CarWorld;
    TList<TVehicle> Vehicles;
    std::vector<TMesh*> Meshes;
    const TCar* Player = nullptr;
    int HourOfDay = 12;
    bool BloodOn = false;
    int Score = 0;
    int FleeingKnockedDown = 0;
    int Ticks = 1000;
    float Chase = 0;
    bool RaceOn = false;
    TArea Goal{-10, -10, -10, -10};
    int DirectorWon = 0;
};

// The cell [a][b] of a world point.
inline TMapCell CellAt(float x, float y) {
    return {int(x), int(511 - y)};
}

// A clockwise lane loop round the block whose lane cells span columns a0..a1 and map rows
// b0..b1 (b grows southwards), carriageway surface with the direction marks, and a pavement
// ring of walk cells just inside it. The loop starts mid-way along its top row.
struct TLoopMap {
    TCellMap Map;
    TMapCell Start;
};

inline TLoopMap LoopMap(int a0, int b0, int a1, int b1) {
    TLoopMap loop;
    TCellMap& map = loop.Map;
    for (int a = a0; a < a1; ++a) {
        map.At(a, b0) = CellBits::Road | CellBits::MarkEast;
    }
    for (int b = b0; b < b1; ++b) {
        map.At(a1, b) = CellBits::Road | CellBits::MarkSouth;
    }
    for (int a = a1; a > a0; --a) {
        map.At(a, b1) = CellBits::Road | CellBits::MarkWest;
    }
    for (int b = b1; b > b0; --b) {
        map.At(a0, b) = CellBits::Road | CellBits::MarkNorth;
    }
    for (int a = a0 + 1; a < a1; ++a) {
        map.At(a, b0 + 1) = map.At(a, b1 - 1) = CellBits::Walk;
    }
    for (int b = b0 + 1; b < b1; ++b) {
        map.At(a0 + 1, b) = map.At(a1 - 1, b) = CellBits::Walk;
    }
    loop.Start = {(a0 + a1) / 2, b0};
    return loop;
}

} // namespace kestrany::test
