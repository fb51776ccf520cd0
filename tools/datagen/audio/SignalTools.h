// Small building blocks shared by every synthesized sound: the signal type, mixing, fades,
// envelopes, loudness measurement and normalisation, and circular filtering for loops.
//
// Signals are plain vectors of doubles in [-1, 1] owned by the caller; nothing here keeps state.
#pragma once

#include <cstddef>
#include <vector>

namespace datagen {

using Signal = std::vector<double>;

constexpr double EffectRate = 22050.0; // every effect, horn and engine loop is written at this rate

size_t Frames(double seconds, double rate = EffectRate);               // length in samples, rounded
double DbToGain(double db);                                            // -6 -> 0.501...
double Peak(const Signal& s);                                          // largest magnitude
double RmsDb(const Signal& s);                                         // loudness, dB of full scale
void MixInto(Signal& into, const Signal& add, size_t at, double gain); // grows `into` if needed
void FadeIn(Signal& s, double seconds, double rate = EffectRate);      // raised-cosine ramps
void FadeOut(Signal& s, double seconds, double rate = EffectRate);
double Decay(double t, double seconds);                    // exp(-t / seconds), t >= 0
double AttackDecay(double t, double attack, double decay); // linear rise, then Decay

// One decaying sinusoidal mode of a struck object.
struct Mode {
    double Hz, Seconds, Gain;
};
Signal Struck(const std::vector<Mode>& modes, double length, double rate = EffectRate);

// Rounds off the highest peaks (tanh saturation at `drive` times the signal's peak), so that
// short, spiky impacts can be as loud as the steady sounds without clipping.
void SoftLimit(Signal& s, double drive);

// Scales to the target RMS loudness unless that would push the peak above the ceiling, in
// which case the ceiling wins: every file lands at the same loudness and none can clip.
void Normalise(Signal& s, double targetRmsDb, double peakCeilingDb = -1.5);

// Runs a stateful filter over the signal as if it repeated forever (two passes, the second
// kept), so a loop filtered this way joins without a step at its seam.
template <class Filter> Signal FilterCircular(const Signal& loop, Filter&& filter) {
    Signal out(loop.size());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < loop.size(); ++i)
            out[i] = filter(loop[i]);
    return out;
}

std::vector<float> ToFloat(const Signal& s);

} // namespace datagen
