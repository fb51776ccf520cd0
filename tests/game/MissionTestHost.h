// A stand-in for the game round the missions and their targets: a real target engine and real
// player data, a car that is only a position and its three values, and a record of everything
// the rules asked the game for (screens, hints, sounds, traffic, saves). The camera sees the
// ground from straight above, 20 pixels a unit, with the car in the middle of the screen.
//
// The target markers take their pictures from the asset registry; the fixture registers names
// for them (no GL is needed for that) and empties the registry again.
#pragma once

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "game/PlayerData.h"
#include "game/missions/MissionHost.h"
#include "game/missions/MissionRules.h"
#include "game/targets/TargetEngine.h"
#include "game/targets/TargetHost.h"
#include "game/texts/TextTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kestrany {

class TMissionTestHost : public TMissionHost, public TTargetHost {
public:
    static constexpr float PixelsPerUnit = 20;

    // ---- what the rules asked for ---------------------------------------------------------
    std::vector<TMenuScreen> Screens;
    std::vector<std::string> Hints; // English texts
    std::vector<std::string> Sounds;
    std::vector<std::string> Traffic; // "pedestrians 30", "cars 3", "boss 0", "director", ...
    std::vector<std::string> SetUp;   // "hour 13", "car 6", "weather 3", "camera 0", "music 1"
    int Brakes = 0;
    int DirectorsDriving = 0; // director cars in the town
    int BossCarsDriving = 0;
    std::vector<TPlayerData> Saved; // the progress stored at each save

    // ---- the game's state -------------------------------------------------------------------
    TPlayerData PlayerData{TProfileRecord::New(0, "Tester")};
    int DeliveredUnits = 0;
    float X = 0, Y = 0;
    float FuelValue = 100, DamageValue = 0, CargoDamageValue = 0;
    bool HasCar = false;

    // ---- the engine's lists the markers are in ----------------------------------------------
    std::vector<const TMesh*> Meshes;
    std::vector<const TSprite3D*> Discs;
    std::vector<const TSprite*> ScreenSprites;

    TTargetEngine TargetEngine{*this}; // after the lists: it takes its markers off them

    TMenuScreen LastScreen() const { return Screens.empty() ? TMenuScreen::None : Screens.back(); }
    std::string LastHint() const { return Hints.empty() ? "" : Hints.back(); }
    template <class T> static bool Listed(const std::vector<const T*>& list, const T* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    // Starts `mission` in `car` as the briefing's Continue would.
    void Start(int mission, int car) {
        PlayerData.SelectCar(car);
        CloseMenu();
        SetUpMission(mission, *this);
        Mission = mission;
    }
    // The game-logic step runs only while the menu is closed or on a screen the car stands at:
    // an accomplished or failed mission is judged once.
    void Step() {
        if (MissionRunsBehind(OpenScreen)) {
            StepMission(Mission, *this);
        }
    }
    void CloseMenu() { OpenScreen = TMenuScreen::None; }
    TMenuScreen OpenScreen = TMenuScreen::None;
    void StepAt(float x, float y, int steps = 1) {
        X = x;
        Y = y;
        for (int i = 0; i < steps; ++i) {
            Step();
        }
    }
    int Mission = 0;

    // ---- TMissionHost -----------------------------------------------------------------------
    TPlayerData& Player() override { return PlayerData; }
    TTargetEngine& Targets() override { return TargetEngine; }
    int& Delivered() override { return DeliveredUnits; }
    float CarX() const override { return X; }
    float CarY() const override { return Y; }
    float& Fuel() override { return FuelValue; }
    float& Damage() override { return DamageValue; }
    float& CargoDamage() override { return CargoDamageValue; }
    void BrakeCar() override { ++Brakes; }
    void CreateCar(int model, float x, float y, float heading) override {
        HasCar = true;
        X = x;
        Y = y;
        FuelValue = 100;
        DamageValue = CargoDamageValue = 0;
        SetUp.push_back("car " + std::to_string(model) + " at " + std::to_string(int(x)) + "," +
                        std::to_string(int(y)) + "," + std::to_string(int(heading)));
    }
    void ShowMenu(TMenuScreen screen) override {
        Screens.push_back(screen);
        OpenScreen = screen;
    }
    void ShowHint(const TLanguageString& text) override { Hints.emplace_back(text[0]); }
    void PlaySound(const char* sample) override { Sounds.emplace_back(sample); }
    void SetHour(int hour) override { SetUp.push_back("hour " + std::to_string(hour)); }
    void SetWeather(int kind) override { SetUp.push_back("weather " + std::to_string(kind)); }
    void SetCameraMode(int mode) override { SetUp.push_back("camera " + std::to_string(mode)); }
    void PlayMusic(int order) override { SetUp.push_back("music " + std::to_string(order)); }
    void SetPedestrians(int count) override {
        Traffic.push_back("pedestrians " + std::to_string(count));
    }
    void SetTrafficCars(int count) override { Traffic.push_back("cars " + std::to_string(count)); }
    void StartMafiaChase() override {
        Traffic.push_back("mafia");
        BossCarsDriving += 4;
    }
    void StartDirectorRace() override {
        Traffic.push_back("director");
        ++DirectorsDriving;
    }
    void RemoveMissionCars() override {
        Traffic.push_back("remove mission cars");
        DirectorsDriving = BossCarsDriving = 0;
    }
    void SaveProgress() override {
        TPlayerData progress = PlayerData;
        progress.BankedScore = progress.Score;
        progress.Mission = std::uint8_t(std::min(progress.Mission + 1, LastMission));
        Saved.push_back(progress);
    }

    // ---- TTargetHost ------------------------------------------------------------------------
    void AddMesh(TMesh& mesh) override { Meshes.push_back(&mesh); }
    void RemoveMesh(const TMesh& mesh) override { std::erase(Meshes, &mesh); }
    void AddSprite3D(TSprite3D& sprite) override { Discs.push_back(&sprite); }
    void RemoveSprite3D(const TSprite3D& sprite) override { std::erase(Discs, &sprite); }
    void AddSprite(TSprite& sprite) override { ScreenSprites.push_back(&sprite); }
    void RemoveSprite(const TSprite& sprite) override { std::erase(ScreenSprites, &sprite); }
    // Beyond Horizon units from the car a point projects mirrored through it, as a point behind
    // a slanted camera's eye does (0: no horizon).
    TScreenPoint ProjectGround(float x, float y) override {
        float dx = x - X, dy = y - Y;
        if (Horizon > 0 && std::hypot(dx, dy) > Horizon) {
            dx = -dx;
            dy = -dy;
        }
        return {320 + dx * PixelsPerUnit, 240 + dy * PixelsPerUnit};
    }
    float Horizon = 0;
    void AddScore(int points) override { PlayerData.AddScore(points); }
    void AddTime(float seconds) override { PlayerData.AddTime(seconds); }
    void PlayCheckpoint() override { Sounds.emplace_back("checkpoint"); }
};

// Registers the names of the marker pictures and the arrow model for the tests of a suite.
class TTargetPicturesSuite : public testing::Test {
protected:
    void SetUp() override {
        Resources = TResources{};
        Resources.AddTexture("target", 1);
        Resources.AddTexture("map_destination", 2);
        Resources.AddTexture("sipka_target", 3);
        Resources.AddMesh("arrow", TModel{0, 1, 1, 1, 0});
    }
    void TearDown() override { Resources = TResources{}; }
};

} // namespace kestrany
