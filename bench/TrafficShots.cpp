// Traffic pictures: the game driver at mission 14's start with its own traffic (80 pedestrians,
// 4 cars), stepped in the driver's update phase; the scenes only set the hour and the blood
// setting, drive the player's car and put a pedestrian in its way. Writes PNGs of a busy street by
// day and by night, a pedestrian running from the car and one knocked down, with and without blood.
//
// Usage (needs a display, e.g. under xvfb-run): traffic-shots OUTPUT_DIR [DATA_DIR [SCENE]]
// with SCENE one of day, night, flee, hit (default: all).
#include "app/ProcessObjects.h"
#include "engine/DataPath.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screenshot.h"
#include "engine/Settings.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "world/Car.h"
#include "world/traffic/TrafficEngine.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

using namespace kestrany;

namespace {

// One scene: frames to run, what to do before a turn, when to take which picture.
struct TScene {
    int Hour;
    bool Blood;
    std::function<void(TGameEngine&, TTrafficEngine&, std::uint32_t)> Direct;
    std::map<std::uint32_t, std::string> Shots;
    std::uint32_t Frames;
};

void RunScene(const TScene& scene, const std::string& output) {
    RandomSeed(5);
    TProfileRecord profile;
    profile.Nick = "Shots";
    profile.Mission = 14;
    TGameEngine game(640, 480, 32, false, profile, TWindowOptions{true, true});
    Config->Carmageddon = scene.Blood;
    game.ChosenCarModel = 1;
    game.SetGameState(gsStartGame);
    bool started = false;
    std::string pending;
    game.BeforeTurn = [&](std::uint32_t frame) {
        if (frame >= scene.Frames) {
            game.SetGameState(gsQuit);
            return;
        }
        if (!started && game.State == gsInGame && game.Car) {
            game.ShowMenu(TMenuScreen::None); // straight from the briefing onto the street
            game.SetHour(scene.Hour);
            started = true;
        }
        if (started) {
            scene.Direct(game, *game.Traffic, frame);
        }
        const auto shot = scene.Shots.find(frame);
        pending = shot == scene.Shots.end() ? "" : shot->second;
    };
    game.BeforeSwap = [&] {
        if (!pending.empty()) {
            WritePng(output + "/" + pending,
                     Resized(ReadBackBuffer(game.Window().Viewport()), game.Width, game.Height));
            std::printf("wrote %s/%s\n", output.c_str(), pending.c_str());
            pending.clear();
        }
    };
    game.Run();
    Resources = TResources{}; // the next scene's driver registers its assets afresh
}

constexpr std::uint32_t BrakeFrames = 60; // enough to stop, too few to reverse far

// Drives the player's car forward for `frames` frames from `from`, then lets it stand.
void DriveFor(TGameEngine& game, std::uint32_t frame, std::uint32_t from, std::uint32_t frames) {
    if (frame >= from && frame < from + frames) {
        game.Car->Accelerate();
    } else if (frame >= from + frames && frame < from + frames + BrakeFrames) {
        game.Car->Brake();
    }
}

// Puts pedestrian 0 on the way `ahead` cells in front of the player's car, walking across.
void PedestrianAhead(TGameEngine& game, TTrafficEngine& traffic, float ahead) {
    THumanMesh* human = traffic.Human(0);
    if (!human) {
        return;
    }
    float x = 0, y = 0, z = 0;
    game.Car->LocalToWorld(-ahead, 0, 0, x, y, z);
    human->PlaceAt(x, y);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: traffic-shots OUTPUT_DIR [DATA_DIR]\n");
        return 2;
    }
    const std::string output = argv[1];
    std::filesystem::create_directories(output);
    SetDataRoot(argc > 2 ? argv[2] : KESTRANY_BENCH_DATA);
    TProcessObjects process(true, output + "/settings.conf");
    const std::string only = argc > 3 ? argv[3] : "";
    auto wanted = [&](const char* scene) { return only.empty() || only == scene; };

    auto cruise = [](TGameEngine& game, TTrafficEngine&, std::uint32_t frame) {
        DriveFor(game, frame, 200, 260);
    };
    if (wanted("day"))
        RunScene({9, false, cruise, {{900, "street-day.png"}, {1400, "street-day-2.png"}}, 1401},
                 output);
    if (wanted("night"))
        RunScene(
            {23, false, cruise, {{900, "street-night.png"}, {1400, "street-night-2.png"}}, 1401},
            output);
    auto flee = [](TGameEngine& game, TTrafficEngine& traffic, std::uint32_t frame) {
        if (frame == 370) { // the car comes on at about half its top speed
            PedestrianAhead(game, traffic, 1.3f);
        }
        DriveFor(game, frame, 300, 85);
    };
    if (wanted("flee")) {
        RunScene({9,
                  false,
                  flee,
                  {{412, "pedestrian-fleeing.png"}, {440, "pedestrian-fleeing-2.png"}},
                  441},
                 output);
    }
    for (bool blood : {false, true}) {
        if (!wanted("hit")) {
            break;
        }
        auto hit = [](TGameEngine& game, TTrafficEngine& traffic, std::uint32_t frame) {
            if (frame >= 300 && frame < 340) {
                game.Car->Accelerate();
            }
            if (frame == 330) {
                PedestrianAhead(game, traffic, 0.3f);
            }
            if (frame >= 340) {
                game.Car->Brake();
            }
        };
        RunScene(
            {9, blood, hit, {{420, blood ? "knocked-down-blood.png" : "knocked-down.png"}}, 421},
            output);
    }
    return 0;
}
