// The screens after the last mission, over the fly-over of the town: game over (screen 11) and
// the credits (12), which lead on to the briefing of the free drive.
#include "game/PlayerData.h"
#include "game/menu/MenuImprovedEngine.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTables.h"
#include "game/texts/TextTables.h"

#include <array>

namespace kestrany {

namespace {

constexpr int ColumnX = 370;
constexpr int ConfirmX = 405, ConfirmY = 30;
constexpr float EndTextSize = 20, EndTextWidth = 7;

class TGameOverPage : public TMenuPage {
public:
    int LastItem() const override { return 0; }

    void Draw(TMenuImprovedEngine& menu) override {
        const float lift = menu.Lift();
        menu.DrawText(menu.Text(itGameOver), ColumnX, 420 - lift, 32, MenuOrange);
        menu.DrawWrapped(menu.Text(itCongratulations), ColumnX, 380 - lift, EndTextSize,
                         EndTextWidth, MenuWhite);
        menu.DrawWrapped(menu.Text(itThankYou), ColumnX, 320 - lift, EndTextSize, EndTextWidth,
                         MenuOrange);
        menu.DrawItem(0, ConfirmX, int(ConfirmY - lift), TItemKind::Confirm,
                      menu.Text(itGameOverCredits));
    }

    // The menu's own Show, not the driver's: the game-over music plays on under the credits.
    void Select(TMenuImprovedEngine& menu) override {
        menu.Host.PlaySound("menu_enter");
        menu.Show(TMenuScreen::Credits);
    }
};

// Where each entry of the credits table stands: the person (size 20) and, 14 pixels lower, the
// role (size 18, text font); the last one under the "special thanks" heading.
constexpr std::array<int, CreditCount> CreditNameY{380, 330, 280, 230, 124};
constexpr int RoleBelowName = 14;
constexpr int SpecialThanksY = 140;

class TCreditsPage : public TMenuPage {
public:
    int LastItem() const override { return 0; }

    void Draw(TMenuImprovedEngine& menu) override {
        menu.Slide = 0;
        menu.DrawText(menu.Text(itCreditsTitle), ColumnX, 420, 32, MenuOrange);
        for (std::size_t i = 0; i < CreditsTable.size(); ++i) {
            const float y = float(CreditNameY[i]);
            menu.DrawText(menu.Text(CreditsTable[i].Name), ColumnX, y, 20, MenuWhite);
            menu.DrawSmallText(menu.Text(CreditsTable[i].Role), ColumnX, y - RoleBelowName, 18,
                               MenuWhite);
        }
        menu.DrawText(menu.Text(itSpecialThanks), ColumnX, SpecialThanksY, 18, MenuWhite);
        menu.DrawItem(0, ConfirmX, ConfirmY, TItemKind::Confirm, menu.Text(itExit));
    }

    // On to the free drive.
    void Select(TMenuImprovedEngine& menu) override {
        menu.Host.Player().Mission = LastMission;
        menu.Host.ShowMenu(TMenuScreen::Briefing);
    }
};

} // namespace

std::unique_ptr<TMenuPage> MakeGameOverPage() {
    return std::make_unique<TGameOverPage>();
}

std::unique_ptr<TMenuPage> MakeCreditsPage() {
    return std::make_unique<TCreditsPage>();
}

} // namespace kestrany
