// TGameMenuHost: the game's side of the in-game menu: the driver's states, screens and mission
// start, the player data and car, the camera mode, the settings' language and volumes, the
// screen sprite list and the sound player.
//
// Ownership: the game driver owns one host and gives it to its menu; the host only refers to
// the driver, which outlives both.
#pragma once

#include "game/menu/MenuHost.h"

namespace kestrany {

class TGameEngine;

class TGameMenuHost : public TMenuHost {
public:
    explicit TGameMenuHost(TGameEngine& game) : Game(game) {}

    TGameState GameState() const override;
    void SetGameState(TGameState state) override;
    void ShowMenu(TMenuScreen screen) override;
    void StartMission(int mission) override;
    TPlayerData& Player() override;

    bool HasCar() const override;
    float& CarFuel() override;
    float& CarDamage() override;

    int CameraMode() const override;
    void SetCameraMode(int mode) override;
    int Language() const override;           // English without settings
    void SetLanguage(int language) override; // into the settings, read by the next frame
    int MusicVolume() const override;
    void SetMusicVolume(int volume) override; // through the sound player, into the settings
    int SoundVolume() const override;
    void SetSoundVolume(int volume) override;

    void AddSprite(TSprite& sprite) override;
    void RemoveSprite(const TSprite& sprite) override;
    unsigned Texture(const char* name) const override;
    void PlaySound(const char* sample) override; // silent without a sound player
    void SilenceEngine() override;

private:
    TGameEngine& Game;
};

} // namespace kestrany
