// The messages of the mission rules (hints and the failed mission's result) and the HUD's three
// warnings, with their spelling as the game has always shown them.
#include "game/texts/TextTables.h"

namespace kestrany {

// clang-format off
const std::array<TMessageRec, MessageCount> MessageTexts{{
    {msFuelLow,             {{"Your fule is getting low", "Dochází ti benzín!"}}},
    {msCarDamaged,          {{"Your car is hardly broken", "Tvé auto je velmi poškozené!"}}},
    {msCargoWarning,        {{"Watch the cargo! It can get broken next time!",
                              "Pozor na náklad! každý další náraz ho může zničit!"}}},
    {msCityMapHint,         {{"You can use TAB key to see the city map",
                              "Klávesou TAB se podíváš na plán města, nic ti při tom neuteče"}}},
    {msHeadlightsHint,      {{"You can swith your headlights on by pressing the Q key",
                              "Klávesou Q si můžeš zapnout přední světla"}}},
    {msTimeIsUp,            {{"Time is up!", "Čas vypršel!"}}},
    {msStrangeCargo,        {{"What a strange cargo!", "Co je to za náklad!"}}},
    {msBottlesBroken,       {{"All the bottles are broken!", "Všechny láhve jsou rozbité!"}}},
    {msCargoCannotBeLoaded, {{"Cargo cannot be loaded", "Náklad není kam naložit"}}},
    {msCargoLoaded,         {{"Cargo has been loaded", "Náklad byl naložen"}}},
    {msCargoUnloaded,       {{"Cargo has been unloaded", "Náklad byl vyložen"}}},
    {msCocktailsBroken,     {{"Cargo is broken!", "Náklad je robitý!"}}},
    {msGoodMorning,         {{"Good morning!", "Dobré ráno, hoďte mne prosím na nádraží!"}}},
    {msRatherWalk,          {{"Stop! I will rather walk!", "Okamžitě zastave! Půjdu raději pěšky!"}}},
    {msTakeMeToParty,       {{"Hello, take me to the party please!",
                              "Ahoj, potřebovala bych rychle prosím na zábavu!"}}},
    {msNoScratches,         {{"No scratches I said!", "Říkal jsem ani škrábnutí!"}}},
    {msCityIsEmpty,         {{"Let's ride, city is empty!", "Tak jedeme z kopce, město je prázdné!"}}},
    {msMafiaHasGone,        {{"Mafia has gone!", "Mafie ti ujela!"}}},
    {msMafiaIsComing,       {{"Watch out! Mafia is comming!", "Pozor! Mafie přijíždí"}}},
    {msEquipmentBroken,     {{"Cargo is broken!", "Rozbitý náklad!"}}},
    {msSallutePucks,        {{"Sallute pucks!", "Toušťům zdar!"}}},
    {msCupFilled,           {{"Cup has been filled", "Pohár se naplnil"}}},
    {msHurryWeAreDying,     {{"Hurry up, we are dying!", "Rychle, umíráme!"}}},
    {msCargoRanOff,         {{"Cargo ran off!", "Náklad vytekl!"}}},
    {msCarIsBroken,         {{"Your car is broken!", "Auto je příliš rozbité!"}}},
    {msCannotBeatMe,        {{"You cannot beat me salad!", "Na mě nemáš saláte!"}}},
}};
// clang-format on

} // namespace kestrany
