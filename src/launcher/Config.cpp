#include "launcher/Config.h"

#include "launcher/AtomicFile.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace kestrany {

namespace {

constexpr const char* ApplicationName = "Kestrany";

// Windows language identifiers an installer may hand over.
constexpr long CzechLanguageId = 1029;

// The store can be opened when its folder exists or can be made, the folder takes new files and
// an existing file can be read: the conditions under which the write-back at exit can succeed.
bool CanOpenStore(const std::filesystem::path& file) {
    std::error_code error;
    const auto folder = file.parent_path();
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        return false;
    if (std::filesystem::exists(file, error))
        return std::filesystem::is_regular_file(file, error) && std::ifstream(file).good();
    return access(folder.c_str(), W_OK) == 0;
}

// The store is read from and written to streams: wxFileConfig's own file handling wants a wxApp
// (which the settings precede) and does not replace the file atomically.
std::unique_ptr<wxFileConfig> OpenStore(const std::string& path) {
    if (std::filesystem::exists(path)) {
        wxFileInputStream file(wxString::FromUTF8(path));
        return std::make_unique<wxFileConfig>(file, wxConvUTF8);
    }
    wxMemoryInputStream empty(nullptr, 0);
    return std::make_unique<wxFileConfig>(empty, wxConvUTF8);
}

// A volume from the store, brought into 0..255 (the options menu steps within that range).
std::int32_t ReadVolume(const wxFileConfig& store, const char* name) {
    return static_cast<std::int32_t>(std::clamp(store.ReadLong(name, 255), 0L, 255L));
}

} // namespace

// The place wxStandardPaths gives with its XDG layout and wxCONFIG_USE_SUBDIR. It is worked out
// here because wxStandardPaths needs a wxApp, and the settings exist before the launcher's.
std::string TConfig::StorePath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path root = configHome && *configHome
                                           ? std::filesystem::path(configHome)
                                           : std::filesystem::path(home ? home : ".") / ".config";
    return (root / ApplicationName / (std::string(ApplicationName) + ".conf")).string();
}

TConfig::TConfig(const std::string& storePath) : Path(storePath) {
    if (!CanOpenStore(Path))
        return;
    wxLogNull quiet; // a malformed line is skipped, not reported in a dialog
    Store = OpenStore(Path);
    LoadLanguage();
    LoadValues();
    KeyOpened = true;
}

TConfig::~TConfig() {
    if (KeyOpened)
        WriteBack();
}

// The one-shot "InstallerLanguage" wins over "Language" and is removed once read. Anything but
// Czech's identifier, a number that does not parse included, means English.
void TConfig::LoadLanguage() {
    wxString installerLanguage;
    if (Store->Read("InstallerLanguage", &installerLanguage)) {
        long id = 0;
        const bool isNumber = installerLanguage.ToLong(&id);
        Language = isNumber && id == CzechLanguageId ? 1 : 0;
        Store->DeleteEntry("InstallerLanguage", false);
        return;
    }
    // Only 0 and 1 index the game's text pairs: a damaged store must not make every text
    // lookup fail, so any other number is English.
    Language = Store->ReadLong("Language", 0) == 1 ? 1 : 0;
}

void TConfig::LoadValues() {
    SamplesVolume = ReadVolume(*Store, "SamplesVolume");
    ModulesVolume = ReadVolume(*Store, "ModulesVolume");
    Windowed = Store->ReadBool("Windowed", false);
    Carmageddon = Store->ReadBool("Carmageddon", false);
}

void TConfig::WriteBack() {
    wxLogNull quiet; // a failed write at exit must not open a dialog after the launcher closed
    Store->Write("Language", static_cast<long>(Language));
    Store->Write("SamplesVolume", static_cast<long>(SamplesVolume));
    Store->Write("ModulesVolume", static_cast<long>(ModulesVolume));
    Store->Write("Windowed", Windowed);
    Store->Write("Carmageddon", Carmageddon);
    wxStringOutputStream text;
    if (!Store->Save(text))
        return;
    const std::string bytes = text.GetString().utf8_string();
    try {
        WriteFileAtomically(Path, bytes.data(), bytes.size());
    } catch (const EFileWriteError& error) {
        std::fprintf(stderr, "%s\n", error.what()); // the run is over: only stderr is left
    }
}

} // namespace kestrany
