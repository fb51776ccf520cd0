/*
 * Synthesises the game's short effect sounds as sample signals at EffectRate. Private helpers make
 * raw layers: band-passed noise bursts, exponential sine sweeps, thumps, scrapes, clacks and
 * scattered tiny struck modes. Each public function mixes such layers at offsets given in seconds,
 * shapes them with fades, filters or SoftLimit, and ends with Normalise at its own level. Sounds
 * draw from the Random passed in during construction, so the generator's state shapes the result.
 * The menu and chime sounds ignore it.
 */
#include "audio/EffectSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Biquad.h"

namespace datagen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Noise through a band-pass, with an attack-decay envelope.
Signal NoiseBurst(Random& rng, double length, double centreHz, double q, double attack,
                  double decay) {
    // One Gaussian sample per frame passes through a single band-pass, and the envelope is taken
    // at the frame's time in seconds.
    Signal s(Frames(length));
    Biquad band = Biquad::BandPass(centreHz, q, EffectRate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        s[i] = band.Process(rng.Gaussian()) * AttackDecay(t, attack, decay);
    }
    return s;
}

// A sine whose pitch moves exponentially from one frequency to another.
Signal Sweep(double fromHz, double toHz, double length, double decay) {
    Signal s(Frames(length));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // The pitch runs from fromHz at t = 0 to toHz at t = length. For 500 to 1100 Hz over 0.03
        // s, it is about 742 Hz at 15 ms. Phase is accumulated rather than computed from hz * t,
        // so the glide has no jumps. A second harmonic is added at 0.3.
        const double hz = fromHz * std::pow(toHz / fromHz, t / length);
        phase += TwoPi * hz / EffectRate;
        s[i] = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * AttackDecay(t, 0.002, decay);
    }
    return s;
}

Signal Thump(double hz, double decay) {
    // The pitch falls from 1.8 times hz to hz over five decay times: Thump(65, 0.09) glides from
    // 117 to 65 Hz across 0.45 s.
    return Sweep(hz * 1.8, hz, decay * 5, decay);
}

void LowPass(Signal& s, double hz) {
    Biquad f = Biquad::LowPass(hz, 0.7, EffectRate);
    for (double& v : s)
        v = f.Process(v);
}

void HighPass(Signal& s, double hz) {
    Biquad f = Biquad::HighPass(hz, 0.7, EffectRate);
    for (double& v : s)
        v = f.Process(v);
}

// Converts an offset in seconds to a frame index for MixInto.
size_t At(double seconds) {
    return Frames(seconds);
}

// A short bright tone with a hint of its octave: the menu's voice.
Signal MenuNote(double hz, double length) {
    // The fundamental, its octave and its twelfth, each decaying faster than the one before. The 2
    // ms fade-in softens the onset.
    Signal s = Struck({{hz, 0.05, 1.0}, {hz * 2, 0.025, 0.35}, {hz * 3, 0.012, 0.15}}, length);
    FadeIn(s, 0.002);
    return s;
}

// A crate touching down: a hollow wooden body plus the click of its corner.
Signal CrateDrop(Random& rng, double size) {
    // Dividing by size lowers the body for larger crates: size 1 rings at 95-130 Hz and size 1.3
    // at about 73-100 Hz.
    const double base = rng.Uniform(95.0, 130.0) / size;
    Signal s = Struck({{base, 0.09, 1.0},
                       {base * 2.3, 0.06, 0.6},
                       {base * 3.9, 0.04, 0.35},
                       {base * 6.1, 0.02, 0.2}},
                      0.35);
    MixInto(s, NoiseBurst(rng, 0.05, 1800, 0.8, 0.0005, 0.008), 0, 0.6);
    MixInto(s, Thump(55 / size, 0.08), 0, 0.8);
    return s;
}

// Friction noise whose colour glides from one band to another, with a rough rhythm.
Signal Scrape(Random& rng, double length, double fromHz, double toHz) {
    Signal s(Frames(length));
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = static_cast<double>(i) / s.size();
        // x spans 0..1 over the signal, so sin(pi x) swells and dies once. Since x * length is in
        // seconds, the roughness beats 23 times a second at any length.
        s[i] = rng.Gaussian() * std::sin(std::numbers::pi * x) *
               (0.6 + 0.4 * std::abs(std::sin(TwoPi * 23.0 * x * length)));
    }
    // The pitch of a scrape follows the speed of the slide: start and end colours mixed in turn.
    Biquad from = Biquad::BandPass(fromHz, 1.5, EffectRate);
    Biquad to = Biquad::BandPass(toHz, 1.5, EffectRate);
    // Both filters process every sample so their state stays current. The weight then moves
    // linearly from the start colour to the end colour.
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = static_cast<double>(i) / s.size();
        s[i] = (1.0 - x) * from.Process(s[i]) + x * to.Process(s[i]);
    }
    return s;
}

Signal LatchClack(Random& rng) {
    Signal s = Struck({{1850, 0.02, 1.0}, {3120, 0.015, 0.7}, {4700, 0.008, 0.5}}, 0.12);
    MixInto(s, NoiseBurst(rng, 0.03, 3500, 1.0, 0.0003, 0.004), 0, 0.8);
    MixInto(s, Struck({{1500, 0.015, 0.6}, {2600, 0.01, 0.4}}, 0.08), At(0.045), 0.7);
    return s;
}

// Small bits of metal or glass bouncing: many tiny high modes scattered in time.
void Scatter(Signal& into, Random& rng, int count, double from, double to, double lowHz,
             double highHz, double gain) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform();
        // Squaring a uniform value puts most bits near `from`. The gain below also falls to 0.3 of
        // its range for the latest ones.
        const double when = from + (to - from) * x * x; // dense early, sparse late
        const double hz = rng.Uniform(lowHz, highHz);
        const Signal bit = Struck({{hz, rng.Uniform(0.01, 0.05), 1.0},
                                   {hz * rng.Uniform(1.4, 2.7), rng.Uniform(0.005, 0.03), 0.5}},
                                  0.15);
        MixInto(into, bit, At(when), gain * rng.Uniform(0.3, 1.0) * (1.0 - 0.7 * x));
    }
}

Signal Droplet(double delay) {
    Signal s(At(delay));
    // The chirp is mixed at offset s.size(), just past the silent lead, so the returned signal
    // carries its own delay and callers mix it at 0.
    MixInto(s, Sweep(500, 1100, 0.03, 0.012), s.size(), 1.0);
    return s;
}

} // namespace

Signal MenuHover(Random& rng) {
    Signal s = MenuNote(1760, 0.06);
    MixInto(s, NoiseBurst(rng, 0.01, 5000, 1.0, 0.0003, 0.002), 0, 0.2);
    Normalise(s, -24.0);
    return s;
}

Signal MenuEnter(Random&) {
    Signal s = MenuNote(1046.5, 0.09);
    MixInto(s, MenuNote(1568.0, 0.16), At(0.06), 1.0);
    FadeOut(s, 0.03);
    Normalise(s, -20.0);
    return s;
}

Signal MenuLeave(Random&) {
    Signal s = MenuNote(1568.0, 0.09);
    MixInto(s, MenuNote(1046.5, 0.16), At(0.06), 1.0);
    LowPass(s, 3500);
    FadeOut(s, 0.03);
    Normalise(s, -20.0);
    return s;
}

Signal MapRustle(Random& rng) {
    const double length = 0.75;
    Signal s(Frames(length));
    // The broad swish of the sheet moving through the air.
    Biquad swish = Biquad::BandPass(1400, 0.6, EffectRate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = static_cast<double>(i) / s.size();
        s[i] = 0.25 * swish.Process(rng.Gaussian()) * std::sin(std::numbers::pi * x);
    }
    // The crackle of creases: short bright bursts, clustered where the hands move it.
    for (int i = 0; i < 70; ++i) {
        // About 60% of the crackles fall between 5% and 35% of the length, and the rest fall
        // between 35% and 68%.
        const double when =
            length * (rng.Chance(0.6) ? rng.Uniform(0.05, 0.35) : rng.Uniform(0.35, 0.68));
        const Signal crackle = NoiseBurst(rng, 0.02, rng.Uniform(2000, 7000), rng.Uniform(1.0, 3.0),
                                          0.0004, rng.Uniform(0.001, 0.006));
        MixInto(s, crackle, At(when), rng.Uniform(0.2, 1.0));
    }
    HighPass(s, 400);
    FadeOut(s, 0.1);
    Normalise(s, -20.0);
    return s;
}

Signal CheckpointChime(Random&) {
    auto bell = [](double hz) {
        return Struck({{hz, 0.55, 1.0},
                       {hz * 2.0, 0.35, 0.45},
                       {hz * 2.76, 0.25, 0.3},
                       {hz * 5.4, 0.08, 0.15}},
                      1.0);
    };
    Signal s = bell(1318.5);
    MixInto(s, bell(1975.5), At(0.11), 0.9);
    FadeIn(s, 0.001);
    FadeOut(s, 0.15);
    Normalise(s, -17.0);
    return s;
}

Signal MetalCrash(Random& rng) {
    Signal s = Thump(65, 0.09);
    MixInto(s, NoiseBurst(rng, 0.5, 1200, 0.5, 0.001, 0.06), 0, 1.2);
    // Sheet metal folds in a quick run of crunches, each ringing briefly at its own pitches.
    for (int i = 0; i < 9; ++i) {
        // The 1.5 power crowds the nine crunches toward the start of the first 0.3 s. The weight
        // falls from 1 at 0 to 0.4 at 0.3 s.
        const double when = 0.3 * std::pow(rng.Uniform(), 1.5);
        const double weight = 1.0 - when * 2.0;
        MixInto(s, NoiseBurst(rng, 0.12, rng.Uniform(700, 4000), 1.2, 0.001, 0.02), At(when),
                0.7 * weight);
        std::vector<Mode> panel;
        for (int m = 0; m < 3; ++m)
            panel.push_back(
                {rng.Uniform(300, 3800), rng.Uniform(0.03, 0.15), rng.Uniform(0.1, 0.3)});
        MixInto(s, Struck(panel, 0.4), At(when), weight);
    }
    Scatter(s, rng, 16, 0.1, 0.9, 1500, 5500, 0.25);
    MixInto(s, Scrape(rng, 0.45, 900, 600), At(0.15), 0.3);
    FadeOut(s, 0.2);
    SoftLimit(s, 3.0);
    Normalise(s, -13.0);
    return s;
}

Signal GlassCrash(Random& rng) {
    Signal s = Thump(80, 0.06);
    Signal crack = NoiseBurst(rng, 0.06, 4500, 0.7, 0.0002, 0.006);
    MixInto(s, crack, 0, 1.5);
    Signal hiss(Frames(0.8));
    for (size_t i = 0; i < hiss.size(); ++i)
        hiss[i] = rng.Gaussian() * Decay(static_cast<double>(i) / EffectRate, 0.12);
    HighPass(hiss, 4000);
    MixInto(s, hiss, At(0.01), 0.35);
    Scatter(s, rng, 90, 0.02, 1.0, 2800, 9000, 0.35);
    Scatter(s, rng, 10, 0.05, 0.6, 700, 1800, 0.3); // heavier pieces of the frame
    FadeOut(s, 0.2);
    SoftLimit(s, 3.0);
    Normalise(s, -14.0);
    return s;
}

Signal HarshSplash(Random& rng) {
    const double length = 0.8;
    Signal s = Thump(85, 0.07);
    // The squelch: noise whose colour sinks quickly as the mass settles.
    Signal squelch(Frames(length));
    double shaded = 0;
    for (size_t i = 0; i < squelch.size(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // The cutoff starts at 3800 Hz and sinks toward 300 Hz. The next line is a one-pole
        // low-pass whose step 1 - exp(-2 pi fc / rate) follows the cutoff sample by sample, with
        // its state kept in `shaded`.
        const double cutoff = 300 + 3500 * Decay(t, 0.06);
        shaded += (1.0 - std::exp(-TwoPi * cutoff / EffectRate)) * (rng.Gaussian() - shaded);
        squelch[i] = shaded * AttackDecay(t, 0.004, 0.12);
    }
    HighPass(squelch, 150);
    MixInto(s, squelch, 0, 1.4);
    // The crunch: gritty clicks in the first tenth of a second.
    for (int i = 0; i < 25; ++i)
        MixInto(s, NoiseBurst(rng, 0.015, rng.Uniform(1200, 3000), 2.0, 0.0002, 0.002),
                At(rng.Uniform(0.0, 0.11)), rng.Uniform(0.4, 1.0));
    // Four droplets land near 0.22 to 0.6 s, each jittered by up to 30 ms.
    for (double d : {0.22, 0.31, 0.47, 0.6})
        MixInto(s, Droplet(d + rng.Uniform(-0.03, 0.03)), 0, 0.25);
    FadeOut(s, 0.15);
    SoftLimit(s, 3.0);
    Normalise(s, -13.0);
    return s;
}

Signal SoftSplash(Random& rng) {
    Signal s = Thump(75, 0.09);
    Signal splat = NoiseBurst(rng, 0.4, 500, 0.8, 0.003, 0.07);
    LowPass(splat, 1500);
    MixInto(s, splat, 0, 1.2);
    MixInto(s, Droplet(0.25 + rng.Uniform(-0.02, 0.02)), 0, 0.15);
    FadeOut(s, 0.1);
    Normalise(s, -16.0);
    return s;
}

Signal TyreSkid(Random& rng) {
    const double length = 1.1;
    Signal s(Frames(length));
    double phase = 0, drift = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // `drift` is a leaky random walk, so the pitch wanders slowly around 980 Hz. It also sinks
        // 90 Hz per second, to about 881 Hz at the end.
        drift = 0.9995 * drift + 0.0005 * rng.Gaussian() * 40.0; // slow wander of the pitch
        const double hz = 980.0 + 60.0 * drift - 90.0 * t;
        phase += TwoPi * hz / EffectRate;
        // Stick-slip: the rubber grabs and lets go tens of times a second.
        const double grab = 0.7 + 0.3 * std::sin(TwoPi * 47.0 * t + 2.0 * std::sin(TwoPi * 3 * t));
        s[i] = grab * (std::sin(phase) + 0.35 * std::sin(2 * phase + 0.5) +
                       0.15 * std::sin(3 * phase + 1.1));
    }
    MixInto(s, NoiseBurst(rng, length, 2800, 0.8, 0.05, 0.6), 0, 0.5);
    FadeIn(s, 0.04);
    FadeOut(s, 0.3);
    Normalise(s, -16.0);
    return s;
}

Signal CargoLoad(Random& rng) {
    // The crates are slid and dropped at 0.28, 0.55 and 0.78 s, with a second slide at 0.38 s. The
    // latch shuts at 1.0 s.
    Signal s = Scrape(rng, 0.3, 500, 900);
    MixInto(s, CrateDrop(rng, 1.0), At(0.28), 1.0);
    MixInto(s, Scrape(rng, 0.18, 600, 800), At(0.38), 0.6);
    MixInto(s, CrateDrop(rng, 0.85), At(0.55), 0.85);
    MixInto(s, CrateDrop(rng, 1.2), At(0.78), 0.9);
    MixInto(s, LatchClack(rng), At(1.0), 0.7);
    FadeOut(s, 0.05);
    Normalise(s, -16.0);
    return s;
}

Signal CargoUnload(Random& rng) {
    // The latch opens at the start. Then come slides at 0.12 and 0.6 s and drops at 0.48 and 0.82
    // s.
    Signal s = LatchClack(rng);
    MixInto(s, Scrape(rng, 0.35, 900, 450), At(0.12), 0.8);
    MixInto(s, CrateDrop(rng, 1.3), At(0.48), 1.0);
    MixInto(s, Scrape(rng, 0.2, 800, 500), At(0.6), 0.5);
    MixInto(s, CrateDrop(rng, 1.1), At(0.82), 0.9);
    FadeOut(s, 0.05);
    Normalise(s, -16.0);
    return s;
}

} // namespace datagen
