// THud: the head-up display while driving: the player's face, the mission's symbols with their
// values, the score, the station prompt, the hint box, the minimap and the full-screen city map
// with the ring that marks the car. It draws its texts from a snapshot of the player's state
// taken once per frame, never from the car or the player data directly, so what it shows is one
// consistent moment and it can be drawn (and tested) from any state.
//
// Ownership: the game driver owns the HUD; the HUD owns its sprites (made from the HUD pictures
// when the world loads) and lists them in the engine's sprite list while they show. The engine's
// MapSprite and MapFrameSprite point at the HUD's city map and minimap frame.
#pragma once

#include "engine/Sprite.h"
#include "game/hud/HintSprite.h"
#include "game/hud/LocationSprite.h"
#include "game/hud/SymbolSprite.h"
#include "game/texts/LanguageString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrany {

class TCar;
class TEngine;
class TGLFont;
class TPlayerData;

// One frame of what the HUD shows. Car values are 0 with no car.
struct THudSnapshot {
    std::int32_t Score = 0;
    std::int32_t Symbols = 0; // bit i: symbol i shown (fuel, damage, time, targets, load, fragile)
    float Fuel = 0, Damage = 0, CargoDamage = 0; // 0..100
    float MissionTime = 0;                       // seconds left on the mission clock
    std::int32_t Load = 0, Capacity = 0;         // cargo on board, and room for it
    std::int32_t TargetsReached = 0, TargetsSet = 0;
    bool AtStation = false; // standing in a petrol-station or service area: "press enter"
};

THudSnapshot TakeHudSnapshot(const TPlayerData& player, const TCar* car, bool atStation);

// A symbol's value as the HUD writes it under the icon, and whether it warns (blinks red).
std::string SymbolValueText(int symbol, const THudSnapshot& snapshot);
bool SymbolWarns(int symbol, const THudSnapshot& snapshot);

// The slots of a symbol set: the X of each shown symbol, in symbol order (slot 0 is rightmost).
struct TSymbolSlot {
    int Symbol, X;
};
std::vector<TSymbolSlot> SymbolSlots(std::int32_t symbols);

// What the HUD draws with; the game hands it over each frame.
struct THudPen {
    TGLFont& Font;              // the item font (its colour is put back after each text)
    int Language;               // 0 English, 1 Czech
    std::uint32_t FrameCounter; // for the blinking
};

// A text in the HUD's style: a black shadow (alpha 191) 2 pixels right and down, then the text
// in orange, in red on the blinking half of every 100 frames, or white (white wins).
void DrawShadowedText(const THudPen& pen, const std::string& drawnText, bool blinking, bool white,
                      float x, float y, float size);

class THud {
public:
    // The HUD's sprites from the registered HUD pictures and the player's face; the engine's
    // minimap draws from the city map and its frame.
    void Create(TEngine& engine, unsigned faceTexture);
    bool Created() const { return PlayerFace != nullptr; }

    // On: the minimap, the face and the mission's symbols in their slots. Off: all hidden.
    void Show(TEngine& engine, bool on, std::int32_t symbols);

    // Shows a hint unless one is on screen (that one stays; the new one is dropped). True when
    // shown.
    bool ShowHint(TEngine& engine, const TLanguageString& text);
    bool HintShowing() const { return Hint && Hint->Active; }

    // The full-screen city map with the ring on the car's cell, or hidden again.
    void ShowCityMap(TEngine& engine, bool on, float carX, float carY);

    // The HUD texts over the frame, from this frame's snapshot.
    void Draw(const THudSnapshot& snapshot, const THudPen& pen) const;

    std::unique_ptr<TSprite> PlayerFace; // top left
    std::array<std::unique_ptr<TSymbolSprite>, HudSymbolCount> Symbols;
    std::unique_ptr<THintSprite> Hint;
    std::unique_ptr<TLocationSprite> Location; // the ring on the full-screen map
    std::unique_ptr<TSprite> CityMap;          // the full-screen map (and the minimap's picture)
    std::unique_ptr<TSprite> MapOutline;       // the minimap's frame
};

} // namespace kestrany
