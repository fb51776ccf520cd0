// The main menu (screen 1) and the options (screen 2).
#include "engine/TextEncoding.h"
#include "game/PlayerData.h"
#include "game/menu/MenuImprovedEngine.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTables.h"
#include "game/texts/TextTables.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace kestrany {

namespace {

// A label and its baseline Y; each screen supplies its own X.
struct TPlacedItem {
    int Y;
    TInterfaceText Label;
};

// ---- screen 1 ---------------------------------------------------------------------------------

constexpr int MainItemX = 350;
// Entries follow the order of the enum below, so an entry's index is both its Selected value and
// its case in Select.
constexpr std::array<TPlacedItem, 4> MainItems{{
    {300, itStartContinue},
    {270, itRestartMission},
    {180, itOptions},
    {150, itQuitGame},
}};
enum { StartContinueItem, RestartMissionItem, OptionsItem, QuitGameItem };

class TMainMenuPage : public TMenuPage {
public:
    // Gives 3, so the cursor wraps between Start/Continue and Quit.
    int LastItem() const override { return int(MainItems.size()) - 1; }

    void Draw(TMenuImprovedEngine& menu) override {
        for (std::size_t i = 0; i < MainItems.size(); ++i) {
            menu.DrawItem(int(i), MainItemX, MainItems[i].Y, TItemKind::Command,
                          menu.Text(MainItems[i].Label));
        }
        const TPlayerData& player = menu.Host.Player();
        // The nick goes through Cp1250ToUtf8 before it reaches the font.
        menu.DrawText(Cp1250ToUtf8(player.Nick), 60, 205, 24, MenuWhite);
        // The number line shows player.Mission as stored, while the title line is looked up
        // through ListedMission(player).
        const std::string mission =
            std::string(menu.Text(itMission)) + " " + std::to_string(player.Mission);
        menu.DrawText(mission, 60, 166, 16, MenuWhite);
        menu.DrawText(MissionTitle(ListedMission(player), menu.Language()), 60, 152, 16,
                      MenuOrange);
    }

    void Select(TMenuImprovedEngine& menu) override {
        TMenuHost& host = menu.Host;
        host.PlaySound("menu_enter");
        // Selected indexes MainItems, so each case matches an entry through the enum above.
        switch (menu.Selected) {
        case StartContinueItem:
            StartOrContinue(host);
            break;
        case RestartMissionItem:
            // The score falls back to BankedScore, dropping whatever was earned since it was last
            // banked, before the driver starts the mission again.
            host.Player().Score = host.Player().BankedScore;
            host.SetGameState(gsStartGame);
            break;
        case OptionsItem:
            host.ShowMenu(TMenuScreen::Options);
            break;
        case QuitGameItem:
            host.SetGameState(gsQuit);
            break;
        }
    }

    // Esc closes the menu from any game state, and plays no sound, unlike Enter.
    void Back(TMenuImprovedEngine& menu) override { menu.Host.ShowMenu(TMenuScreen::None); }

private:
    // From the title a new player hears the intro story first; in the city it is back to driving.
    static void StartOrContinue(TMenuHost& host) {
        // In any other game state the press plays the enter sound but leaves the menu open.
        if (host.GameState() == gsIntroScreen) {
            host.ShowMenu(TMenuScreen::None);
            // Only a player still on FirstMission gets the intro scene; later missions start
            // straight away.
            host.SetGameState(host.Player().Mission == FirstMission ? gsIntroScene : gsStartGame);
        } else if (host.GameState() == gsInGame) {
            host.ShowMenu(TMenuScreen::None);
        }
    }
};

// ---- screen 2 ---------------------------------------------------------------------------------

constexpr int OptionsX = 90;
// With no offset, each row's marker sits at 90 + 190 = 280 and its value at 90 + 260 = 350.
constexpr int OptionsValueOffset = 0;
// The first four rows show a value and take Left and Right; Return is a plain confirm item.
constexpr std::array<TPlacedItem, 5> OptionItems{{
    {300, itCameraView},
    {270, itMusic},
    {240, itSound},
    {210, itLanguage},
    {150, itOptionsReturn},
}};
// Must follow the order of OptionItems, since Draw pairs values[i] with OptionItems[i] and
// Selected picks the case.
enum { CameraItem, MusicItem, SoundItem, LanguageItem, ReturnItem };
// The host's camera modes 0 and 1; mode 2 shows as the top view here, and neither arrow changes
// it.
constexpr int TopView = 0, ChaseView = 1;
// The hint is one line between "Language" and "Return": it breaks only at its trailing blank.
// Our item font's capitals fill more of their glyph cell than the classic layout (y 166, two
// lines of width 10) assumed, which laid the hint over "Return".
constexpr float HintY = 186, HintSize = 16, HintWidth = 40;
// The top of the host's 0..255 volume range; each arrow press or held frame moves the volume by 1.
constexpr int MaxVolume = 255;

class TOptionsPage : public TMenuPage {
public:
    int LastItem() const override { return int(OptionItems.size()) - 1; }

    void Draw(TMenuImprovedEngine& menu) override {
        const TMenuHost& host = menu.Host;
        // In the same order as the first four OptionItems.
        const std::array<std::string, 4> values{
            std::string(menu.Text(host.CameraMode() == ChaseView ? itCameraChase : itCameraTop)),
            VolumePercent(host.MusicVolume()), VolumePercent(host.SoundVolume()),
            std::string(menu.Text(itLanguageName))};
        for (std::size_t i = 0; i < values.size(); ++i) {
            menu.DrawValueItem(int(i), OptionsX, OptionItems[i].Y, OptionsValueOffset,
                               TItemKind::Adjust, values[i], menu.Text(OptionItems[i].Label));
        }
        // Drawn outside the loop because it has no value and uses the confirm marker.
        menu.DrawItem(ReturnItem, OptionsX, OptionItems[ReturnItem].Y, TItemKind::Confirm,
                      menu.Text(itOptionsReturn));
        menu.DrawWrapped(menu.Text(itBothArrowsHint), OptionsX, HintY, HintSize, HintWidth,
                         MenuWhite);
    }

    // Every change stops at the ends of its range, so holding the key at a limit leaves the value
    // as it is.
    void DecreaseValue(TMenuImprovedEngine& menu) override {
        TMenuHost& host = menu.Host;
        switch (menu.Selected) {
        case CameraItem:
            if (host.CameraMode() == ChaseView) {
                host.SetCameraMode(TopView);
            }
            break;
        case MusicItem:
            if (host.MusicVolume() > 0) {
                host.SetMusicVolume(host.MusicVolume() - 1);
            }
            break;
        case SoundItem:
            if (host.SoundVolume() > 0) {
                host.SetSoundVolume(host.SoundVolume() - 1);
            }
            break;
        case LanguageItem:
            // Left always picks English and Right always Czech, instead of toggling.
            host.SetLanguage(0);
            break;
        }
    }

    void IncreaseValue(TMenuImprovedEngine& menu) override {
        TMenuHost& host = menu.Host;
        switch (menu.Selected) {
        case CameraItem:
            if (host.CameraMode() == TopView) {
                host.SetCameraMode(ChaseView);
            }
            break;
        case MusicItem:
            if (host.MusicVolume() < MaxVolume) {
                host.SetMusicVolume(host.MusicVolume() + 1);
            }
            break;
        case SoundItem:
            if (host.SoundVolume() < MaxVolume) {
                host.SetSoundVolume(host.SoundVolume() + 1);
            }
            break;
        case LanguageItem:
            host.SetLanguage(1);
            break;
        }
    }

    void Select(TMenuImprovedEngine& menu) override {
        // Enter acts only on Return; the value rows change with the arrows alone.
        if (menu.Selected == ReturnItem) {
            menu.Host.PlaySound("menu_leave");
            ReturnToMainMenu(menu);
        }
    }

    // Esc leaves the same way as Return, but without the leave sound.
    void Back(TMenuImprovedEngine& menu) override { ReturnToMainMenu(menu); }

private:
    // The cursor comes back to "Options", where the player left the main menu.
    static void ReturnToMainMenu(TMenuImprovedEngine& menu) {
        // Opening a screen resets the cursor to its layout's first item, so the cursor is set only
        // after the switch.
        menu.Host.ShowMenu(TMenuScreen::Main);
        menu.Selected = OptionsItem;
    }
};

} // namespace

// Rounded in the default rounding mode, to the nearest and halves to even.
std::string VolumePercent(int volume) {
    // For example 128 gives 12800 / 255 = 50.2, shown as 50%, and 1 gives 0.39, shown as 0%.
    return std::to_string(std::lrint(volume * 100.0 / MaxVolume)) + "%";
}

// The menu engine's constructor stores this page under TMenuScreen::Main.
std::unique_ptr<TMenuPage> MakeMainMenuPage() {
    return std::make_unique<TMainMenuPage>();
}

std::unique_ptr<TMenuPage> MakeOptionsPage() {
    return std::make_unique<TOptionsPage>();
}

} // namespace kestrany
