/*
 * Loads a WAV file with SDL and converts it to stereo 32-bit floats in the host's byte order,
 * keeping the original rate. The converted data is then copied into a TSampleData.
 */
#include "sound/SampleData.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace kestrany {

namespace {

struct TWaveBufferDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

} // namespace

TSampleData LoadWaveFile(const std::string& fileName) {
    SDL_AudioSpec format{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(fileName.c_str(), &format, &raw, &length))
        throw std::runtime_error("Sample " + fileName + " cannot be read: " + SDL_GetError());
    // The WAV buffer is passed to SDL_FreeWAV on every way out of this function, including the
    // throws below.
    const std::unique_ptr<Uint8, TWaveBufferDeleter> wave(raw);

    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, 2,
                          format.freq) < 0)
        throw std::runtime_error("Sample " + fileName + " cannot be converted: " + SDL_GetError());
    // SDL converts in place and may grow the data by up to len_mult times, so the work buffer is
    // sized for the largest result.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * convert.len_mult);
    std::memcpy(work.data(), wave.get(), length);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0)
        throw std::runtime_error("Sample " + fileName + " cannot be converted: " + SDL_GetError());

    // When no conversion is needed, the loaded bytes are already in the target format, so their
    // own length counts.
    const int bytes = convert.needed ? convert.len_cvt : static_cast<int>(length);
    TSampleData sample;
    sample.Rate = format.freq;
    // The size is rounded down to whole stereo frames. For example, 4004 bytes give 1001 floats,
    // of which 1000 are kept, that is 500 frames.
    sample.Frames.resize(static_cast<std::size_t>(bytes) / sizeof(float) / 2 * 2);
    std::memcpy(sample.Frames.data(), work.data(), sample.Frames.size() * sizeof(float));
    return sample;
}

} // namespace kestrany
