/*
 * Builds second-order filter sections from a frequency and a Q, then runs samples through them one
 * at a time. Each factory gets cos, sin and alpha of the angular frequency from Prepare and passes
 * six raw coefficients to the constructor, which divides them all by a0. Process carries two state
 * words between calls, so a filter must see its samples in order; Reset clears only those words.
 */
#include "audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {

namespace {

struct Design {
    double Cos, Sin, Alpha;
};

Design Prepare(double frequency, double q, double sampleRate) {
    // Keep the centre safely below Nyquist so a table value can never make the filter unstable.
    const double f = std::clamp(frequency, 1.0, sampleRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    // Q is floored at 0.05 so alpha stays finite and positive for a zero or negative Q; for 1000
    // Hz at 44100 Hz, w is about 0.142.
    return {std::cos(w), std::sin(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}

} // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : B0(b0 / a0), B1(b1 / a0), B2(b2 / a0), A1(a1 / a0), A2(a2 / a0) {}

Biquad Biquad::LowPass(double frequency, double q, double sampleRate) {
    const Design d = Prepare(frequency, q, sampleRate);
    return {(1 - d.Cos) / 2, 1 - d.Cos, (1 - d.Cos) / 2, 1 + d.Alpha, -2 * d.Cos, 1 - d.Alpha};
}

Biquad Biquad::HighPass(double frequency, double q, double sampleRate) {
    const Design d = Prepare(frequency, q, sampleRate);
    return {(1 + d.Cos) / 2, -(1 + d.Cos), (1 + d.Cos) / 2, 1 + d.Alpha, -2 * d.Cos, 1 - d.Alpha};
}

Biquad Biquad::BandPass(double frequency, double q, double sampleRate) {
    const Design d = Prepare(frequency, q, sampleRate);
    return {d.Alpha, 0, -d.Alpha, 1 + d.Alpha, -2 * d.Cos, 1 - d.Alpha};
}

Biquad Biquad::Peak(double frequency, double q, double gainDb, double sampleRate) {
    const Design d = Prepare(frequency, q, sampleRate);
    const double a = std::pow(10.0, gainDb / 40.0);
    return {1 + d.Alpha * a, -2 * d.Cos, 1 - d.Alpha * a,
            1 + d.Alpha / a, -2 * d.Cos, 1 - d.Alpha / a};
}

double Biquad::Process(double x) {
    const double y = B0 * x + Z1;
    // Z1 reads the old Z2 before Z2 is overwritten below, so these two lines cannot swap.
    Z1 = B1 * x - A1 * y + Z2;
    Z2 = B2 * x - A2 * y;
    return y;
}

void Biquad::Reset() {
    Z1 = Z2 = 0;
}

} // namespace datagen
