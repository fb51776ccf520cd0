// Synthesizes the seamless engine loops described by EngineSoundSpecs.
//
// Model: every firing sends a pressure pulse (plus a breath of noise) down the exhaust; the
// pulses of one engine cycle differ a little per cylinder (which gives a V8 its burble), are
// shaped by the exhaust's resonances and a muffler low-pass, and diesels add a sharp injector
// knock. Everything is placed and filtered circularly, so the end of the file runs into its
// start without a seam.
#pragma once

#include "audio/EngineSoundSpec.h"
#include "audio/SignalTools.h"
#include "common/Random.h"

namespace datagen {

// One engine loop at EngineNominalRate, normalised; its length is
// Cylinders x FiringPeriod x CyclesInLoop samples.
Signal SynthesizeEngineLoop(const EngineSoundSpec& sound, Random& rng);

} // namespace datagen
