// Every text of the game, in English and Czech side by side: the missions with their briefings,
// the menu and HUD texts, the messages of the mission rules, the flyer exclamations of mission
// 19, the bonus facts of the free mission, the intro and outro stories and the credits.
//
// The tables are compiled-in constant data, read-only at run time, one .cpp per kind
// (MissionTexts, InterfaceTexts, MessageTexts, FlyerTexts, BonusFacts, StoryTexts). Rows that
// other modules pick by position carry their own name (TInterfaceText, TMessage) so a row out of
// place is caught by the tests. Texts are UTF-8; they become the fonts' CP1250 bytes where they
// are drawn. Every accessor raises std::out_of_range for an index outside its table.
#pragma once

#include "game/GameTables.h"
#include "game/texts/LanguageString.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrany {

// ---- missions ---------------------------------------------------------------------------------

// Who gives a mission's briefing; the briefing screen shows character FirstGiverRow + giver.
enum TMissionGiver : std::int32_t {
    mgSecretary = 0,
    mgForeman = 1, // speaks a broken English (and a rough Czech)
    mgDirector = 2,
};

struct TMissionRec {
    std::int32_t Number;      // equals the row index, 0..28
    TMissionGiver Giver;      // whose face the briefing screen shows
    TLanguageString Title;    // shown on the briefing screen and under the main menu
    TLanguageString Briefing; // several sentences; empty only for the placeholder mission 0
    std::uint32_t Cars;       // bit i set: the player may choose car i (car table) for it

    bool AllowsCar(int car) const {
        return car >= 0 && car < CarCount && ((Cars >> car) & 1u) != 0;
    }
};

extern const std::array<TMissionRec, MissionCount> MissionTable;

const TMissionRec& MissionOf(int mission);                   // mission 0..28
std::string_view MissionTitle(int mission, int language);    // language 0 or 1
std::string_view MissionBriefing(int mission, int language); // language 0 or 1

// ---- interface texts: menus, HUD, credits -----------------------------------------------------

// In the order of the game's interface list. Texts that occur on several screens ("Continue",
// "Return", "Credits", the arrow hints) have one row per place.
enum TInterfaceText : int {
    itNone,          // empty in both languages
    itLanguageName,  // "English" / "Čeština": each language's own name
    itStartContinue, // main menu
    itRestartMission,
    itFreeMission,
    itOptions,
    itQuitGame,
    itCameraView, // options
    itCameraTop,
    itCameraChase,
    itCreditsItem,
    itMusic,
    itSound,
    itLanguage,
    itOptionsReturn,
    itBothArrowsHint,   // ends with a blank
    itMission,          // main menu: "%s %d" with the mission number
    itBriefingContinue, // briefing and car choice
    itSpeed,
    itAcceleration,
    itCargo,
    itMissionAccomplished,
    itAccomplishedContinue,
    itScoreEarned,   // "%d": the score of the mission
    itMissionNumber, // "%d": the mission number
    itSelectCar,
    itMissionFailed,
    itBetterLuck, // the failed mission's message when no rule gave one
    itRestart,
    itGas, // petrol station
    itStationReturn,
    itRightArrowHint,
    itDamage, // service
    itServiceReturn,
    itLeftArrowHint,
    itHerbsEcuador, // cargo loading
    itHerbsArmenia,
    itHerbsAustria,
    itSugar,
    itCork,
    itLoad,
    itLoadingArrowHint,
    itGameOverCredits, // game over
    itGameOver,
    itCongratulations,
    itThankYou,
    itCreditsTitle, // credits
    itCreditName1,  // the five people of the studio, the same in both languages
    itCreditName2,
    itCreditName3,
    itCreditName4,
    itCreditName5,
    itRoleDesign,
    itRoleEngine,
    itRoleProgramming,
    itRoleArt,
    itSpecialThanks,
    itRoleTranslations,
    itExit,
    itPressEnterForMenu, // also drawn by the HUD
    InterfaceTextCount
};

struct TInterfaceTextRec {
    TInterfaceText Id; // equals the row index
    TLanguageString Text;
};

extern const std::array<TInterfaceTextRec, InterfaceTextCount> InterfaceTexts;

const TLanguageString& InterfaceText(TInterfaceText text);

// The credits screen: each person with the role line drawn under the name, top to bottom (the
// last one stands under the "special thanks" heading).
struct TCreditRec {
    TInterfaceText Name;
    TInterfaceText Role;
};

inline constexpr int CreditCount = 5;
extern const std::array<TCreditRec, CreditCount> CreditsTable;

// ---- messages of the mission rules and the HUD warnings ---------------------------------------

// One pair per message; the two "Cargo is broken!" pairs differ in Czech and belong to
// missions 11 and 20.
enum TMessage : int {
    msFuelLow,             // HUD warning
    msCarDamaged,          // HUD warning
    msCargoWarning,        // HUD warning
    msCityMapHint,         // mission 1
    msHeadlightsHint,      // mission 3
    msTimeIsUp,            // every mission with a clock
    msStrangeCargo,        // missions 4, 12
    msBottlesBroken,       // missions 8, 9, 10
    msCargoCannotBeLoaded, // missions 8, 10
    msCargoLoaded,         // missions 8, 9, 10, 20, 24
    msCargoUnloaded,       // missions 8, 10, 11, 20, 24
    msCocktailsBroken,     // mission 11: "Cargo is broken!"
    msGoodMorning,         // mission 14
    msRatherWalk,          // mission 14
    msTakeMeToParty,       // mission 15
    msNoScratches,         // mission 17
    msCityIsEmpty,         // mission 17
    msMafiaHasGone,        // mission 18
    msMafiaIsComing,       // mission 18
    msEquipmentBroken,     // mission 20: "Cargo is broken!"
    msSallutePucks,        // mission 21
    msCupFilled,           // mission 21
    msHurryWeAreDying,     // mission 23
    msCargoRanOff,         // mission 24
    msCarIsBroken,         // mission 25
    msCannotBeatMe,        // mission 26, the director's car
    MessageCount
};

struct TMessageRec {
    TMessage Id; // equals the row index
    TLanguageString Text;
};

extern const std::array<TMessageRec, MessageCount> MessageTexts;

const TLanguageString& MessageText(TMessage message);

// ---- hints of single missions -----------------------------------------------------------------

inline constexpr int FlyerExclamationCount = 8; // mission 19: one per restaurant reached
inline constexpr int BonusFactCount = 6;        // mission 28: one per bonus place reached

extern const std::array<TLanguageString, FlyerExclamationCount> FlyerExclamations;
extern const std::array<TLanguageString, BonusFactCount> BonusFacts;

const TLanguageString& FlyerExclamation(int index); // 0..7
const TLanguageString& BonusFact(int index);        // 0..5

// ---- stories ----------------------------------------------------------------------------------

inline constexpr int IntroPageCount = 4; // shown before mission 1
inline constexpr int OutroPageCount = 2; // shown after mission 27

// The story one character kind lives through, one paragraph per page.
struct TStoryRec {
    TCharacterKind Kind; // equals the row index
    std::array<TLanguageString, IntroPageCount> Intro;
    std::array<TLanguageString, OutroPageCount> Outro;
};

extern const std::array<TStoryRec, CharacterKindCount> StoryTable;

const TLanguageString& IntroStoryPage(int page, int kind); // page 1..4, kind 0..3
const TLanguageString& OutroStoryPage(int page, int kind); // page 1..2, kind 0..3

} // namespace kestrany
