// The texts of the menu screens and of the HUD, in the order of the game's interface list, and
// the credits. The credit names belong to the people of the town's own small studio.
#include "game/texts/TextTables.h"

namespace kestrany {

// clang-format off
const std::array<TInterfaceTextRec, InterfaceTextCount> InterfaceTexts{{
    {itNone,                 {{"", ""}}},
    {itLanguageName,         {{"English", "Čeština"}}},
    {itStartContinue,        {{"Start/Continue", "Start/pokračovat"}}},
    {itRestartMission,       {{"Restart mission", "Restartovat misi"}}},
    {itFreeMission,          {{"Free mission", "Volná jízda"}}},
    {itOptions,              {{"Options", "Nastavení"}}},
    {itQuitGame,             {{"Quit game", "Konec hry"}}},
    {itCameraView,           {{"Camera view", "Kamera"}}},
    {itCameraTop,            {{"Top", "Nadhled"}}},
    {itCameraChase,          {{"Chase", "Zpoza"}}},
    {itCreditsItem,          {{"Credits", "Credits"}}},
    {itMusic,                {{"Music", "Hudba"}}},
    {itSound,                {{"Sound", "Zvuk"}}},
    {itLanguage,             {{"Language", "Jazyk"}}},
    {itOptionsReturn,        {{"Return", "Zpět"}}},
    {itBothArrowsHint,       {{"Use left/right arrow to change values ",
                               "Použij šipky vlevo/vpravo ke změně hodnoty "}}},
    {itMission,              {{"Mission", "Mise"}}},
    {itBriefingContinue,     {{"Continue", "Pokračovat"}}},
    {itSpeed,                {{"Speed", "Rychlost"}}},
    {itAcceleration,         {{"Acceleration", "Akcelerace"}}},
    {itCargo,                {{"Cargo", "Náklad"}}},
    {itMissionAccomplished,  {{"Mission accomplished", "Mise dokončena"}}},
    {itAccomplishedContinue, {{"Continue", "Pokračovat"}}},
    {itScoreEarned,          {{"Score earned: %d", "Bodový zisk: %d"}}},
    {itMissionNumber,        {{"Mission %d", "Mise %d"}}},
    {itSelectCar,            {{"Select car:", "Vyber auto:"}}},
    {itMissionFailed,        {{"Mission failed", "Mise nedokončena"}}},
    {itBetterLuck,           BetterLuckNextTime},
    {itRestart,              {{"Restart", "Znova"}}},
    {itGas,                  {{"Gas", "Benzín"}}},
    {itStationReturn,        {{"Return", "Zpět"}}},
    {itRightArrowHint,       {{"Use right arrow to change values",
                               "Použij šipku vpravo ke změně hodnoty"}}},
    {itDamage,               {{"Damage", "Poškození"}}},
    {itServiceReturn,        {{"Return", "Zpět"}}},
    {itLeftArrowHint,        {{"Use left arrow to change values",
                               "Použij šipku vlevo ke změně hodnoty"}}},
    {itHerbsEcuador,         {{"Herbs from Equador", "Bylinky z Ekvádoru"}}},
    {itHerbsArmenia,         {{"Herbs from Aremina", "Bylinky z Arménie"}}},
    {itHerbsAustria,         {{"Herbs from Austria", "Bylinky z Rakouska"}}},
    {itSugar,                {{"Sugar", "Cukr"}}},
    {itCork,                 {{"Cork", "Korek"}}},
    {itLoad,                 {{"Load", "Naložit"}}},
    {itLoadingArrowHint,     {{"Use left arrow to change values",
                               "Použij šipku vlevo ke změně hodnoty"}}},
    {itGameOverCredits,      {{"Credits", "Credits"}}},
    {itGameOver,             {{"Game Over:", "Dohráno:"}}},
    {itCongratulations,      {{"Congratulations! You have finished Kestrany game.",
                               "Blahopřejeme k dokončení hry Kestrany!"}}},
    {itThankYou,             {{"Thank you for playing. If you liked our game, please write us or "
                               "visit our website.",
                               "Díky, že jste hráli. Pokud se vám hra líbila, napište nám nebo "
                               "navštivte náš web."}}},
    {itCreditsTitle,         {{"Credits", "Credits"}}},
    {itCreditName1,          {{"Vojtěch Pelikán", "Vojtěch Pelikán"}}},
    {itCreditName2,          {{"Radim Ječmínek", "Radim Ječmínek"}}},
    {itCreditName3,          {{"Matěj Šimůnek", "Matěj Šimůnek"}}},
    {itCreditName4,          {{"Zuzana Kvapilová", "Zuzana Kvapilová"}}},
    {itCreditName5,          {{"Hedvika Strnadová", "Hedvika Strnadová"}}},
    {itRoleDesign,           {{"game and graphics design", "game and graphics design"}}},
    {itRoleEngine,           {{"3d engine programming", "3d engine programming"}}},
    {itRoleProgramming,      {{"game programming", "game programming"}}},
    {itRoleArt,              {{"game art", "game art"}}},
    {itSpecialThanks,        {{"special thanks", "zvláštní poděkování"}}},
    {itRoleTranslations,     {{"translations", "translations"}}},
    {itExit,                 {{"Exit", "Konec"}}},
    {itPressEnterForMenu,    {{"Press enter for menu", "Pro menu stiskni enter"}}},
}};

// Each row pairs two interface ids, a name and a role, so both texts come from InterfaceTexts in
// the chosen language. The role texts here read the same in both languages, while itSpecialThanks
// is translated. The table holds CreditCount rows, five here. Each id used must have a row in
// InterfaceTexts, or there is no text to look it up by.
const std::array<TCreditRec, CreditCount> CreditsTable{{
    {itCreditName1, itRoleDesign},
    {itCreditName2, itRoleEngine},
    {itCreditName3, itRoleProgramming},
    {itCreditName4, itRoleArt},
    {itCreditName5, itRoleTranslations}, // under "special thanks"
}};
// clang-format on

} // namespace kestrany
