// The screens between missions: mission accomplished (screen 6), mission failed (7) and the
// briefing with the choice of car (8).
#include "game/PlayerData.h"
#include "game/menu/MenuImprovedEngine.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTables.h"
#include "game/texts/TextTables.h"

#include <algorithm>
#include <string>

namespace kestrany {

namespace {

// Positions in pixels, with y growing upwards: the heading sits above the detail line, and
// subtracting Lift sinks texts while the panel still rises.
constexpr int PanelX = 124;
constexpr int HeadingY = 90, DetailY = 70;
constexpr int ConfirmX = 434, ConfirmY = 30;

// A text with its "%d" replaced by the number (texts are data, never printf formats).
std::string WithNumber(std::string_view text, int number) {
    std::string filled(text);
    // Only the first "%d" is replaced and a text without one comes back unchanged; "Score: %d"
    // with 250 gives "Score: 250".
    if (const std::size_t at = filled.find("%d"); at != std::string::npos) {
        filled.replace(at, 2, std::to_string(number));
    }
    return filled;
}

// ---- screens 6 and 7 --------------------------------------------------------------------------

class TMissionAccomplishedPage : public TMenuPage {
public:
    // There is a single item, so Up and Down leave item 0 selected.
    int LastItem() const override { return 0; }

    void Draw(TMenuImprovedEngine& menu) override {
        const float lift = menu.Lift();
        const TPlayerData& player = menu.Host.Player();
        menu.DrawText(menu.Text(itMissionAccomplished), PanelX, HeadingY - lift, 32, MenuOrange);
        // Score minus BankedScore is what this mission earned, because Select on this page banks
        // the whole score when leaving.
        menu.DrawText(WithNumber(menu.Text(itScoreEarned), player.Score - player.BankedScore),
                      PanelX, DetailY - lift, 24, MenuWhite);
        menu.DrawItem(0, ConfirmX, int(ConfirmY - lift), TItemKind::Confirm,
                      menu.Text(itAccomplishedContinue));
    }

    // The score is banked and the next mission briefed; after the last one the outro follows.
    void Select(TMenuImprovedEngine& menu) override {
        TMenuHost& host = menu.Host;
        TPlayerData& player = host.Player();
        host.PlaySound("menu_leave");
        // The score is banked before the mission advances, so the failed page can reset Score only
        // back to this total.
        player.BankedScore = player.Score;
        // std::min stops the uint8_t at LastMission; reaching LastMission plays the outro instead
        // of a briefing.
        player.Mission = std::uint8_t(std::min(player.Mission + 1, LastMission));
        if (player.Mission == LastMission) {
            host.ShowMenu(TMenuScreen::None);
            host.SetGameState(gsOutroScene);
        } else {
            host.ShowMenu(TMenuScreen::Briefing);
        }
    }
};

class TMissionFailedPage : public TMenuPage {
public:
    int LastItem() const override { return 0; }

    void Draw(TMenuImprovedEngine& menu) override {
        const float lift = menu.Lift();
        menu.DrawText(menu.Text(itMissionFailed), PanelX, HeadingY - lift, 32, MenuOrange);
        menu.DrawText(menu.Text(menu.Host.Player().ResultMessage), PanelX, DetailY - lift, 24,
                      MenuWhite);
        menu.DrawItem(0, ConfirmX, int(ConfirmY - lift), TItemKind::Confirm, menu.Text(itRestart));
    }

    // The mission's score is forgotten and the mission starts again from its briefing.
    void Select(TMenuImprovedEngine& menu) override {
        TMenuHost& host = menu.Host;
        host.PlaySound("menu_leave");
        // Drops the failed attempt's points by restoring the banked total; Mission is not changed
        // here.
        host.Player().Score = host.Player().BankedScore;
        host.ShowMenu(TMenuScreen::None);
        host.SetGameState(gsStartGame);
    }
};

// ---- screen 8 ---------------------------------------------------------------------------------

constexpr int BriefingX = 170;
constexpr int ContinueX = 450, ContinueY = 20;
constexpr float BriefingSize = 20, BriefingWidth = 20;
constexpr float CarDescriptionSize = 18, CarDescriptionWidth = 20;
// Item indices: the car choice is 0 and Continue is 1, which is also LastItem.
enum { CarItem, ContinueItem };

// The next car the mission allows, stepping by `step` round the car table; the car itself when
// none other is allowed. One round at most, so a mission without cars cannot hang the game.
int NextAllowedCar(int mission, int car, int step) {
    // Tries car+step, then car+2·step, and so on for CarCount tries; the last try lands on car
    // itself.
    for (int tried = 1; tried <= CarCount; ++tried) {
        // C++ % keeps the sign, so adding CarCount wraps negative steps; with four cars, car 0 and
        // step -1 give (-1 % 4 + 4) % 4 = 3.
        const int candidate = ((car + step * tried) % CarCount + CarCount) % CarCount;
        if (MissionOf(mission).AllowsCar(candidate)) {
            return candidate;
        }
    }
    // Reached only when no car is allowed, not even car itself.
    return car;
}

class TBriefingPage : public TMenuPage {
public:
    int LastItem() const override { return ContinueItem; }

    // The lowest car the mission allows comes first.
    void Open(TMenuImprovedEngine& menu) override {
        TPlayerData& player = menu.Host.Player();
        // The clamped mission is written back into the profile, so Draw, StepCar and Select all
        // read a mission inside the table.
        player.Mission = std::uint8_t(BriefedMission(player));
        // Starting from the last row with step +1 makes row 0 the first try, so the lowest allowed
        // car wins; with none allowed, SelectedCar stays CarCount - 1.
        menu.SelectedCar = std::uint8_t(NextAllowedCar(player.Mission, CarCount - 1, 1));
    }

    void Draw(TMenuImprovedEngine& menu) override {
        const float lift = menu.Lift();
        const int mission = menu.Host.Player().Mission;
        // .at throws rather than reading past the car table when SelectedCar is out of range.
        const TCarInfoRec& car = CarTable.at(menu.SelectedCar);
        menu.DrawText(WithNumber(menu.Text(itMissionNumber), mission), BriefingX, 306 - lift, 24,
                      MenuWhite);
        menu.DrawText(MissionTitle(mission, menu.Language()), BriefingX, 280 - lift, 32, MenuWhite);
        menu.DrawSmallWrapped(MissionBriefing(mission, menu.Language()), BriefingX, 250 - lift,
                              BriefingSize, BriefingWidth);
        menu.DrawText(menu.Text(itSelectCar), BriefingX, 120 - lift, 24, MenuRed);
        // With exactly one allowed car, the marker shows that the value cannot change, and
        // stepping returns that same car.
        menu.DrawItem(CarItem, BriefingX, int(90 - lift),
                      AllowedCarCount(mission) == 1 ? TItemKind::AdjustNone : TItemKind::Adjust,
                      car.Name);
        menu.DrawSmallWrapped(menu.Text(car.Description), BriefingX, 60 - lift, CarDescriptionSize,
                              CarDescriptionWidth);
        menu.DrawItem(ContinueItem, ContinueX, int(ContinueY - lift), TItemKind::Confirm,
                      menu.Text(itBriefingContinue));
    }

    void DecreaseValue(TMenuImprovedEngine& menu) override { StepCar(menu, -1); }
    void IncreaseValue(TMenuImprovedEngine& menu) override { StepCar(menu, +1); }

    void Select(TMenuImprovedEngine& menu) override {
        // Enter on the car item does nothing; only Continue commits the choice.
        if (menu.Selected != ContinueItem) {
            return;
        }
        TMenuHost& host = menu.Host;
        // The chosen car goes into the profile before the mission starts, and the menu closes
        // last.
        host.Player().SelectCar(menu.SelectedCar);
        host.StartMission(host.Player().Mission);
        host.ShowMenu(TMenuScreen::None);
    }

private:
    static void StepCar(TMenuImprovedEngine& menu, int step) {
        // Left and Right change the car only while the car item is selected.
        if (menu.Selected == CarItem) {
            menu.SelectedCar =
                std::uint8_t(NextAllowedCar(menu.Host.Player().Mission, menu.SelectedCar, step));
        }
    }
};

} // namespace

// The engine owns the returned page and keeps one per screen number.
std::unique_ptr<TMenuPage> MakeMissionAccomplishedPage() {
    return std::make_unique<TMissionAccomplishedPage>();
}

std::unique_ptr<TMenuPage> MakeMissionFailedPage() {
    return std::make_unique<TMissionFailedPage>();
}

std::unique_ptr<TMenuPage> MakeBriefingPage() {
    return std::make_unique<TBriefingPage>();
}

} // namespace kestrany
