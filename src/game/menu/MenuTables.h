// What the menu reads from the game's constant tables: its own interface texts, the missions'
// titles, briefings, givers and allowed cars, the credits, and the faces of the portraits. The
// screens ask only through these functions, so they never index a table themselves.
//
// Texts are UTF-8 pairs (English, Czech); the menu picks by the settings' language.
#pragma once

#include "game/GameTables.h"

#include <cstdint>
#include <string_view>

namespace kestrany {

class TPlayerData;

// The menu's own texts.
enum class TMenuText {
    English, // the name of the current language: "English" / "Čeština"
    StartContinue,
    RestartMission,
    Options,
    QuitGame,
    CameraView,
    Top,
    Chase,
    Music,
    Sound,
    Language,
    Return,
    UseLeftRightArrows,
    Mission,
    Continue,
    MissionAccomplished,
    ScoreEarned,   // "%d"
    MissionNumber, // "%d"
    SelectCar,
    MissionFailed,
    Restart,
    Gas,
    UseRightArrow,
    Damage,
    UseLeftArrow,
    HerbsFromEcuador,
    HerbsFromArmenia,
    HerbsFromAustria,
    Sugar,
    Cork,
    Load,
    GameOver,
    Congratulations,
    ThankYou,
    Credits,
    GameAndGraphicsDesign,
    EngineProgramming,
    GameProgramming,
    GameArt,
    SpecialThanks,
    Translations,
    Exit,
};

const TLanguageString& MenuText(TMenuText text);

inline constexpr int CreditCount = 5;
std::string_view CreditName(int entry); // the five people of the credits, 0..4

inline constexpr int FirstMission = 1;
inline constexpr int FreeMission = 28; // the free drive after the end of the game
inline constexpr int LastMissionWithRule = 27;

// The mission a briefing shows for the player: a profile's mission 0 (the empty row of the
// mission table) or a number past the table counts as the first mission.
int BriefedMission(const TPlayerData& player);

const TLanguageString& MissionTitle(int mission);
const TLanguageString& MissionBriefing(int mission);
bool MissionAllowsCar(int mission, int car);
int AllowedCarCount(int mission);

std::string_view PlayerFaceBitmap(const TPlayerData& player); // a broken face index: row 0
std::string_view GiverFaceBitmap(int mission);

} // namespace kestrany
