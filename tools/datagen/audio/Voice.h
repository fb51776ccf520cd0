// A small source-filter voice for the pedestrians' screams.
//
// Source: a Rosenberg glottal pulse train whose pitch glides up and falls away, with vibrato,
// jitter and breath noise. Filter: four parallel formant resonators fixed by the vowel.
#pragma once

#include "audio/SignalTools.h"
#include "common/Random.h"

namespace datagen {

struct ScreamShape {
    double StartHz, PeakHz, EndHz; // pitch contour: rise to the peak at PeakAt, then fall
    double PeakAt;                 // fraction of the length
    double Seconds;
    double Formants[4]; // vowel resonances, Hz
    double Breath;      // aspiration noise against the pulses
    double Roughness;   // period-to-period jitter: strain in the voice
};

Signal SynthesizeScream(const ScreamShape& shape, Random& rng);

} // namespace datagen
