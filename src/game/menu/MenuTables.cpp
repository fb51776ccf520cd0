#include "game/menu/MenuTables.h"

#include "game/PlayerData.h"

#include <array>
#include <bit>

namespace kestrany {

namespace {

// PENDING: stand-in rows until the game's text tables land.
struct TPendingMission {
    int Giver;
    TLanguageString Title;
    std::uint32_t Cars;
};

constexpr std::uint32_t Cars(std::initializer_list<int> cars) {
    std::uint32_t set = 0;
    for (int car : cars)
        set |= 1u << car;
    return set;
}

const std::array<TPendingMission, 29> PendingMissions{{
    {0, {{"None", "Žádné"}}, 0},
    {0, {{"A driver wanted", "Hledá se řidič"}}, Cars({7})},
    {1, {{"We’ll try U out first", "Nejdříve si tě otestujem"}}, Cars({6, 7})},
    {1, {{"U´re our man!", "Teď už jsi náš člověk"}}, Cars({6})},
    {0, {{"Sweets for the sweet...", "Cukr, káva, limonáda..."}}, Cars({6})},
    {0, {{"Red or blue?", "Červený nebo modrý?"}}, Cars({6})},
    {1, {{"Cargo to Panama", "Cargo do Panamy"}}, Cars({6})},
    {0, {{"Promotion", "Povýšení"}}, Cars({6})},
    {1, {{"Caution fragile", "Pozor křehké!"}}, Cars({5, 6})},
    {1, {{"Velmirka Sunrise", "Velmirka Sunrise"}}, Cars({5})},
    {0, {{"Tonic trouble", "To nic není"}}, Cars({5, 6})},
    {0, {{"Sicilia", "Sicílie"}}, Cars({5, 6})},
    {1, {{"Running errands", "Velký nákup"}}, Cars({5})},
    {0, {{"Buy yourself handgloves", "Kup si rukavičky"}}, Cars({5})},
    {2, {{"Drive Miss Daisy", "Řidič slečny Daisy"}}, Cars({1, 5})},
    {0, {{"A friend for good and bad", "Kamarád do deště"}}, Cars({1, 5})},
    {2, {{"Fancy a limo?", "Je libo limo?"}}, Cars({1})},
    {2, {{"Show me how fast it goes...", "Ukaž mi, co to umí..."}}, Cars({2})},
    {2, {{"Mafia chase", "Francouzská spojka"}}, Cars({2, 5})},
    {0, {{"Speeding ads", "Pojízdná reklama"}}, Cars({1, 2, 6})},
    {2, {{"Science rules", "Petriho misky"}}, Cars({3, 6})},
    {2, {{"A cup for Stanley", "Stanleyho pohár"}}, Cars({3, 6})},
    {0, {{"Garbage gatherer", "Úklid ulic"}}, Cars({4})},
    {0, {{"ER Emergency", "Mochomůrky bílé"}}, Cars({3, 4})},
    {0, {{"Waste disposal", "Popelářem"}}, Cars({3, 4})},
    {2, {{"Awards ride", "Jízda králů"}}, Cars({2, 4})},
    {2, {{"The stakes are high", "Vysoká sázka"}}, Cars({2, 3, 4, 6})},
    {2, {{"Harvest", "Zasloužená odměna"}}, Cars({0})},
    {0, {{"Kestrany special ", "Kestrany speciál"}}, Cars({0, 1, 2, 3, 4, 5, 6, 7})},
}};

const TLanguageString PendingBriefing{{"Welcome to Kestrany. We are urgently looking for a driver.",
                                       "Vítej v Kestranech. Naléhavě hledáme řidiče."}};

const std::array<TLanguageString, 42> PendingTexts{{
    {{"English", "Čeština"}},
    {{"Start/Continue", "Start/pokračovat"}},
    {{"Restart mission", "Restartovat misi"}},
    {{"Options", "Nastavení"}},
    {{"Quit game", "Konec hry"}},
    {{"Camera view", "Kamera"}},
    {{"Top", "Nadhled"}},
    {{"Chase", "Zpoza"}},
    {{"Music", "Hudba"}},
    {{"Sound", "Zvuk"}},
    {{"Language", "Jazyk"}},
    {{"Return", "Zpět"}},
    {{"Use left/right arrow to change values ", "Použij šipky vlevo/vpravo ke změně hodnoty "}},
    {{"Mission", "Mise"}},
    {{"Continue", "Pokračovat"}},
    {{"Mission accomplished", "Mise dokončena"}},
    {{"Score earned: %d", "Bodový zisk: %d"}},
    {{"Mission %d", "Mise %d"}},
    {{"Select car:", "Vyber auto:"}},
    {{"Mission failed", "Mise nedokončena"}},
    {{"Restart", "Znova"}},
    {{"Gas", "Benzín"}},
    {{"Use right arrow to change values", "Použij šipku vpravo ke změně hodnoty"}},
    {{"Damage", "Poškození"}},
    {{"Use left arrow to change values", "Použij šipku vlevo ke změně hodnoty"}},
    {{"Herbs from Equador", "Bylinky z Ekvádoru"}},
    {{"Herbs from Aremina", "Bylinky z Arménie"}},
    {{"Herbs from Austria", "Bylinky z Rakouska"}},
    {{"Sugar", "Cukr"}},
    {{"Cork", "Korek"}},
    {{"Load", "Naložit"}},
    {{"Game Over:", "Dohráno:"}},
    {{"Congratulations! You have finished Kestrany game.",
      "Blahopřejeme k dokončení hry Kestrany!"}},
    {{"Thank you for playing. If you liked our game, please write us or visit our website.",
      "Díky, že jste hráli. Pokud se vám hra líbila, napište nám nebo navštivte náš web."}},
    {{"Credits", "Credits"}},
    {{"game and graphics design", "game and graphics design"}},
    {{"3d engine programming", "3d engine programming"}},
    {{"game programming", "game programming"}},
    {{"game art", "game art"}},
    {{"special thanks", "zvláštní poděkování"}},
    {{"translations", "translations"}},
    {{"Exit", "Konec"}},
}};

const std::array<std::string_view, CreditCount> PendingCredits{
    "Pending One", "Pending Two", "Pending Three", "Pending Four", "Pending Five"};

const TPendingMission& MissionRow(int mission) {
    return PendingMissions.at(std::size_t(mission >= 0 && mission < MissionCount ? mission : 0));
}

} // namespace

const TLanguageString& MenuText(TMenuText text) {
    return PendingTexts.at(std::size_t(text));
}

std::string_view CreditName(int entry) {
    return PendingCredits.at(std::size_t(entry));
}

const TLanguageString& MissionTitle(int mission) {
    return MissionRow(mission).Title;
}

const TLanguageString& MissionBriefing(int) {
    return PendingBriefing;
}

bool MissionAllowsCar(int mission, int car) {
    return car >= 0 && car < CarCount && (MissionRow(mission).Cars >> car & 1u) != 0;
}

int AllowedCarCount(int mission) {
    return std::popcount(MissionRow(mission).Cars);
}

int BriefedMission(const TPlayerData& player) {
    return player.Mission >= FirstMission && player.Mission <= FreeMission ? player.Mission
                                                                           : FirstMission;
}

std::string_view PlayerFaceBitmap(const TPlayerData& player) {
    const bool known = player.Face >= 0 && player.Face < CharacterCount;
    return CharacterTable[std::size_t(known ? player.Face : 0)].Face;
}

std::string_view GiverFaceBitmap(int mission) {
    return CharacterTable.at(std::size_t(FirstGiverRow + MissionRow(mission).Giver)).Face;
}

} // namespace kestrany
