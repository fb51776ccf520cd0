// Car horns: one or two buzzing reed tones shaped by the horn's flare resonance.
//
// Each car of EngineSoundSpecs has its own row (pitch pair, length, tone); unknown cars are a
// programming error and throw.
#pragma once

#include <string_view>

#include "audio/SignalTools.h"

namespace datagen {

Signal SynthesizeHorn(std::string_view car);

} // namespace datagen
