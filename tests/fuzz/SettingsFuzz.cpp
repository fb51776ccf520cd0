// Any bytes as the settings file: the settings load without failing, every value lands in its
// range (language 0 or 1, volumes 0..255), and what is written back at exit loads again to
// the same values. The file lives in a private temporary folder ($TMPDIR, default /tmp).
#include "launcher/Config.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

const std::string& StoreFile() {
    static const std::string file = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern =
            std::string(folder && *folder ? folder : "/tmp") + "/kestrany-settings-fuzz-XXXXXX";
        Check(mkdtemp(pattern.data()) != nullptr);
        return pattern + "/Kestrany.conf";
    }();
    return file;
}

struct TValues {
    int Language, Samples, Modules;
    bool Windowed, Carmageddon;
    bool operator==(const TValues&) const = default;
};

TValues ValuesOf(const kestrany::TConfig& config) {
    return {config.Language, config.SamplesVolume, config.ModulesVolume, config.Windowed,
            config.Carmageddon};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    TValues loaded{};
    {
        TConfig config(StoreFile());
        Check(config.KeyOpened);
        loaded = ValuesOf(config);
        Check(loaded.Language == 0 || loaded.Language == 1);
        Check(loaded.Samples >= 0 && loaded.Samples <= 255);
        Check(loaded.Modules >= 0 && loaded.Modules <= 255);
    } // written back here
    TConfig again(StoreFile());
    Check(ValuesOf(again) == loaded);
    return 0;
}
