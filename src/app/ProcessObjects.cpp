/*
 * Builds the settings, then a sound player from their volumes that writes its volume changes back
 * into them, and publishes both through Config and Sound.
 */
#include "app/ProcessObjects.h"

namespace kestrany {

TProcessObjects::TProcessObjects(bool noSound, const std::string& settingsPath)
    : Settings(settingsPath), SoundPlayer(Settings.SamplesVolume, Settings.ModulesVolume, noSound) {
    SoundPlayer.OnSamplesVolumeChange = [this](int volume) { Settings.SamplesVolume = volume; };
    SoundPlayer.OnModulesVolumeChange = [this](int volume) { Settings.ModulesVolume = volume; };
    Config = &Settings;
    Sound = &SoundPlayer;
}

TProcessObjects::~TProcessObjects() {
    // Cleared in the body, so before either member is destroyed.
    Sound = nullptr;
    Config = nullptr;
}

} // namespace kestrany
