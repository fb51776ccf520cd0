// THudWarnings: the three one-shot warnings of the HUD. Each fires once, in the frame its value
// crosses the limit, and not again while the value stays beyond it: the car badly damaged
// (damage reaches 90), the cargo in danger (cargo damage reaches 5 with cargo on board), fuel
// running low (fuel falls to 10). The values of the previous frame are kept here, so a value
// that changes only in a crash still crosses just once.
//
// Ownership: the game driver owns one and feeds it every game-logic step; the first frame after
// Restart (a new car) takes its values as the previous ones and fires nothing.
#pragma once

#include "game/texts/TextTables.h"

#include <optional>
#include <vector>

namespace kestrany {

struct TWarningValues {
    float Damage = 0, CargoDamage = 0, Fuel = 0; // the car's, 0..100
    int Load = 0;                                // the player's load total
};

class THudWarnings {
public:
    static constexpr float DamageLimit = 90, CargoDamageLimit = 5, FuelLimit = 10;

    void Restart() { Previous.reset(); }

    // The warnings that fire this frame, in the order damage, cargo, fuel.
    std::vector<TMessage> Check(const TWarningValues& now);

private:
    std::optional<TWarningValues> Previous;
};

} // namespace kestrany
