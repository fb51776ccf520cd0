// Facts about the making of the game, one for each bonus place of the free mission 28. The
// places are reached from the last one added, so a player reads them from 5 down to 0.
#include "game/texts/TextTables.h"

namespace kestrany {

// clang-format off
const std::array<TLanguageString, BonusFactCount> BonusFacts{{
    {{"The ratio of coke and Velmirka was 28 to 1",
      "Kola a Velmirka se pily v poměru 28 ku 1"}},
    {{"Developer day took place 13 times, on 5 different places",
      "Vývojářský den proběhl 13krát, na 5 různých místech"}},
    {{"Two team members own a red car",
      "Dva členové týmu mají červené auto"}},
    {{"There is a real village called Kestrany, too",
      "Kestrany jsou i skutečná vesnice"}},
    {{"The development time was 18 earth months with some breaks",
      "Vývoj trval 18 pozemských měsíců s několika přestávkami"}},
    {{"There is 1562 city lights in Kestrany",
      "V Kestranech svítí 1562 pouličních lamp"}},
}};
// clang-format on

} // namespace kestrany
