#include "game/GameMusic.h"

#include "engine/Resources.h"
#include "sound/Sound.h"

#include <array>
#include <stdexcept>

namespace kestrany {

namespace {

struct TMenuMusic {
    int Screen;
    int Order;
};

constexpr std::array<TMenuMusic, 3> MenuMusic{{
    {6, 179}, // mission accomplished
    {7, 178}, // mission failed
    {8, 0},   // briefing and car choice
}};

} // namespace

int MenuMusicOrder(int screen) {
    for (const TMenuMusic& row : MenuMusic)
        if (row.Screen == screen)
            return row.Order;
    return NoMusicChange;
}

void PlayMusicFrom(int order) {
    if (!Sound)
        throw std::logic_error("The sound player has not been started.");
    Sound->PlayModule(Resources.GetModule("music"), order);
}

} // namespace kestrany
