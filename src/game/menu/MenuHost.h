// TMenuHost: everything the in-game menu needs from the rest of the game, and nothing more. The
// game driver gives the menu one host (TGameMenuHost); tests give it a recording stand-in, so
// the menu's rules run without a window.
//
// Ownership: the host only forwards; the driver owns the player data, the car, the settings and
// the sound player behind it, and outlives the menu.
#pragma once

#include "game/GameState.h"
#include "game/menu/MenuScreen.h"

namespace kestrany {

class TPlayerData;
class TSprite;

class TMenuHost {
public:
    virtual ~TMenuHost() = default;

    // ---- game flow ------------------------------------------------------------------------
    virtual TGameState GameState() const = 0;
    virtual void SetGameState(TGameState state) = 0; // the driver's transition table
    virtual void ShowMenu(TMenuScreen screen) = 0;   // the driver's: music orders, HUD
    virtual void StartMission(int mission) = 0;      // after the briefing's car choice
    virtual TPlayerData& Player() = 0;

    // ---- the player's car (none before the first mission) ---------------------------------
    virtual bool HasCar() const = 0;
    virtual float& CarFuel() = 0;   // 0..100
    virtual float& CarDamage() = 0; // 0..100

    // ---- view and settings ----------------------------------------------------------------
    virtual int CameraMode() const = 0; // 0 top, 1 chase, 2 fly-over
    virtual void SetCameraMode(int mode) = 0;
    virtual int Language() const = 0; // 0 English, 1 Czech
    virtual void SetLanguage(int language) = 0;
    virtual int MusicVolume() const = 0; // 0..255
    virtual void SetMusicVolume(int volume) = 0;
    virtual int SoundVolume() const = 0; // 0..255, the samples
    virtual void SetSoundVolume(int volume) = 0;

    // ---- screen sprites and sounds --------------------------------------------------------
    virtual void AddSprite(TSprite& sprite) = 0;
    virtual void RemoveSprite(const TSprite& sprite) = 0;
    virtual unsigned Texture(const char* name) const = 0; // a registered picture
    virtual void PlaySound(const char* sample) = 0;       // on a free channel
    virtual void SilenceEngine() = 0;                     // the car's engine loop to volume 0
};

} // namespace kestrany
