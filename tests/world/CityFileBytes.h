// Builds city-file bytes record by record, the way the format lays them out, for the tests of
// the city reader, the grids and the game's city loading.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kestrany {

class TCityBytes {
public:
    TCityBytes& Int(int32_t v) {
        for (int i = 0; i < 4; ++i)
            Bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    TCityBytes& Single(float v) {
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        return Int(bits);
    }
    // A name field: the length byte, then 254 bytes of room (the rest padded with '#').
    TCityBytes& Name(const std::string& name, uint8_t lengthByte) {
        Bytes.push_back(lengthByte);
        for (size_t i = 0; i < 254; ++i)
            Bytes.push_back(i < name.size() ? uint8_t(name[i]) : uint8_t('#'));
        return *this;
    }
    TCityBytes& Name(const std::string& name) { return Name(name, uint8_t(name.size())); }
    // A record kind followed by the 24-byte placement of tiles, buildings and blocks.
    TCityBytes& Placement(int32_t kind, int32_t id, float x, float y, float a, float b,
                          int32_t rotation) {
        return Int(kind).Int(id).Single(x).Single(y).Single(a).Single(b).Int(rotation);
    }
    // Drops the last bytes, as a file cut short would.
    TCityBytes& Cut(size_t bytes) {
        Bytes.resize(Bytes.size() - bytes);
        return *this;
    }

    std::vector<uint8_t> Bytes;
};

} // namespace kestrany
