/*
 * Passes the in-game menu's requests to the game driver it was built with, and to the global
 * settings and sound player. State, screen, mission, camera and sprite calls go straight to the
 * driver. Car fuel and damage are handed out by reference so the menu can change them in place;
 * they throw std::logic_error while the driver has no car, which HasCar lets a caller test first.
 * Settings and sound calls return 0 or do nothing while their object is null.
 */
#include "game/GameMenuHost.h"

#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "sound/Sound.h"
#include "world/Car.h"

#include <stdexcept>

namespace kestrany {

TGameState TGameMenuHost::GameState() const {
    return Game.State;
}

void TGameMenuHost::SetGameState(TGameState state) {
    Game.SetGameState(state);
}

void TGameMenuHost::ShowMenu(TMenuScreen screen) {
    Game.ShowMenu(screen);
}

void TGameMenuHost::StartMission(int mission) {
    Game.StartMission(mission);
}

TPlayerData& TGameMenuHost::Player() {
    // Dereferences the driver's player pointer without a check, so the driver must hold its player
    // data before the menu asks.
    return *Game.Player;
}

bool TGameMenuHost::HasCar() const {
    return Game.Car != nullptr;
}

float& TGameMenuHost::CarFuel() {
    if (!Game.Car) {
        throw std::logic_error("The menu asked for the fuel of a car that does not exist.");
    }
    return Game.Car->Fuel;
}

float& TGameMenuHost::CarDamage() {
    if (!Game.Car) {
        throw std::logic_error("The menu asked for the damage of a car that does not exist.");
    }
    return Game.Car->Damage;
}

int TGameMenuHost::CameraMode() const {
    // Reads the driving camera's mode field directly, while SetCameraMode leaves the change to the
    // driver.
    return Game.DrivingCamera.Mode;
}

void TGameMenuHost::SetCameraMode(int mode) {
    Game.SetCameraMode(mode);
}

int TGameMenuHost::Language() const {
    return Config ? Config->Language : 0;
}

void TGameMenuHost::SetLanguage(int language) {
    if (Config) {
        // Narrowed to the settings' byte and read back as an int by Language.
        Config->Language = std::uint8_t(language);
    }
}

int TGameMenuHost::MusicVolume() const {
    return Sound ? Sound->ModulesVolume : 0;
}

void TGameMenuHost::SetMusicVolume(int volume) {
    if (Sound) {
        Sound->SetModulesVolume(volume);
    }
}

int TGameMenuHost::SoundVolume() const {
    return Sound ? Sound->SamplesVolume : 0;
}

void TGameMenuHost::SetSoundVolume(int volume) {
    if (Sound) {
        Sound->SetSamplesVolume(volume);
    }
}

void TGameMenuHost::AddSprite(TSprite& sprite) {
    Game.AddSprite(&sprite);
}

void TGameMenuHost::RemoveSprite(const TSprite& sprite) {
    Game.RemoveSprite(&sprite);
}

unsigned TGameMenuHost::Texture(const char* name) const {
    return Resources.GetTexture(name);
}

void TGameMenuHost::PlaySound(const char* sample) {
    if (Sound) {
        // The sample is looked up by name in the resources and played on TSound::FreeChannel.
        Sound->PlaySample(Resources.GetSample(sample), TSound::FreeChannel, false);
    }
}

void TGameMenuHost::SilenceEngine() {
    if (Sound) {
        // Sets the engine channel's volume to 0 rather than stopping the channel.
        Sound->SetChannelVolume(0, TSound::EngineChannel);
    }
}

} // namespace kestrany
