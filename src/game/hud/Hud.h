// THud: the head-up display while driving: the player's face, the six mission symbols with
// their values, the score, the station prompt and the hint box. It draws from a snapshot of the
// player's state taken once per frame, never from the car or the player data directly, so what
// it shows is one consistent moment and it can be drawn (and tested) from any state.
//
// Ownership: the game driver owns the HUD; the HUD owns its sprites (made from the HUD pictures
// when the world loads) and lists them in the engine's sprite list while it is shown.
#pragma once

#include "engine/Sprite.h"
#include "game/texts/LanguageString.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kestrany {

class TCar;
class TPlayerData;

// One frame of what the HUD shows. Car values are 0 with no car.
struct THudSnapshot {
    std::int32_t Score = 0;
    std::int32_t Symbols = 0; // bit i: symbol i shown (fuel, damage, time, targets, load, fragile)
    float Fuel = 0, Damage = 0, CargoDamage = 0; // 0..100
    float MissionTime = 0;                       // seconds left on the mission clock
    std::int32_t Load = 0, Capacity = 0;         // cargo on board, and room for it
    bool AtStation = false; // standing in a petrol-station or service area: "press enter"
};

THudSnapshot TakeHudSnapshot(const TPlayerData& player, const TCar* car, bool atStation);

class THud {
public:
    // The HUD texts over the frame, from this frame's snapshot. Until the HUD's texts are built
    // nothing is drawn, so the picture stays as it was.
    void Draw(const THudSnapshot& snapshot);

    // A hint for the hint box; until the box is built the HUD keeps the last one given.
    void ShowHint(const TLanguageString& text) { Hint = text; }

    std::optional<TLanguageString> Hint; // the last hint given, if any

    std::unique_ptr<TSprite> PlayerFace; // the player's face, top left
};

} // namespace kestrany
