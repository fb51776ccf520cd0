// The screens of the places where the car stands still: the petrol station (screen 4), the
// service (5) and the two cargo-loading points (9, 10). The world keeps running under them.
#include "game/PlayerData.h"
#include "game/menu/MenuImprovedEngine.h"
#include "game/menu/MenuPage.h"
#include "game/texts/TextTables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace kestrany {

namespace {

// Left edge shared by the value rows and the wrapped hint on both kinds of station screen.
constexpr int PanelX = 124;
constexpr int ConfirmX = 434, ConfirmY = 30; // Return and Load
constexpr int HintY = 45;
constexpr float HintSize = 16, HintWidth = 5;

// ---- screens 4 and 5 --------------------------------------------------------------------------

constexpr int GaugeY = 90;
// At 0.05 per held frame, filling from 0 to GaugeFull takes 2000 frames; the service page uses the
// negative of this step.
constexpr float GaugeStep = 0.05f; // per frame the arrow is held
constexpr float GaugeFull = 100;
// Row indices of a gauge page: the gauge is item 0 and Return is item 1, which is also what
// LastItem reports.
enum { GaugeItem, ReturnItem };

// Fuel bought or damage repaired a little on every frame the arrow is held.
class TGaugePage : public TMenuPage {
public:
    // Everything that tells the petrol page from the service page. Value is a pointer to a host
    // member function that returns a reference, so Change writes the car's fuel or damage in
    // place.
    struct TGauge {
        TInterfaceText Label;
        TItemKind Kind;
        TInterfaceText Return;
        TInterfaceText Hint;
        float& (TMenuHost::*Value)();
        float Step; // added by the one arrow that changes it
    };

    explicit TGaugePage(const TGauge& gauge) : Gauge(gauge) {}

    int LastItem() const override { return ReturnItem; }

    // Every row is shifted up by the menu's Lift. With no car the gauge row shows an empty value,
    // and the host accessor is not called.
    void Draw(TMenuImprovedEngine& menu) override {
        const float lift = menu.Lift();
        const std::string value =
            menu.Host.HasCar() ? WholePercent((menu.Host.*Gauge.Value)()) : std::string();
        menu.DrawValueItem(GaugeItem, PanelX, int(GaugeY - lift), 0, Gauge.Kind, value,
                           menu.Text(Gauge.Label));
        menu.DrawItem(ReturnItem, ConfirmX, int(ConfirmY - lift), TItemKind::Confirm,
                      menu.Text(Gauge.Return));
        menu.DrawWrapped(menu.Text(Gauge.Hint), PanelX, HintY - lift, HintSize, HintWidth,
                         MenuWhite);
    }

    // Only the arrow whose direction matches the sign of Step acts: on the petrol page only right
    // works and fuel only rises; on the service page only left works and damage only falls.
    void DecreaseValue(TMenuImprovedEngine& menu) override {
        if (Gauge.Step < 0) {
            Change(menu);
        }
    }
    void IncreaseValue(TMenuImprovedEngine& menu) override {
        if (Gauge.Step > 0) {
            Change(menu);
        }
    }

    // Only the Return row leaves the screen; Select on the gauge row does nothing.
    void Select(TMenuImprovedEngine& menu) override {
        if (menu.Selected == ReturnItem) {
            menu.Host.PlaySound("menu_leave");
            menu.Host.ShowMenu(TMenuScreen::None);
        }
    }

    // Back closes the screen like Return, but without the leave sound.
    void Back(TMenuImprovedEngine& menu) override { menu.Host.ShowMenu(TMenuScreen::None); }

private:
    // Clamps at both ends: fuel at 99.98 plus 0.05 becomes 100, and at 100 nothing more is added;
    // damage at 0.03 minus 0.05 becomes 0.
    void Change(TMenuImprovedEngine& menu) const {
        if (menu.Selected != GaugeItem || !menu.Host.HasCar()) {
            return;
        }
        float& value = (menu.Host.*Gauge.Value)();
        if (Gauge.Step > 0 && value < GaugeFull) {
            value = std::min(value + Gauge.Step, GaugeFull);
        } else if (Gauge.Step < 0 && value > 0) {
            value = std::max(value + Gauge.Step, 0.0f);
        }
    }

    TGauge Gauge;
};

// ---- screens 9 and 10 -------------------------------------------------------------------------

constexpr int CargoValueOffset = 105;

// Counter indexes the player's Load.Counters; Largest is the highest value the right arrow can
// raise that counter to.
struct TCargoItem {
    TInterfaceText Label;
    int Counter; // of the player's load
    int Largest;
};

// What the two loading points offer: counters 0 herbs from Ecuador, 1 from Armenia, 2 from
// Austria, 3 sugar, 4 cork.
const std::vector<TCargoItem> HerbsAndSugar{
    {itHerbsEcuador, 0, 100},
    {itHerbsArmenia, 1, 100},
    {itSugar, 3, 101},
};
const std::vector<TCargoItem> AustrianHerbsAndCork{
    {itHerbsAustria, 2, 100},
    {itCork, 4, 101},
};
// Row heights by item index, top row first. A page with a fourth good would make at() throw
// instead of reading past the array.
constexpr std::array<int, 3> CargoItemY{190, 160, 130};

// The counters of the goods on offer, then "Load", which the screen opens on.
class TCargoPage : public TMenuPage {
public:
    // Goods is kept as a reference, so the vector passed in must outlive the page; both
    // namespace-scope lists do.
    explicit TCargoPage(const std::vector<TCargoItem>& goods) : Goods(goods) {}

    // Load comes after the goods, so its index equals the number of goods: 3 on the
    // herbs-and-sugar page, 2 on the other.
    int LastItem() const override { return LoadItem(); }

    void Draw(TMenuImprovedEngine& menu) override {
        const float lift = menu.Lift();
        const TPlayerLoad& load = menu.Host.Player().Load;
        for (std::size_t i = 0; i < Goods.size(); ++i) {
            // Each row shows the live value of its counter in the player's load, so arrow changes
            // appear on the next draw.
            menu.DrawValueItem(int(i), PanelX, int(CargoItemY.at(i) - lift), CargoValueOffset,
                               TItemKind::Adjust,
                               std::to_string(load.Counters.at(std::size_t(Goods[i].Counter))),
                               menu.Text(Goods[i].Label));
        }
        menu.DrawItem(LoadItem(), ConfirmX, int(ConfirmY - lift), TItemKind::Confirm,
                      menu.Text(itLoad));
        menu.DrawWrapped(menu.Text(itLoadingArrowHint), PanelX, HintY - lift, HintSize, HintWidth,
                         MenuWhite);
    }

    // Counters stop at 0: a counter at 1 drops to 0, and a counter at 0 stays there.
    void DecreaseValue(TMenuImprovedEngine& menu) override {
        if (std::int32_t* counter = SelectedCounter(menu); counter && *counter >= 1) {
            --*counter;
        }
    }

    // Raising stops at the item's Largest: sugar and cork go up to 101, the herbs up to 100.
    void IncreaseValue(TMenuImprovedEngine& menu) override {
        if (std::int32_t* counter = SelectedCounter(menu);
            counter && *counter < Goods[std::size_t(menu.Selected)].Largest) {
            ++*counter;
        }
    }

    // Only the Load row leaves; the counters are already written into the player's load as the
    // arrows change them.
    void Select(TMenuImprovedEngine& menu) override {
        if (menu.Selected == LoadItem()) {
            menu.Host.PlaySound("menu_leave");
            menu.Host.ShowMenu(TMenuScreen::None);
        }
    }

    void Back(TMenuImprovedEngine& menu) override { menu.Host.ShowMenu(TMenuScreen::None); }

private:
    int LoadItem() const { return int(Goods.size()); }

    // Returns null for the Load row or any index outside the goods, so the arrows do nothing
    // there.
    std::int32_t* SelectedCounter(TMenuImprovedEngine& menu) const {
        if (menu.Selected < 0 || menu.Selected >= LoadItem()) {
            return nullptr;
        }
        const int counter = Goods[std::size_t(menu.Selected)].Counter;
        return &menu.Host.Player().Load.Counters.at(std::size_t(counter));
    }

    const std::vector<TCargoItem>& Goods;
};

} // namespace

// %.0f rounds to the nearest whole number and the percent sign is appended: 42.6 gives "43%".
// snprintf cuts anything longer than the 16-byte buffer.
std::string WholePercent(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", double(value));
    return text;
}

// Petrol: a right-arrow gauge that raises the car's fuel.
std::unique_ptr<TMenuPage> MakePetrolStationPage() {
    return std::make_unique<TGaugePage>(TGaugePage::TGauge{itGas, TItemKind::AdjustRight,
                                                           itStationReturn, itRightArrowHint,
                                                           &TMenuHost::CarFuel, GaugeStep});
}

// Service: the step is negative, so only the left arrow acts, and it lowers the car's damage.
std::unique_ptr<TMenuPage> MakeServicePage() {
    return std::make_unique<TGaugePage>(TGaugePage::TGauge{itDamage, TItemKind::AdjustLeft,
                                                           itServiceReturn, itLeftArrowHint,
                                                           &TMenuHost::CarDamage, -GaugeStep});
}

std::unique_ptr<TMenuPage> MakeHerbsAndSugarPage() {
    return std::make_unique<TCargoPage>(HerbsAndSugar);
}

std::unique_ptr<TMenuPage> MakeAustrianHerbsAndCorkPage() {
    return std::make_unique<TCargoPage>(AustrianHerbsAndCork);
}

} // namespace kestrany
