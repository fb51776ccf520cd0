// TSymbolSprite: one status icon of the HUD (fuel, damage, time, targets, load, fragile). The
// icons of a mission's symbol set fill a row from the top right towards the left.
//
// Ownership: the HUD owns the six icons and lists those of the mission while the HUD shows.
#pragma once

#include "engine/Sprite.h"

#include <array>

namespace kestrany {

enum THudSymbol : int {
    hsFuel = 0,
    hsDamage = 1,
    hsTime = 2,
    hsTargets = 3,
    hsLoad = 4,
    hsFragile = 5,
};
inline constexpr int HudSymbolCount = 6;

// The registered picture of each symbol.
inline constexpr std::array<const char*, HudSymbolCount> HudSymbolTextures{
    "symbol_fuel",    "symbol_damage", "symbol_time",
    "symbol_targets", "symbol_load",   "symbol_fragile"};

class TSymbolSprite : public TSprite {
public:
    static constexpr int FirstSlotX = 590, SlotStep = 50, RowY = 440;

    TSymbolSprite(unsigned texture, int symbol)
        : TSprite(texture, 0, 0, 32, 32, 255), Symbol(symbol) {}

    void PlaceInSlot(int slot) {
        X = FirstSlotX - SlotStep * slot;
        Y = RowY;
    }
    void Animate() override { ++Frames; }

    int Symbol;
    int Frames = 0;
};

} // namespace kestrany
