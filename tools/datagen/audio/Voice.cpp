/*
 * Builds a scream in two passes over Frames(v.Seconds) samples at EffectRate. The first pass steps
 * a phase accumulator at a pitch taken from PitchAt, scaled by a 5.5 Hz vibrato of ±2.5 % and by a
 * jitter. Each sample of the source is the pulse's change since the last sample plus breath noise
 * scaled by the flow. The second pass sums four band-pass resonators tuned to v.Formants, fades in
 * over the first 60 ms, then fades the tail and normalises the level.
 */
#include "audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Biquad.h"

namespace datagen {

namespace {

double PitchAt(const ScreamShape& v, double fraction) {
    if (fraction < v.PeakAt) {
        const double x = fraction / v.PeakAt;
        return v.StartHz + (v.PeakHz - v.StartHz) * std::sin(0.5 * std::numbers::pi * x);
    }
    const double x = (fraction - v.PeakAt) / (1.0 - v.PeakAt);
    return v.PeakHz + (v.EndHz - v.PeakHz) * x * x;
}

// Rosenberg pulse over one period: rise for 40 %, close for 16 %, closed for the rest.
double GlottalFlow(double phase) {
    constexpr double open = 0.40, close = 0.16;
    if (phase < open)
        return 0.5 * (1.0 - std::cos(std::numbers::pi * phase / open));
    if (phase < open + close)
        return std::cos(0.5 * std::numbers::pi * (phase - open) / close);
    return 0.0;
}

} // namespace

Signal SynthesizeScream(const ScreamShape& v, Random& rng) {
    const size_t n = Frames(v.Seconds);
    Signal source(n);
    double phase = 0, previousFlow = 0, jitter = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        const double vibrato = 1.0 + 0.025 * std::sin(2 * std::numbers::pi * 5.5 * t);
        const double hz = PitchAt(v, t / v.Seconds) * vibrato * (1.0 + jitter);
        phase += hz / EffectRate;
        // A wrap marks a new period, so a fresh jitter is drawn only between pulses and stays
        // fixed for the whole of the next one.
        if (phase >= 1.0) {
            phase -= 1.0;
            jitter = v.Roughness * rng.Uniform(-1.0, 1.0);
        }
        // Differentiated flow: the lips radiate the flow's rate of change.
        const double flow = GlottalFlow(phase);
        source[i] = (flow - previousFlow) * 8.0 + v.Breath * rng.Gaussian() * flow;
        previousFlow = flow;
    }

    constexpr double formantQ[4] = {6.0, 8.0, 10.0, 12.0};
    constexpr double formantGain[4] = {1.0, 0.7, 0.35, 0.2};
    Biquad formants[4] = {Biquad::BandPass(v.Formants[0], formantQ[0], EffectRate),
                          Biquad::BandPass(v.Formants[1], formantQ[1], EffectRate),
                          Biquad::BandPass(v.Formants[2], formantQ[2], EffectRate),
                          Biquad::BandPass(v.Formants[3], formantQ[3], EffectRate)};
    Signal out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        double sum = 0;
        for (int f = 0; f < 4; ++f)
            sum += formantGain[f] * formants[f].Process(source[i]);
        // The linear ramp reaches full level at 0.06 s, which keeps the resonators' first response
        // from clicking.
        out[i] = sum * std::min(1.0, t / 0.06);
    }
    FadeOut(out, v.Seconds * 0.35);
    Normalise(out, -14.0);
    return out;
}

} // namespace datagen
