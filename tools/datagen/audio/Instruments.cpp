/*
 * Builds the twelve music instruments as XM samples. Tonal voices are sums of sine partials placed
 * on whole bins of one fixed-length loop, so every partial ends exactly where it began and the
 * sample repeats without a click. Drums, plucks and struck sounds are one-shot samples made sample
 * by sample. Each instrument is then given its tuning, envelope, vibrato and panning.
 * MakeInstruments pushes them in the exact order of the Instrument enum, because patterns refer to
 * instruments by that 1-based position.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Biquad.h"
#include "audio/SignalTools.h"

namespace datagen {

namespace {

constexpr double Rate = 22050.0;
constexpr double TwoPi = 2.0 * std::numbers::pi;

// Loops are LoopFrames long; a partial on bin b makes exactly b cycles per loop.
constexpr int LoopFrames = 8400;
constexpr int RootBin = 100; // 262.5 Hz, just above middle C
// 22050 / 8400 = 2.625 Hz per bin, so RootBin 100 sounds at 262.5 Hz and a bin one higher or lower
// detunes by 2.625 Hz.
constexpr double BinHz = Rate / LoopFrames;

struct Partial {
    // Half bins are allowed only where twice the loop still holds whole cycles; RootBin / 2.0 = 50
    // is itself whole.
    double Bin; // whole number: cycles per loop
    double Gain;
};

std::vector<int16_t> ToPcm(Signal s, double peak = 0.9) {
    const double top = Peak(s);
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(s[i] / (top > 0 ? top : 1) * peak * 32767.0));
    return pcm;
}

XmInstrument Looped(const char* name, const std::vector<Partial>& partials, Random& rng) {
    Signal s(LoopFrames, 0.0);
    for (const Partial& p : partials) {
        // Random start phases keep the many partials from all peaking together at sample 0, which
        // would waste headroom after ToPcm normalises.
        const double phase = rng.Uniform(0.0, TwoPi);
        for (int i = 0; i < LoopFrames; ++i)
            s[i] += p.Gain * std::sin(TwoPi * p.Bin * i / LoopFrames + phase);
    }
    XmInstrument in;
    in.Name = name;
    in.Data = ToPcm(s);
    in.LoopStart = 0;
    in.LoopLength = LoopFrames;
    // The loop's pitch is the root bin, whatever sub-octave or detuned partials are added around
    // it.
    in.TuneTo(RootBin * BinHz, Rate);
    return in;
}

// A sawtooth (or, with oddOnly, a square) as partials up to `topHz`, rolled off by `slope`.
std::vector<Partial> Harmonics(int rootBin, double topHz, double slope, bool oddOnly,
                               double gain = 1.0) {
    std::vector<Partial> out;
    // With RootBin 100 and topHz 6000, the terms go up to k = 22 (5775 Hz); 23 × 262.5 = 6037.5 Hz
    // is left out. With oddOnly, the series stops at the last odd k under the limit.
    for (int k = 1; k * rootBin * BinHz < topHz; k += oddOnly ? 2 : 1)
        out.push_back({static_cast<double>(k * rootBin), gain / std::pow(k, slope)});
    return out;
}

void Append(std::vector<Partial>& to, const std::vector<Partial>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

XmInstrument OneShot(const char* name, const Signal& s) {
    XmInstrument in;
    in.Name = name;
    in.Data = ToPcm(s);
    return in;
}

XmInstrument Kick() {
    Signal s(Frames(0.4, Rate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        // The phase is accumulated instead of being computed from t, so the frequency can sweep
        // from 48 + 110 Hz toward 48 Hz without the waveform jumping.
        phase += TwoPi * (48.0 + 110.0 * Decay(t, 0.03)) / Rate;
        s[i] =
            std::sin(phase) * Decay(t, 0.16) + 0.3 * Decay(t, 0.002) * std::sin(TwoPi * 1500 * t);
    }
    FadeOut(s, 0.05, Rate);
    XmInstrument in = OneShot("kick", s);
    in.PlayAtOwnRate(Rate);
    return in;
}

XmInstrument NoiseDrum(const char* name, Random& rng, double length, double toneGain,
                       double noiseDecay, double highPassHz) {
    Signal s(Frames(length, Rate));
    Biquad cut = Biquad::HighPass(highPassHz, 0.7, Rate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double body = std::sin(TwoPi * 185 * t) + 0.5 * std::sin(TwoPi * 330 * t);
        s[i] =
            toneGain * body * Decay(t, 0.05) + cut.Process(rng.Gaussian()) * Decay(t, noiseDecay);
    }
    FadeOut(s, 0.02, Rate);
    XmInstrument in = OneShot(name, s);
    in.PlayAtOwnRate(Rate);
    return in;
}

XmInstrument Hat(const char* name, Random& rng, double decay, double length, int panning) {
    // Cymbal metal: square-ish partials at inharmonic ratios, plus bright noise.
    constexpr double ratios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
    Signal s(Frames(length, Rate));
    Biquad cut = Biquad::HighPass(7000, 0.7, Rate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        double metal = 0;
        for (double r : ratios)
            metal += std::sin(TwoPi * 410 * r * t) > 0 ? 1.0 : -1.0;
        s[i] = cut.Process(0.15 * metal + rng.Gaussian()) * Decay(t, decay);
    }
    FadeOut(s, 0.01, Rate);
    XmInstrument in = OneShot(name, s);
    in.PlayAtOwnRate(Rate);
    in.Panning = panning;
    return in;
}

XmInstrument PluckString(Random& rng) {
    constexpr int period = 84;
    Signal s(Frames(1.4, Rate));
    Biquad soften = Biquad::LowPass(5000, 0.7, Rate);
    // The first period is filled with lowpassed noise; each later sample feeds back from one
    // period earlier.
    for (int i = 0; i < period; ++i)
        s[i] = soften.Process(rng.Uniform(-1.0, 1.0));
    for (size_t i = period; i < s.size(); ++i)
        s[i] = 0.996 * 0.5 * (s[i - period] + s[i - period - (i > period ? 1 : 0)]);
    FadeOut(s, 0.1, Rate);
    XmInstrument in = OneShot("pluck", s);
    in.TuneTo(Rate / (period + 0.5), Rate);
    in.Panning = 96;
    return in;
}

// A struck one-shot whose first mode is the root: it plays in tune like the loops.
XmInstrument StruckInstrument(const char* name, const std::vector<Mode>& modes, double length) {
    Signal s = Struck(modes, length, Rate);
    // A 2 ms fade-in keeps the first sample from starting with a click.
    FadeIn(s, 0.002, Rate);
    FadeOut(s, 0.1, Rate);
    XmInstrument in = OneShot(name, s);
    in.TuneTo(modes.front().Hz, Rate);
    return in;
}

// `sustain` is an index into `envelope`. Every call here passes 2, which is the third and last
// point, so the note holds there until release and then fades by `fadeout`.
void Sustained(XmInstrument& in, std::vector<XmEnvelopePoint> envelope, int sustain, int fadeout) {
    in.Envelope = std::move(envelope);
    in.SustainPoint = sustain;
    in.Fadeout = fadeout;
}

} // namespace

std::vector<XmInstrument> MakeInstruments(Random& rng) {
    std::vector<XmInstrument> set;
    set.push_back(Kick());
    set.push_back(NoiseDrum("snare", rng, 0.3, 0.6, 0.09, 1200));
    set.push_back(Hat("closed hat", rng, 0.025, 0.12, 150));
    set.push_back(Hat("open hat", rng, 0.22, 0.5, 150));

    std::vector<Partial> saw = Harmonics(RootBin, 6000, 1.0, false);
    // Bin 50 is an octave below the 262.5 Hz root and still makes exactly 50 whole cycles per
    // loop.
    saw.push_back({RootBin / 2.0, 0.6}); // sub-octave for weight
    XmInstrument synthBass = Looped("synth bass", saw, rng);
    Sustained(synthBass, {{0, 64}, {4, 50}, {16, 40}}, 2, 3000);
    set.push_back(synthBass);

    XmInstrument roundBass =
        Looped("round bass", {{RootBin, 1.0}, {2.0 * RootBin, 0.3}, {3.0 * RootBin, 0.08}}, rng);
    Sustained(roundBass, {{0, 64}, {8, 46}, {60, 28}}, 2, 2500);
    set.push_back(roundBass);

    std::vector<Partial> square = Harmonics(RootBin, 5000, 1.0, true);
    // Odd harmonics of bin 101 sit k × 2.625 Hz above those of bin 100, so each pair beats slowly
    // against the other.
    Append(square, Harmonics(RootBin + 1, 5000, 1.0, true, 0.5)); // a slow chorus beat
    XmInstrument squareLead = Looped("square lead", square, rng);
    Sustained(squareLead, {{0, 0}, {2, 64}, {12, 50}}, 2, 1200);
    squareLead.VibratoDepth = 3;
    squareLead.VibratoRate = 18;
    squareLead.VibratoSweep = 40;
    set.push_back(squareLead);

    XmInstrument brassLead = Looped("brass lead", Harmonics(RootBin, 5500, 1.15, false), rng);
    Sustained(brassLead, {{0, 0}, {4, 64}, {14, 54}}, 2, 1000);
    brassLead.VibratoDepth = 4;
    brassLead.VibratoRate = 16;
    brassLead.VibratoSweep = 60;
    set.push_back(brassLead);

    std::vector<Partial> pad;
    // Three saws on bins 99, 100 and 101 sit 2.625 Hz apart, which gives the ensemble shimmer; the
    // middle one is the tuned root.
    for (int bin : {RootBin - 1, RootBin, RootBin + 1})
        Append(pad, Harmonics(bin, 3500, 1.3, false));
    XmInstrument stringPad = Looped("string pad", pad, rng);
    Sustained(stringPad, {{0, 0}, {30, 64}, {60, 56}}, 2, 500);
    stringPad.Volume = 40;
    set.push_back(stringPad);

    set.push_back(PluckString(rng));

    constexpr double root = RootBin * BinHz;
    XmInstrument keys = StruckInstrument(
        "keys",
        {{root, 1.1, 1.0}, {2 * root, 0.45, 0.35}, {3 * root, 0.25, 0.1}, {14 * root, 0.02, 0.06}},
        1.6);
    keys.Panning = 160;
    set.push_back(keys);

    XmInstrument bell = StruckInstrument("bell",
                                         {{root, 0.9, 1.0},
                                          {2.76 * root, 0.35, 0.4},
                                          {5.4 * root, 0.15, 0.2},
                                          {8.93 * root, 0.06, 0.08}},
                                         1.4);
    set.push_back(bell);
    return set;
}

} // namespace datagen
