#include "audio/EngineLoop.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "audio/Biquad.h"

namespace datagen {

namespace {

// How each engine differs from the others; the rows name the cars of EngineSoundSpecs.
struct EngineCharacter {
    std::string_view Car;
    double PulseWidth; // fraction of the firing period the pressure pulse lasts
    double Breath;     // exhaust noise riding on each pulse
    double Unevenness; // spread of pulse strength between cylinders
    double Jitter;     // random timing spread, fraction of the firing period
    double BodyHz;     // main exhaust resonance
    double BodyQ;
    double PipeHz;    // second, higher resonance
    double MufflerHz; // low-pass that takes off the edge
    double Knock;     // diesel injector clatter, 0 for petrol engines
    double KnockHz;
    double Hum; // pure firing-frequency tone: smoothness
};

// clang-format off
constexpr EngineCharacter Characters[] = {
    //  car         width breath uneven jitter body  Q    pipe  muffler knock knockHz hum
    {"mustang",   0.55, 0.30,  0.45,  0.03,  110, 2.5,  420,  1400,  0.00,    0,  0.35},
    {"vwgolf",    0.35, 0.22,  0.12,  0.02,  190, 1.8,  900,  2600,  0.00,    0,  0.20},
    {"bmw",       0.50, 0.12,  0.06,  0.01,  150, 2.0,  650,  2000,  0.00,    0,  0.55},
    {"liaz",      0.30, 0.35,  0.15,  0.03,   85, 2.2,  380,  1600,  0.55, 2800,  0.25},
    {"chevy",     0.60, 0.35,  0.50,  0.04,   90, 2.8,  330,  1100,  0.00,    0,  0.40},
    {"avia",      0.28, 0.30,  0.18,  0.03,  105, 2.0,  520,  1900,  0.60, 3300,  0.20},
    {"transit",   0.32, 0.25,  0.14,  0.02,  130, 1.8,  700,  2100,  0.25, 3000,  0.25},
    {"skoda120",  0.30, 0.28,  0.20,  0.03,  210, 1.5, 1100,  3000,  0.00,    0,  0.15},
};
// clang-format on

const EngineCharacter& CharacterOf(std::string_view car) {
    for (const auto& c : Characters)
        if (c.Car == car)
            return c;
    throw std::invalid_argument("no engine character for " + std::string(car));
}

// Adds `shape(i)` for i in [0, length) starting at `at`, wrapping round the loop's end.
template <class Shape> void AddWrapped(Signal& loop, double at, size_t length, Shape&& shape) {
    const long start = std::lround(at);
    const long n = static_cast<long>(loop.size());
    for (size_t i = 0; i < length; ++i)
        loop[static_cast<size_t>((((start + static_cast<long>(i)) % n) + n) % n)] += shape(i);
}

Signal FiringPulses(const EngineSoundSpec& sound, const EngineCharacter& c, Random& rng,
                    Signal& knock) {
    const size_t firings = static_cast<size_t>(sound.Cylinders) * sound.CyclesInLoop;
    Signal pulses(firings * sound.FiringPeriod, 0.0);
    knock.assign(pulses.size(), 0.0);

    std::vector<double> cylinderStrength(sound.Cylinders);
    for (double& s : cylinderStrength)
        s = 1.0 + c.Unevenness * rng.Uniform(-1.0, 1.0);

    const size_t width = static_cast<size_t>(c.PulseWidth * sound.FiringPeriod);
    const size_t breathLength = static_cast<size_t>(0.8 * sound.FiringPeriod);
    const size_t knockLength = Frames(0.012);
    for (size_t k = 0; k < firings; ++k) {
        const double at =
            (static_cast<double>(k) + c.Jitter * rng.Uniform(-1.0, 1.0)) * sound.FiringPeriod;
        const double strength =
            cylinderStrength[k % sound.Cylinders] * (1.0 + 0.08 * rng.Uniform(-1.0, 1.0));
        AddWrapped(pulses, at, width, [&](size_t i) {
            return strength * std::sin(std::numbers::pi * static_cast<double>(i) / width);
        });
        AddWrapped(pulses, at, breathLength, [&](size_t i) {
            return c.Breath * strength * rng.Gaussian() *
                   Decay(static_cast<double>(i), 0.25 * sound.FiringPeriod);
        });
        if (c.Knock > 0)
            AddWrapped(knock, at + 0.1 * sound.FiringPeriod, knockLength, [&](size_t i) {
                return c.Knock * strength * rng.Gaussian() *
                       Decay(static_cast<double>(i), 0.0025 * EffectRate);
            });
    }
    return pulses;
}

} // namespace

Signal SynthesizeEngineLoop(const EngineSoundSpec& sound, Random& rng) {
    const EngineCharacter& c = CharacterOf(sound.Car);
    const double rate = EngineNominalRate;
    Signal knock;
    const Signal pulses = FiringPulses(sound, c, rng, knock);

    // Pulses without their average, so the filters do not carry a slow drift round the loop.
    double mean = 0;
    for (double v : pulses)
        mean += v;
    mean /= static_cast<double>(pulses.size());
    Signal centred = pulses;
    for (double& v : centred)
        v -= mean;

    Biquad body = Biquad::BandPass(c.BodyHz, c.BodyQ, rate);
    Biquad pipe = Biquad::BandPass(c.PipeHz, 2.0, rate);
    Biquad muffler = Biquad::LowPass(c.MufflerHz, 0.7, rate);
    Biquad rumble = Biquad::HighPass(18.0, 0.7, rate);
    Signal exhaust = FilterCircular(centred, [&](double x) {
        const double shaped = 0.55 * x + 1.6 * body.Process(x) + 0.6 * pipe.Process(x);
        return rumble.Process(muffler.Process(shaped));
    });

    Biquad knockBand = Biquad::BandPass(c.KnockHz > 0 ? c.KnockHz : 1000.0, 1.5, rate);
    const Signal clatter = FilterCircular(knock, [&](double x) { return knockBand.Process(x); });

    // The hum is a whole number of periods long by construction: firings x period samples.
    const double firingHz = rate / sound.FiringPeriod;
    Signal loop(exhaust.size());
    for (size_t i = 0; i < loop.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hum = std::sin(2 * std::numbers::pi * firingHz * t) +
                           0.4 * std::sin(4 * std::numbers::pi * firingHz * t + 0.6);
        loop[i] = exhaust[i] + clatter[i] + c.Hum * 0.25 * hum;
    }
    Normalise(loop, -17.0);
    return loop;
}

} // namespace datagen
