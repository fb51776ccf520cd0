// The "sounds" generator module: every sample file the game loads at start-up.
#include <string>

#include "audio/EffectSounds.h"
#include "audio/EngineLoop.h"
#include "audio/Horn.h"
#include "audio/Voice.h"
#include "common/Generator.h"
#include "common/WavWriter.h"

namespace datagen {

namespace {

using EffectRecipe = Signal (*)(Random&);

// One row of the Effects table: the output path and the function that synthesizes its samples.
struct EffectFile {
    const char* File;
    EffectRecipe Make;
};

// The parameters go to SynthesizeScream along with the shared generator, so this sound depends on
// the seed and on what earlier recipes drew from it.
Signal ManScream(Random& rng) {
    // A man's open "aah", rising in shock and breaking off.
    return SynthesizeScream({220, 430, 260, 0.3, 1.15, {760, 1180, 2550, 3500}, 0.25, 0.03}, rng);
}

Signal WomanScream(Random& rng) {
    // A higher, brighter "eeh" with a longer held peak.
    return SynthesizeScream({560, 960, 700, 0.45, 1.05, {620, 2150, 2950, 3900}, 0.2, 0.02}, rng);
}

// clang-format off
constexpr EffectFile Effects[] = {
    {"sound/menu_hover.wav",   MenuHover},
    {"sound/menu_enter.wav",   MenuEnter},
    {"sound/menu_leave.wav",   MenuLeave},
    {"sound/city_map.wav",     MapRustle},
    {"sound/checkpoint.wav",   CheckpointChime},
    {"sound/sfx_crash1.wav",   MetalCrash},
    {"sound/sfx_crash2.wav",   GlassCrash},
    {"sound/splash1.wav",      HarshSplash},
    {"sound/splash2.wav",      SoftSplash},
    {"sound/scream1.wav",      ManScream},
    {"sound/scream2.wav",      WomanScream},
    {"sound/skid.wav",         TyreSkid},
    {"sound/cargo_load.wav",   CargoLoad},
    {"sound/cargo_unload.wav", CargoUnload},
};
// clang-format on

void GenerateSounds(GeneratorContext& context) {
    // Recipes run in table order against the one context Random, so inserting or reordering rows
    // can change every sound generated after the change.
    for (const EffectFile& effect : Effects)
        WriteWav(context.File(effect.File), ToFloat(effect.Make(context.Rng)),
                 static_cast<int>(EffectRate));
    // Each car gets an engine loop written at EngineNominalRate and a horn written at EffectRate;
    // the horn call takes only the car name and no Random.
    for (const EngineSoundSpec& engine : EngineSoundSpecs) {
        const std::string folder = "cars/" + std::string(engine.Car) + "/";
        WriteWav(context.File(folder + "engine.wav"),
                 ToFloat(SynthesizeEngineLoop(engine, context.Rng)), EngineNominalRate);
        WriteWav(context.File(folder + "horn.wav"), ToFloat(SynthesizeHorn(engine.Car)),
                 static_cast<int>(EffectRate));
    }
}

// This is a namespace-scope object, so it registers the generator during static initialisation,
// before main runs.
GeneratorRegistration registration("sounds", 30, GenerateSounds);

} // namespace

} // namespace datagen
