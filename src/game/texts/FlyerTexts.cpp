// What the people at the restaurants of mission 19 shout when the flyers arrive, one per
// restaurant reached, in the order they are reached.
#include "game/texts/TextTables.h"

namespace kestrany {

// clang-format off
const std::array<TLanguageString, FlyerExclamationCount> FlyerExclamations{{
    {{"Awesome, flyers!", "Jéé letáčky!"}},
    {{"Gee flyers!",      "Jů letáčky!"}},
    {{"Hurray, flyers!",  "Hele letáčky!"}},
    {{"Super! Flyers",    "Super! Letáčky!"}},
    {{"Flyers?",          "Letáčky?"}},
    {{"Cool flyers!",     "Bezva letáčky!"}},
    {{"Finally flyers?",  "Konečně letáčky!"}},
    {{"Flyers again?",    "Zase letáčky!"}},
}};
// clang-format on

} // namespace kestrany
