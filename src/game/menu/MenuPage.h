// TMenuPage: one screen of the menu: what it draws and what its items do. The menu engine
// (MenuImprovedEngine.h) sets the screen's sprites up, moves the selection and calls the page for
// the rest. Pages are grouped by the part of the game they belong to: MainScreens.cpp (main menu,
// options), StationScreens.cpp (petrol station, service, cargo loading), MissionScreens.cpp
// (accomplished, failed, briefing), EndScreens.cpp (game over, credits).
//
// Ownership: the menu engine owns one page per screen; pages keep no state of their own (the
// selection, the slide and the chosen car are the engine's).
#pragma once

#include <memory>
#include <string>

namespace kestrany {

class TMenuImprovedEngine;

class TMenuPage {
public:
    virtual ~TMenuPage() = default;

    virtual int LastItem() const = 0;                   // items 0..LastItem
    virtual void Open(TMenuImprovedEngine&) {}          // after the sprites are in place
    virtual void Draw(TMenuImprovedEngine& menu) = 0;   // texts and items of one frame
    virtual void Select(TMenuImprovedEngine&) {}        // Enter on the selected item
    virtual void DecreaseValue(TMenuImprovedEngine&) {} // Left
    virtual void IncreaseValue(TMenuImprovedEngine&) {} // Right
    virtual void Back(TMenuImprovedEngine&) {}          // Esc
};

// Values as the screens show them.
std::string VolumePercent(int volume); // 0..255 as a whole per cent, halves to even: 128 "50%"
std::string WholePercent(float value); // fuel and damage: "%.0f%%"

std::unique_ptr<TMenuPage> MakeMainMenuPage();
std::unique_ptr<TMenuPage> MakeOptionsPage();
std::unique_ptr<TMenuPage> MakePetrolStationPage();
std::unique_ptr<TMenuPage> MakeServicePage();
std::unique_ptr<TMenuPage> MakeHerbsAndSugarPage();
std::unique_ptr<TMenuPage> MakeAustrianHerbsAndCorkPage();
std::unique_ptr<TMenuPage> MakeMissionAccomplishedPage();
std::unique_ptr<TMenuPage> MakeMissionFailedPage();
std::unique_ptr<TMenuPage> MakeBriefingPage();
std::unique_ptr<TMenuPage> MakeGameOverPage();
std::unique_ptr<TMenuPage> MakeCreditsPage();

} // namespace kestrany
