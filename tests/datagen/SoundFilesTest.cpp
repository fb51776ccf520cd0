// The generated samples: every file the game loads opens with SDL's WAV loader, is 16-bit mono
// at the agreed rate, stays below full scale at a common loudness, and the engine loops repeat
// without a click at the pitch the gear tables are built on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "audio/EngineSoundSpec.h"

namespace datagen {
// Names the car in failure messages instead of dumping the record's bytes.
void PrintTo(const EngineSoundSpec& engine, std::ostream* out) {
    *out << engine.Car;
}
} // namespace datagen

namespace {

struct LoadedWav {
    bool Ok = false;
    std::string Error;
    SDL_AudioSpec Format{};
    std::vector<double> Samples; // [-1, 1)
};

LoadedWav LoadWithSdl(const std::string& relative) {
    LoadedWav wav;
    const std::string path = std::string(KESTRANY_TEST_DATA) + "/" + relative;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav.Format, &buffer, &length)) {
        wav.Error = SDL_GetError();
        return wav;
    }
    wav.Ok = true;
    if (wav.Format.format == AUDIO_S16LSB) {
        const auto* pcm = reinterpret_cast<const Sint16*>(buffer);
        for (Uint32 i = 0; i < length / 2; ++i)
            wav.Samples.push_back(pcm[i] / 32768.0);
    }
    SDL_FreeWAV(buffer);
    return wav;
}

double PeakDb(const std::vector<double>& s) {
    double peak = 1e-9;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    return 20.0 * std::log10(peak);
}

double RmsDb(const std::vector<double>& s) {
    double sum = 1e-20;
    for (double v : s)
        sum += v * v;
    return 10.0 * std::log10(sum / static_cast<double>(s.size()));
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * (values.size() - 1))];
}

// Correlation of the loop with itself shifted by `lag`, wrapping round (it is a loop).
double CircularCorrelation(const std::vector<double>& s, size_t lag) {
    double same = 0, shifted = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        same += s[i] * s[i];
        shifted += s[i] * s[(i + lag) % s.size()];
    }
    return shifted / same;
}

// Every sample the start-up loading opens, as the game names the files.
const char* const GameSampleFiles[] = {
    "sound/menu_hover.wav",    "sound/menu_enter.wav",     "sound/menu_leave.wav",
    "sound/city_map.wav",      "sound/checkpoint.wav",     "sound/sfx_crash1.wav",
    "sound/sfx_crash2.wav",    "sound/splash1.wav",        "sound/splash2.wav",
    "sound/scream1.wav",       "sound/scream2.wav",        "sound/skid.wav",
    "sound/cargo_load.wav",    "sound/cargo_unload.wav",   "cars/avia/engine.wav",
    "cars/avia/horn.wav",      "cars/skoda120/engine.wav", "cars/skoda120/horn.wav",
    "cars/transit/engine.wav", "cars/transit/horn.wav",    "cars/vwgolf/engine.wav",
    "cars/vwgolf/horn.wav",    "cars/bmw/engine.wav",      "cars/bmw/horn.wav",
    "cars/liaz/engine.wav",    "cars/liaz/horn.wav",       "cars/chevy/engine.wav",
    "cars/chevy/horn.wav",     "cars/mustang/engine.wav",  "cars/mustang/horn.wav",
};

class SampleFile : public testing::TestWithParam<const char*> {};

TEST_P(SampleFile, LoadsAsMono16BitBelowFullScaleAtACommonLoudness) {
    const LoadedWav wav = LoadWithSdl(GetParam());
    ASSERT_TRUE(wav.Ok) << GetParam() << ": " << wav.Error;
    EXPECT_EQ(wav.Format.format, AUDIO_S16LSB);
    EXPECT_EQ(wav.Format.channels, 1);
    EXPECT_EQ(wav.Format.freq, datagen::EngineNominalRate);
    ASSERT_GT(wav.Samples.size(), 1000u) << "a sample this short cannot be heard";
    EXPECT_LT(PeakDb(wav.Samples), -1.0);
    // Loud enough to be heard next to the music, quiet enough not to drown it.
    EXPECT_GT(RmsDb(wav.Samples), -28.0);
    EXPECT_LT(RmsDb(wav.Samples), -10.0);
}

INSTANTIATE_TEST_SUITE_P(GameSamples, SampleFile, testing::ValuesIn(GameSampleFiles));

class EngineLoop : public testing::TestWithParam<datagen::EngineSoundSpec> {};

TEST_P(EngineLoop, HoldsWholeEngineCyclesAndJoinsWithoutAClick) {
    const datagen::EngineSoundSpec& engine = GetParam();
    const LoadedWav wav = LoadWithSdl("cars/" + std::string(engine.Car) + "/engine.wav");
    ASSERT_TRUE(wav.Ok) << wav.Error;
    const std::vector<double>& s = wav.Samples;
    ASSERT_EQ(s.size(),
              static_cast<size_t>(engine.Cylinders) * engine.FiringPeriod * engine.CyclesInLoop);

    std::vector<double> steps, bends;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    for (size_t i = 2; i < s.size(); ++i)
        bends.push_back(std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    const size_t n = s.size();
    // The seam must look like any other moment of the loop: no jump in value, no kink in slope.
    EXPECT_LE(std::abs(s[0] - s[n - 1]), Percentile(steps, 0.99));
    EXPECT_LE(std::abs((s[1] - s[0]) - (s[n - 1] - s[n - 2])), Percentile(bends, 0.99));
    EXPECT_LE(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), Percentile(bends, 0.99));
}

TEST_P(EngineLoop, RepeatsAtItsFiringPeriod) {
    const datagen::EngineSoundSpec& engine = GetParam();
    const LoadedWav wav = LoadWithSdl("cars/" + std::string(engine.Car) + "/engine.wav");
    ASSERT_TRUE(wav.Ok) << wav.Error;
    // A clear pitch at the firing frequency: the sound resembles itself one firing later far
    // more than half a firing later.
    const double atPeriod = CircularCorrelation(wav.Samples, engine.FiringPeriod);
    const double atHalf = CircularCorrelation(wav.Samples, engine.FiringPeriod / 2);
    EXPECT_GT(atPeriod, 0.3) << engine.Car;
    EXPECT_GT(atPeriod, atHalf + 0.3) << engine.Car;
}

INSTANTIATE_TEST_SUITE_P(Cars, EngineLoop, testing::ValuesIn(datagen::EngineSoundSpecs),
                         [](const auto& info) { return std::string(info.param.Car); });

} // namespace
