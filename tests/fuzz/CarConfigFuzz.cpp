// Any bytes through the car configuration parser: it must take the first record of anything at
// least one record long and refuse anything shorter with its input error.
#include "engine/FileReading.h"
#include "world/CarConfig.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    const std::vector<std::uint8_t> bytes(data, data + size);
    bool refused = false;
    try {
        ParseCarConfig(bytes, "fuzz/config.dat");
    } catch (const EInOutError&) {
        refused = true;
    }
    if (refused != (size < TCarConfig::RecordSize))
        std::abort();
    return 0;
}
