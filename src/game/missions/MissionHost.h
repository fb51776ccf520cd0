// TMissionHost: what a mission's set-up and rules need from the game, and nothing more: the
// player's state, the targets, the delivered counter, the player's car, the screens, hints and
// sounds, the set-up's lighting, weather, camera and music, and the traffic's counts and mission
// cars. The game driver gives one host (TGameMissionHost); tests give a stand-in that records
// what the rules did, so every rule runs without a window.
//
// Ownership: the host only forwards; the driver owns everything behind it.
#pragma once

#include "game/menu/MenuScreen.h"
#include "game/texts/LanguageString.h"

namespace kestrany {

class TPlayerData;
class TTargetEngine;

class TMissionHost {
public:
    virtual ~TMissionHost() = default;

    // ---- the mission's state ---------------------------------------------------------------
    virtual TPlayerData& Player() = 0;
    virtual TTargetEngine& Targets() = 0;
    virtual int& Delivered() = 0; // cargo units delivered in this mission

    // ---- the player's car (the rules run only while there is one) ---------------------------
    virtual float CarX() const = 0;
    virtual float CarY() const = 0;
    virtual float& Fuel() = 0;        // 0..100
    virtual float& Damage() = 0;      // 0..100
    virtual float& CargoDamage() = 0; // 0..100
    virtual void BrakeCar() = 0;      // once, as the brake key would
    virtual void CreateCar(int model, float x, float y, float heading) = 0;

    // ---- what the player sees and hears ------------------------------------------------------
    virtual void ShowMenu(TMenuScreen screen) = 0;
    virtual void ShowHint(const TLanguageString& text) = 0; // dropped while another shows
    virtual void PlaySound(const char* sample) = 0;         // on a free channel
    virtual void SetHour(int hour) = 0;
    virtual void SetWeather(int kind) = 0; // 0 none; 3 and 4 the particle weathers
    virtual void SetCameraMode(int mode) = 0;
    virtual void PlayMusic(int order) = 0;

    // ---- traffic -----------------------------------------------------------------------------
    virtual void SetPedestrians(int count) = 0;
    virtual void SetTrafficCars(int count) = 0;
    virtual void StartMafiaChase() = 0;   // mission 18: four boss cars on their curve
    virtual void StartDirectorRace() = 0; // mission 26: the director's car on its curve
    virtual void RemoveMissionCars() = 0; // boss and director cars of an earlier start

    // ---- progress ----------------------------------------------------------------------------
    // The mission is accomplished: what the player has reached is stored for good now, as the
    // accomplished screen's Continue will leave it.
    virtual void SaveProgress() = 0;
};

} // namespace kestrany
