// Traffic benchmark: the traffic engine headless in the generated city, without a window. A
// player's car drives lane loops round mission 14's start (one minute on each of five loops)
// while the traffic serves its area; the camera sees the ground round the player as the top
// view would. Prints what the traffic did and what it cost:
//
//   stuck share      AI-car frames spent stuck (below 0.1 units/s for over 100 frames, or
//                    backing out) / all AI-car frames
//   AI collisions    new chassis contacts between two traffic cars, per simulated minute
//                    (one minute = 6000 frames at the game's 100 frames per second)
//   traffic ms       per frame: the traffic update (pedestrians, refresh) plus the traffic
//                    cars' own update, median and 95th percentile
//   physics ms       per frame: the physics step of all cars
//
// Usage: traffic-bench [--humans N] [--cars N] [--minutes M] [--seed S] [--data DIR]
//                      [--log-collisions]
// Buildings stand in the city only as the collision blocks of the city file's water and edges.
#include "engine/Camera.h"
#include "engine/DataPath.h"
#include "engine/List.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Sprite3D.h"
#include "world/CarConfig.h"
#include "world/CarHost.h"
#include "world/CityFile.h"
#include "world/PhysicsWorld.h"
#include "world/traffic/AICarModels.h"
#include "world/traffic/TrafficEngine.h"
#include "world/traffic/TrafficHost.h"

#include <ode/ode.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace kestrany;

namespace {

constexpr int FramesPerMinute = 6000;
constexpr float FrameStep = 0.02f;
constexpr int StuckAfter = 100;
constexpr int CollisionGap = 100; // contacts of one pair closer than this are one collision
constexpr int PlayerLoops[] = {2, 3, 23, 24, 16}; // lane loops round mission 14's start

// Chassis sizes of the traffic's bodies (length, width, height), as the car table has them.
struct TBodySize {
    const char* Directory;
    float L, W, H;
};
constexpr TBodySize BodySizes[] = {
    {"vwgolf", 0.95f, 0.42f, 0.36f}, {"transit", 1.15f, 0.47f, 0.50f},
    {"avia", 1.45f, 0.52f, 0.62f},   {"skoda120", 1.00f, 0.40f, 0.36f},
    {"bmw", 1.15f, 0.46f, 0.36f},    {"fabia", 0.94f, 0.41f, 0.36f},
    {"boss", 1.15f, 0.46f, 0.36f},   {"director", 1.10f, 0.45f, 0.36f},
};

void RegisterStandIns() {
    for (const char* name : {"lamp", "cone", "minus25"}) {
        Resources.AddTexture(name, 1);
    }
    for (int model = 0; model <= int(TAIModel::Director); ++model) {
        const TAICarModelInfo& info = AICarModelInfo(TAIModel(model));
        const TBodySize& size = BodySizes[model];
        for (const char* body : info.Bodies) {
            try {
                Resources.AddMesh(body, TModel{1, size.L, size.W, size.H, 0});
            } catch (const std::exception&) { // a body two models share
            }
        }
        try {
            Resources.AddMesh(info.Wheel, TModel{2, 0.26f, 0.26f, 0.26f, 0});
        } catch (const std::exception&) {
        }
    }
    for (int figure = 1; figure <= 3; ++figure) {
        for (int frame = 1; frame <= 3; ++frame) {
            Resources.AddMesh("human" + std::to_string(figure) + std::to_string(frame),
                              TModel{3, 0.2f, 0.15f, 0.45f, 0});
        }
    }
}

class TBenchCarHost : public TCarHost {
public:
    explicit TBenchCarHost(const TCellMap& map) : Map(map) {}
    TPhysicsWorld& Physics() override { return World; }
    const TCamera& Camera() const override { return View; }
    void AddBillboard(TSprite3D&) override { ++Billboards; }
    void RemoveBillboard(const TSprite3D&) override { --Billboards; }
    std::uint32_t CellWord(float x, float y) const override {
        const int i = int(x), j = int(511 - y);
        return TCellMap::Inside(i, j) && x >= 0 && y <= 511 ? Map.At(i, j) : 0;
    }
    int Sample(const std::string&) const override { return 0; }
    void PlaySample(int, int, bool) override {}
    bool IsPlaying(int) const override { return false; }
    void StopChannel(int) override {}
    void SetChannelVolume(int, int) override {}
    void SetChannelFrequency(int, int) override {}
    int SamplesVolume() const override { return 0; }

    // The top view's ground round (x, y) seen from `distance`: 45 degrees by 4:3.
    void LookAt(float x, float y, float distance) {
        const float half = distance * 0.56f;
        View.Planes = {TPlane{-1, 0, 0, x + half}, TPlane{1, 0, 0, -(x - half)},
                       TPlane{0, 1, 0, -(y - half)}, TPlane{0, -1, 0, y + half}};
    }

    const TCellMap& Map;
    TPhysicsWorld World;
    TCamera View;
    long Billboards = 0;
};

class TBenchTrafficHost : public TTrafficHost {
public:
    explicit TBenchTrafficHost(TBenchCarHost& cars) : CarWorld(cars) {}
    TCarHost& Cars() override { return CarWorld; }
    void AddVehicle(TVehicle& vehicle) override {
        vehicle.Active = true;
        Vehicles.Add(&vehicle);
    }
    void RemoveVehicle(const TVehicle& vehicle) override { Vehicles.Remove(&vehicle); }
    void AddMesh(TMesh&) override {}
    void RemoveMesh(const TMesh&) override {}
    const TCar* PlayerCar() const override { return Player; }
    int Hour() const override { return 9; }
    bool Blood() const override { return false; }
    void AddScore(int points) override { Score += points; }

    TBenchCarHost& CarWorld;
    TList<TVehicle> Vehicles;
    const TCar* Player = nullptr;
    int Score = 0;
};

// A traffic car's record over the drive.
struct TCarWatch {
    const TAICar* Car = nullptr;
    int StillFrames = 0;
};

struct TOptions {
    int Humans = 80, Cars = 4, Minutes = 5;
    unsigned Seed = 1;
    bool LogCollisions = false;
    std::string Data = KESTRANY_BENCH_DATA;
};

TOptions ReadOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--log-collisions") {
            options.LogCollisions = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "traffic-bench: %s needs a value\n", name.c_str());
            std::exit(2);
        }
        const std::string value = argv[++i];
        if (name == "--humans") {
            options.Humans = std::stoi(value);
        } else if (name == "--cars") {
            options.Cars = std::stoi(value);
        } else if (name == "--minutes") {
            options.Minutes = std::stoi(value);
        } else if (name == "--seed") {
            options.Seed = unsigned(std::stoul(value));
        } else if (name == "--data") {
            options.Data = value;
        } else {
            std::fprintf(stderr, "traffic-bench: unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    return options;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::size_t(share * double(values.size() - 1))];
}

std::string Describe(const TAICar& car) {
    char text[160];
    std::snprintf(text, sizeof(text), "(%.1f, %.1f) heading %.0f speed %.2f age %d curve %p t %.0f",
                  car.X, car.Y, car.Heading, car.GetSpeed(), car.StepCount,
                  static_cast<const void*>(car.Curve), car.CurveT);
    return text;
}

bool Touching(const TVehicle& a, const TVehicle& b) {
    dContactGeom contact;
    return dCollide(a.Geom(0), b.Geom(0), 1, &contact, sizeof(contact)) > 0;
}

} // namespace

int main(int argc, char** argv) {
    const TOptions options = ReadOptions(argc, argv);
    SetDataRoot(options.Data);
    RandomSeed(options.Seed);
    RegisterStandIns();
    const TCityFile city = TCityFile::Load(DataFile("city/city.tmf"));
    TBenchCarHost carHost(city.CellMap());
    TBenchTrafficHost host(carHost);
    TTrafficEngine traffic(host);
    traffic.Init(city.CellMap());
    traffic.SetHumanCount(options.Humans);
    traffic.SetCarCount(options.Cars);

    std::unique_ptr<TAICar> player;
    std::vector<TCarWatch> watches;
    std::map<std::pair<const TVehicle*, const TVehicle*>, int> lastTouch; // frame, by pair
    long carFrames = 0, stuckFrames = 0, collisions = 0, playerHits = 0;
    std::vector<double> trafficMs, physicsMs, refreshMs;
    const int frames = options.Minutes * FramesPerMinute;
    using TClock = std::chrono::steady_clock;

    for (int frame = 0; frame < frames; ++frame) {
        if (frame % FramesPerMinute == 0) { // the player drives on round the next block
            if (player) {
                host.RemoveVehicle(*player);
            }
            const std::size_t loop = std::size_t(PlayerLoops[(frame / FramesPerMinute) % 5]);
            player = std::make_unique<TAIBMWCar>(carHost, traffic);
            player->PlaceOnCurve(traffic.LaneLoop(loop), true, 8, 9);
            host.AddVehicle(*player);
            host.Player = player.get();
        }
        carHost.LookAt(player->X, player->Y, 10 + 2 * player->GetSpeed());

        const auto t0 = TClock::now();
        traffic.Update(player->X, player->Y);
        double carsMs = std::chrono::duration<double, std::milli>(TClock::now() - t0).count();
        if (traffic.RefreshCounter() == 1) {
            refreshMs.push_back(carsMs);
        }
        host.Vehicles.Walk([&](TVehicle* vehicle) {
            if (!vehicle->Active) {
                return false;
            }
            const auto c0 = TClock::now();
            vehicle->Update(FrameStep);
            vehicle->PostUpdate();
            if (vehicle != player.get()) {
                carsMs += std::chrono::duration<double, std::milli>(TClock::now() - c0).count();
            }
            return true;
        });
        const auto t1 = TClock::now();
        carHost.World.Step(FrameStep);
        const auto t2 = TClock::now();
        trafficMs.push_back(carsMs);
        physicsMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());

        // stuck frames and new contacts between traffic cars
        std::vector<const TAICar*> cars;
        for (int k = 0; k < traffic.CarCount(); ++k) {
            if (const TAICar* car = traffic.Car(std::size_t(k))) {
                cars.push_back(car);
            }
        }
        std::vector<TCarWatch> next;
        for (const TAICar* car : cars) {
            TCarWatch watch{car, 0};
            for (const TCarWatch& old : watches) {
                if (old.Car == car) {
                    watch.StillFrames = old.StillFrames;
                }
            }
            watch.StillFrames = car->GetSpeed() < TAICar::StuckSpeed ? watch.StillFrames + 1 : 0;
            ++carFrames;
            if (watch.StillFrames > StuckAfter || car->DriveState == TAICar::BackingOut) {
                ++stuckFrames;
            }
            next.push_back(watch);
        }
        watches = next;
        for (std::size_t a = 0; a < cars.size(); ++a) {
            for (std::size_t b = a + 1; b < cars.size(); ++b) {
                if (!Touching(*cars[a], *cars[b])) {
                    continue;
                }
                const auto pair = std::minmax<const TVehicle*>(cars[a], cars[b]);
                const auto last = lastTouch.find(pair);
                if (last == lastTouch.end() || frame - last->second > CollisionGap) {
                    ++collisions;
                    if (options.LogCollisions) {
                        std::printf("frame %d: %s and %s\n", frame, Describe(*cars[a]).c_str(),
                                    Describe(*cars[b]).c_str());
                    }
                }
                lastTouch[pair] = frame;
            }
            if (Touching(*cars[a], *player)) {
                ++playerHits;
            }
        }
    }
    host.RemoveVehicle(*player);

    const double minutes = double(frames) / FramesPerMinute;
    std::printf("traffic-bench: %d pedestrians, %d cars, %.0f simulated minutes, seed %u\n",
                options.Humans, options.Cars, minutes, options.Seed);
    std::printf("  stuck share       %.2f %% of %ld AI-car frames\n",
                carFrames ? 100.0 * double(stuckFrames) / double(carFrames) : 0.0, carFrames);
    std::printf("  AI collisions     %.2f per minute (%ld)\n", double(collisions) / minutes,
                collisions);
    std::printf("  player contacts   %ld frames\n", playerHits);
    std::printf("  traffic ms/frame  median %.3f  p95 %.3f  max %.3f\n", Percentile(trafficMs, 0.5),
                Percentile(trafficMs, 0.95), Percentile(trafficMs, 1.0));
    std::printf("  refresh ms        median %.3f  max %.3f (%zu refreshes)\n",
                Percentile(refreshMs, 0.5), Percentile(refreshMs, 1.0), refreshMs.size());
    std::printf("  physics ms/frame  median %.3f  p95 %.3f\n", Percentile(physicsMs, 0.5),
                Percentile(physicsMs, 0.95));
    return 0;
}
