// TProcessObjects: the objects that live as long as the process, made before any window in
// this order: the settings (read from their store), then the sound player (started with the
// settings' volumes, and reporting its volume changes back into them). The resource registry is
// a global of its own, empty from the start. Destroyed in reverse: the sound stops, then the
// settings are written back.
//
// Ownership: owns both and publishes them through the globals `Config` and `Sound` for its
// lifetime; the program entry holds one.
#pragma once

#include "launcher/Config.h"
#include "sound/Sound.h"

#include <string>

namespace kestrany {

class TProcessObjects {
public:
    // `noSound`: the "-ns" argument. `settingsPath`: where the settings live (tests pass a
    // temporary file so the player's own settings are never touched).
    explicit TProcessObjects(bool noSound, const std::string& settingsPath = TConfig::StorePath());
    ~TProcessObjects();
    TProcessObjects(const TProcessObjects&) = delete;
    TProcessObjects& operator=(const TProcessObjects&) = delete;

    TConfig Settings;
    TSound SoundPlayer;
};

} // namespace kestrany
