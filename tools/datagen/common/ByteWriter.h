// Little-endian byte buffer used by every file writer of the generator.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace datagen {

// Appends values to Bytes least significant byte first; U32 is two U16 calls, so 0x11223344
// becomes 44 33 22 11.
struct ByteWriter {
    std::vector<uint8_t> Bytes;

    void U8(uint8_t v) { Bytes.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    // Signed values go out as their two's-complement bits.
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    // Copies the float's bit pattern unchanged, its IEEE 754 layout stored little-endian.
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    // A zero-terminated string.
    void CString(const std::string& s) {
        Bytes.insert(Bytes.end(), s.begin(), s.end());
        U8(0);
    }
    void Raw(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        Bytes.insert(Bytes.end(), p, p + size);
    }
    // Overwrites four bytes already written at offset at with v, little-endian; at + 4 must not
    // exceed Size().
    void PatchU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            Bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    size_t Size() const { return Bytes.size(); }
};

} // namespace datagen
