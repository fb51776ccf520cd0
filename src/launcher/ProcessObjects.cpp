/*
 * Owns the process's settings and sound player and publishes them through the global Config and
 * Sound pointers until destruction clears them.
 */
#include "launcher/ProcessObjects.h"

namespace kestrany {

TProcessObjects::TProcessObjects(bool noSound, const std::string& settingsPath)
    : Settings(settingsPath), SoundPlayer(Settings, noSound) {
    Config = &Settings;
    Sound = &SoundPlayer;
}

TProcessObjects::~TProcessObjects() {
    Sound = nullptr;
    Config = nullptr;
}

} // namespace kestrany
