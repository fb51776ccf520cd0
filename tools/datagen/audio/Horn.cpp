#include "audio/Horn.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "audio/Biquad.h"

namespace datagen {

namespace {

struct HornVoice {
    std::string_view Car;
    double LowHz; // the two reeds of a dual horn; HighHz 0 for a single horn
    double HighHz;
    double Seconds;
    double FlareHz;    // resonance of the trumpet
    double Brightness; // harmonic roll-off exponent: lower is brassier
    double Attack;     // air horns swell in
};

// clang-format off
constexpr HornVoice Horns[] = {
    //  car          low   high  seconds flare  bright attack
    {"mustang",    349,  440,  0.55,  1800,  1.0,  0.015},
    {"vwgolf",     415,    0,  0.40,  2500,  1.1,  0.010},
    {"bmw",        370,  466,  0.50,  2100,  1.0,  0.012},
    {"liaz",       175,  220,  0.95,   900,  0.8,  0.060},
    {"chevy",      311,  392,  0.60,  1500,  0.9,  0.020},
    {"avia",       233,  294,  0.75,  1200,  0.85, 0.045},
    {"transit",    392,  494,  0.45,  2300,  1.0,  0.012},
    {"skoda120",   494,    0,  0.35,  3000,  1.2,  0.008},
};
// clang-format on

const HornVoice& VoiceOf(std::string_view car) {
    for (const auto& h : Horns)
        if (h.Car == car)
            return h;
    throw std::invalid_argument("no horn for " + std::string(car));
}

// A band-limited buzz: harmonics up to 9 kHz, amplitude 1/k^brightness.
double Buzz(double phase, double frequency, double brightness) {
    double sum = 0;
    for (int k = 1; k * frequency < 9000.0; ++k)
        sum += std::sin(k * phase) / std::pow(k, brightness);
    return sum;
}

} // namespace

Signal SynthesizeHorn(std::string_view car) {
    const HornVoice& h = VoiceOf(car);
    Signal s(Frames(h.Seconds));
    double lowPhase = 0, highPhase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // The reed starts a little flat and settles, like a real diaphragm under pressure.
        const double settle = 1.0 - 0.03 * Decay(t, 0.03);
        const double wobble = 1.0 + 0.002 * std::sin(2 * std::numbers::pi * 6.0 * t);
        lowPhase += 2 * std::numbers::pi * h.LowHz * settle * wobble / EffectRate;
        highPhase += 2 * std::numbers::pi * h.HighHz * settle * wobble / EffectRate;
        double v = Buzz(lowPhase, h.LowHz, h.Brightness);
        if (h.HighHz > 0)
            v += 0.85 * Buzz(highPhase, h.HighHz, h.Brightness);
        s[i] = v * std::min(1.0, t / h.Attack);
    }
    Biquad flare = Biquad::Peak(h.FlareHz, 1.2, 9.0, EffectRate);
    Biquad bell = Biquad::LowPass(h.FlareHz * 2.2, 0.7, EffectRate);
    Biquad cut = Biquad::HighPass(h.LowHz * 0.7, 0.7, EffectRate);
    for (double& v : s)
        v = cut.Process(bell.Process(flare.Process(v)));
    FadeOut(s, 0.05);
    Normalise(s, -15.0);
    return s;
}

} // namespace datagen
