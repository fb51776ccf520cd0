// The music's instrument set: drums, basses, leads, a pad, plucks, keys and a bell, each a
// sample synthesized in code with its volume envelope, tuning and vibrato.
//
// Tonal loops are built additively with every partial on a whole number of cycles per loop,
// so they loop without a click; struck sounds are one-shot samples.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/XmModule.h"
#include "common/Random.h"

namespace datagen {

// Instrument numbers as the patterns use them (1-based, in the order of MakeInstruments).
enum class Instrument : uint8_t {
    Kick = 1,
    Snare,
    ClosedHat,
    OpenHat,
    SynthBass,  // bright saw bass for the driving tunes
    RoundBass,  // soft fingered bass
    SquareLead, // hollow, a little chorused: the catchy tunes
    BrassLead,  // bright saw lead: the triumphant lines
    StringPad,  // three detuned saws, slow attack
    Pluck,      // plucked string
    Keys,       // electric piano
    Bell,       // glockenspiel
};

std::vector<XmInstrument> MakeInstruments(Random& rng);

} // namespace datagen
