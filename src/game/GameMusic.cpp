/*
 * Plays the game's single tracker module, registered as "music", from a given order.
 */
#include "game/GameMusic.h"

#include "engine/Resources.h"
#include "sound/Sound.h"

#include <stdexcept>

namespace kestrany {

void PlayMusicFrom(int order) {
    if (!Sound)
        throw std::logic_error("The sound player has not been started.");
    Sound->PlayModule(Resources.GetModule("music"), order);
}

} // namespace kestrany
