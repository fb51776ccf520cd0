#include "common/WavWriter.h"

#include <algorithm>
#include <cmath>

#include "common/BmpWriter.h"
#include "common/ByteWriter.h"

namespace datagen {

// Encodes float samples as a mono 16-bit PCM WAV: a fixed 44-byte header followed by one 16-bit
// value per sample.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    ByteWriter out;
    out.Raw("RIFF", 4);
    // The RIFF size counts everything after its own field: one second at 22050 Hz gives 44100 data
    // bytes and 44136 here.
    out.U32(36 + dataBytes);
    out.Raw("WAVE", 4);
    out.Raw("fmt ", 4);
    out.U32(16);
    out.U16(1); // PCM
    out.U16(1); // mono
    out.U32(static_cast<uint32_t>(sampleRate));
    // The byte rate and block align use 2 bytes per sample because the data is mono 16-bit.
    out.U32(static_cast<uint32_t>(sampleRate) * 2);
    out.U16(2);
    out.U16(16);
    out.Raw("data", 4);
    out.U32(dataBytes);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Samples are clamped and then scaled, so 1.0 becomes 32767, -1.0 becomes -32767 and 0.5
        // becomes 16384.
        out.I16(static_cast<int16_t>(std::lround(clamped * 32767.0f)));
    }
    return out.Bytes;
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    WriteFileBytes(path, EncodeWav(samples, sampleRate));
}

} // namespace datagen
