// Where each tune lives in the one music module, and the composition of the whole module.
//
// The game switches tunes by jumping to an order; each section below starts at such an
// order, fills the orders up to the next section with its own patterns, and ends with a jump
// back to its loop point, so a tune never runs into the next one.
#pragma once

#include <string_view>
#include <vector>

#include "audio/Tunes.h"
#include "audio/XmModule.h"
#include "common/Random.h"

namespace datagen {

struct MusicSection {
    std::string_view Use; // where the game plays it
    int FirstOrder;       // the order the game jumps to
    int LastOrder;        // the order that jumps back
    int LoopOrder;        // where the jump lands: the start, or past a one-time jingle
    int LoopRow;          // row of LoopOrder the jump lands on (< 64)
    TuneSpec (*Tune)();
};

// In order position; together they cover every order of the module.
const std::vector<MusicSection>& MusicSections();

// The whole module: instruments, patterns and orders. Throws std::invalid_argument when a
// tune's arrangement does not fit its section.
XmModule ComposeMusic(Random& rng);

} // namespace datagen
