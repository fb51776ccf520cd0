/*
 * Implements the stateless signal helpers: frame counts, dB conversion, peak and RMS measurement,
 * mixing, raised-cosine fades, exponential envelopes, modal synthesis, tanh limiting and
 * normalisation. Each function reads or rewrites a caller-owned vector, and none keeps anything
 * between calls. SoftLimit and Normalise both measure Peak first and leave a silent signal
 * untouched.
 */
#include "audio/SignalTools.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {

size_t Frames(double seconds, double rate) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * rate));
}

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double Peak(const Signal& s) {
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    return peak;
}

// The 1e-20 floor makes pure silence read -200 dB, the same value returned for an empty signal,
// instead of taking log10(0).
double RmsDb(const Signal& s) {
    if (s.empty())
        return -200.0;
    double sum = 0;
    for (double v : s)
        sum += v * v;
    return 10.0 * std::log10(std::max(sum / static_cast<double>(s.size()), 1e-20));
}

void MixInto(Signal& into, const Signal& add, size_t at, double gain) {
    if (into.size() < at + add.size())
        into.resize(at + add.size(), 0.0);
    for (size_t i = 0; i < add.size(); ++i)
        into[at + i] += gain * add[i];
}

// The gain rises from 0 at sample 0 towards 1 at sample n, and samples from n on are untouched;
// with n = 0 the loop never runs, so nothing divides by zero.
void FadeIn(Signal& s, double seconds, double rate) {
    const size_t n = std::min(s.size(), Frames(seconds, rate));
    for (size_t i = 0; i < n; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / n);
}

void FadeOut(Signal& s, double seconds, double rate) {
    const size_t n = std::min(s.size(), Frames(seconds, rate));
    for (size_t i = 0; i < n; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / n);
}

double Decay(double t, double seconds) {
    return t < 0 ? 0.0 : std::exp(-t / seconds);
}

double AttackDecay(double t, double attack, double decay) {
    if (t < 0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return Decay(t - attack, decay);
}

Signal Struck(const std::vector<Mode>& modes, double length, double rate) {
    Signal s(Frames(length, rate));
    for (const Mode& m : modes)
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            s[i] += m.Gain * std::sin(2.0 * std::numbers::pi * m.Hz * t) * Decay(t, m.Seconds);
        }
    return s;
}

// Dividing by peak makes drive relative, and the tanh(drive) divisor keeps the peak where it was:
// with drive 2, a sample at half the peak becomes about 0.79 of it.
void SoftLimit(Signal& s, double drive) {
    const double peak = Peak(s);
    if (peak <= 0)
        return;
    for (double& v : s)
        v = std::tanh(drive * v / peak) / std::tanh(drive) * peak;
}

// Example: RMS -20 dB with a target of -14 dB asks for x1.995, but a 0.6 peak under a -1.5 dB
// ceiling (0.841) allows only x1.40, so 1.40 is used.
void Normalise(Signal& s, double targetRmsDb, double peakCeilingDb) {
    const double peak = Peak(s);
    if (peak <= 0)
        return;
    const double gain = std::min(DbToGain(targetRmsDb - RmsDb(s)), DbToGain(peakCeilingDb) / peak);
    for (double& v : s)
        v *= gain;
}

std::vector<float> ToFloat(const Signal& s) {
    return {s.begin(), s.end()};
}

} // namespace datagen
