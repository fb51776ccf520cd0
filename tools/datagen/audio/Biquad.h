// A second-order IIR filter section (the RBJ audio-cookbook designs).
//
// Every sound of the generator is shaped by a handful of these: resonances of bodies and
// pipes, formants of a voice, the tone of noise. A Biquad owns only its coefficients and its
// two-sample state, so copies are independent filters.
#pragma once

namespace datagen {

class Biquad {
public:
    static Biquad LowPass(double frequency, double q, double sampleRate);
    static Biquad HighPass(double frequency, double q, double sampleRate);
    static Biquad BandPass(double frequency, double q, double sampleRate); // 0 dB at the centre
    static Biquad Peak(double frequency, double q, double gainDb, double sampleRate);

    double Process(double x); // one sample through the filter
    void Reset();             // forget the state, keep the design

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double B0, B1, B2, A1, A2; // coefficients divided by a0
    double Z1 = 0, Z2 = 0;     // transposed direct form II state
};

} // namespace datagen
