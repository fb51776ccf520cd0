// The game's one-shot effects, each synthesized from noise, resonances and modal partials.
//
// Every function returns a finished, normalised sound at EffectRate; the random stream only
// decides details (where a shard falls, how a box resonates), never the character.
#pragma once

#include "audio/SignalTools.h"
#include "common/Random.h"

namespace datagen {

Signal MenuHover(Random& rng); // a soft tick under the cursor
Signal MenuEnter(Random& rng); // a rising two-note confirm
Signal MenuLeave(Random& rng); // a falling two-note back
Signal MapRustle(Random& rng); // a paper city map unfolded
Signal CheckpointChime(Random& rng);
Signal MetalCrash(Random& rng);  // body panels crumple, bits rattle down
Signal GlassCrash(Random& rng);  // a window shatters onto the road
Signal HarshSplash(Random& rng); // a wet, crunching hit (blood on)
Signal SoftSplash(Random& rng);  // a dull thump with a splat
Signal TyreSkid(Random& rng);
Signal CargoLoad(Random& rng);   // crates slid in and stacked, the door latched
Signal CargoUnload(Random& rng); // the latch, crates slid out and set down

} // namespace datagen
