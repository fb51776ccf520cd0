// The screens after the last mission, over the fly-over of the town: game over (screen 11) and
// the credits (12), which lead on to the briefing of the free drive.
#include "game/PlayerData.h"
#include "game/menu/MenuEngine.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTables.h"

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
        menu.DrawText(menu.Text(TMenuText::GameOver), ColumnX, 420 - lift, 32, MenuOrange);
        menu.DrawWrapped(menu.Text(TMenuText::Congratulations), ColumnX, 380 - lift, EndTextSize,
                         EndTextWidth, MenuWhite);
        menu.DrawWrapped(menu.Text(TMenuText::ThankYou), ColumnX, 320 - lift, EndTextSize,
                         EndTextWidth, MenuOrange);
        menu.DrawItem(0, ConfirmX, int(ConfirmY - lift), TItemKind::Confirm,
                      menu.Text(TMenuText::Credits));
    }

    // The menu's own Show, not the driver's: the game-over music plays on under the credits.
    void Select(TMenuImprovedEngine& menu) override {
        menu.Host.PlaySound("menu_enter");
        menu.Show(TMenuScreen::Credits);
    }
};

struct TCreditLine {
    int NameY; // the person, size 20
    int RoleY; // the role, size 18, text font
    TMenuText Role;
};

constexpr std::array<TCreditLine, CreditCount> CreditLines{{
    {380, 366, TMenuText::GameAndGraphicsDesign},
    {330, 316, TMenuText::EngineProgramming},
    {280, 266, TMenuText::GameProgramming},
    {230, 216, TMenuText::GameArt},
    {124, 110, TMenuText::Translations},
}};
constexpr int SpecialThanksY = 140;

class TCreditsPage : public TMenuPage {
public:
    int LastItem() const override { return 0; }

    void Draw(TMenuImprovedEngine& menu) override {
        menu.Slide = 0;
        menu.DrawText(menu.Text(TMenuText::Credits), ColumnX, 420, 32, MenuOrange);
        for (std::size_t i = 0; i < CreditLines.size(); ++i) {
            const TCreditLine& line = CreditLines[i];
            menu.DrawText(CreditName(int(i)), ColumnX, float(line.NameY), 20, MenuWhite);
            menu.DrawSmallText(menu.Text(line.Role), ColumnX, float(line.RoleY), 18, MenuWhite);
        }
        menu.DrawText(menu.Text(TMenuText::SpecialThanks), ColumnX, SpecialThanksY, 18, MenuWhite);
        menu.DrawItem(0, ConfirmX, ConfirmY, TItemKind::Confirm, menu.Text(TMenuText::Exit));
    }

    // On to the free drive.
    void Select(TMenuImprovedEngine& menu) override {
        menu.Host.Player().Mission = FreeMission;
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
