// TSettings: the values of the settings that outlive a run (text language, the two sound
// volumes, the windowed flag and the Carmageddon flag), as every layer reads them: the texts
// choose by language, pedestrian hits read Carmageddon, the in-game menu changes language and
// volumes.
//
// Ownership: the launcher's TConfig is the one TSettings of the process (it loads the values
// from the per-user store and writes them back at exit) and publishes itself through `Config`
// for its lifetime. Nothing else owns or frees it.
#pragma once

#include <cstdint>

namespace kestrany {

struct TSettings {
    std::uint8_t Language = 0;      // 0 English, 1 Czech
    std::int32_t SamplesVolume = 0; // 0..255, sound effects
    std::int32_t ModulesVolume = 0; // 0..255, music
    bool Windowed = false;          // stored only; a run's window mode is the command line's
    bool Carmageddon = false;       // blood and the harsher splash when a pedestrian is hit
};

// The process-wide settings; null before the program entry made them and after they are gone.
extern TSettings* Config;

} // namespace kestrany
