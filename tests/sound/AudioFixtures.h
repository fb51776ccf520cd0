// Small audio files built by the sound tests themselves: a 16-bit PCM WAV of given sample
// values, and an XM module of empty patterns whose play position advances at a known pace.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace kestrany::test {

inline void PutLe(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void PutText(std::vector<char>& out, const std::string& text, std::size_t width) {
    std::string padded = text;
    padded.resize(width, '\0');
    out.insert(out.end(), padded.begin(), padded.end());
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Mono 16-bit PCM at `rate`.
inline void WriteWave(const std::string& path, int rate, const std::vector<std::int16_t>& values) {
    std::vector<char> out;
    const auto dataSize = static_cast<std::uint32_t>(values.size() * 2);
    PutText(out, "RIFF", 4);
    PutLe(out, 36 + dataSize, 4);
    PutText(out, "WAVE", 4);
    PutText(out, "fmt ", 4);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    PutText(out, "data", 4);
    PutLe(out, dataSize, 4);
    for (std::int16_t v : values)
        PutLe(out, static_cast<std::uint16_t>(v), 2);
    WriteBytes(path, out);
}

// `orders` orders playing patterns 0..orders-1 of 64 empty rows each, one tick per row at
// 250 BPM: a row every 10 ms, an order every 0.64 s.
inline void WriteModule(const std::string& path, int orders) {
    std::vector<char> out;
    PutText(out, "Extended Module: ", 17);
    PutText(out, "test", 20);
    out.push_back(0x1A);
    PutText(out, "kestrany tests", 20);
    PutLe(out, 0x0104, 2);
    PutLe(out, 276, 4);
    PutLe(out, static_cast<std::uint32_t>(orders), 2); // song length
    PutLe(out, 0, 2);                                  // restart position
    PutLe(out, 2, 2);                                  // channels
    PutLe(out, static_cast<std::uint32_t>(orders), 2); // patterns
    PutLe(out, 0, 2);                                  // instruments
    PutLe(out, 1, 2);                                  // linear frequencies
    PutLe(out, 1, 2);                                  // ticks per row
    PutLe(out, 250, 2);                                // BPM
    for (int i = 0; i < 256; ++i)
        out.push_back(static_cast<char>(i < orders ? i : 0));
    for (int i = 0; i < orders; ++i) {
        PutLe(out, 9, 4);  // pattern header length
        out.push_back(0);  // packing type
        PutLe(out, 64, 2); // rows
        PutLe(out, 0, 2);  // no data: every row empty
    }
    WriteBytes(path, out);
}

} // namespace kestrany::test
