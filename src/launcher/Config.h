// TConfig: the store of the settings that outlive a run (the TSettings values: text language,
// the two sound volumes, the windowed flag and the Carmageddon flag). Read once at process start
// from the per-user store and written back once at process end, so every change made during the
// run is kept.
//
// The store is a wxFileConfig text at $XDG_CONFIG_HOME/Kestrany/Kestrany.conf, with the same
// value names and types the settings always had. A store that cannot be opened leaves every
// field at zero (English, both volumes 0, flags off) and nothing is written at exit.
//
// Ownership: TConfig owns its store. One instance exists for the process; the program entry
// creates it first and publishes it through `Config` (engine/Settings.h) for everybody who reads
// a setting.
#pragma once

#include "engine/Settings.h"

#include <cstdint>
#include <memory>
#include <string>

class wxFileConfig;

namespace kestrany {

class TConfig : public TSettings {
public:
    TConfig() : TConfig(StorePath()) {}
    explicit TConfig(const std::string& storePath); // opens (creating if missing) and loads
    ~TConfig(); // writes the five values back when the store was opened
    TConfig(const TConfig&) = delete;
    TConfig& operator=(const TConfig&) = delete;

    // The settings file: $XDG_CONFIG_HOME (default ~/.config)/Kestrany/Kestrany.conf.
    static std::string StorePath();

    bool KeyOpened = false; // the store was opened: write back at exit

private:
    void LoadLanguage();
    void LoadValues();
    void WriteBack();

    std::string Path;
    std::unique_ptr<wxFileConfig> Store; // null when it could not be opened
};

} // namespace kestrany
