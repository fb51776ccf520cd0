// Writes mono 16-bit PCM WAV files from floating-point samples in [-1, 1].
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace datagen {

// Samples outside [-1, 1] are clamped; callers keep their peaks below full scale.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

} // namespace datagen
