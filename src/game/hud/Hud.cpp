/*
 * Builds and draws the heads-up display. TakeHudSnapshot copies the player's and car's values,
 * SymbolSlots places the chosen symbols in slots stepping from FirstSlotX, and Draw writes the
 * score, the station prompt, each symbol's value and the hint text, each with a shadow. Create
 * makes the sprites once; Show, ShowHint and ShowCityMap then list or hide them in the engine's
 * sprite list, removing before adding so a sprite is never listed twice.
 */
#include "game/hud/Hud.h"

#include "engine/Engine.h"
#include "engine/GLFont.h"
#include "engine/Resources.h"
#include "engine/TextEncoding.h"
#include "game/PlayerData.h"
#include "game/texts/TextTables.h"
#include "world/Car.h"

#include <cmath>
#include <cstdio>

namespace kestrany {

namespace {

// The HUD's places and sizes on the 640 x 480 screen (origin bottom left).
constexpr float ScoreX = 16, ScoreY = 344, ScoreSize = 32;
constexpr float PromptX = 438, PromptY = 396, TextSize = 16;
// Symbol values sit this far below the symbols' row.
constexpr int SymbolTextDY = -16;
constexpr int FaceX = 20, FaceY = 340, FaceSize = 128;
constexpr int CityMapX = 0, CityMapY = -32, CityMapWidth = 1024, CityMapHeight = 512;

// The shadow is black at this alpha, offset 2 right and 2 down, since y grows upward.
constexpr std::uint8_t ShadowAlpha = 191;
constexpr float ShadowDX = 2, ShadowDY = -2;
constexpr std::uint8_t Orange[3] = {229, 138, 0};
constexpr std::uint8_t Red[3] = {255, 32, 0};
constexpr std::uint8_t White[3] = {255, 255, 255};
constexpr std::uint32_t BlinkPeriod = 100, BlinkOn = 50; // red on frames 0..49 of every 100

int Rounded(float value) {
    return static_cast<int>(std::nearbyint(value)); // to nearest, ties to even
}

// With the rounding above, 12.5 gives "12%" and 13.5 gives "14%".
std::string Percent(float value) {
    return std::to_string(Rounded(value)) + "%";
}

std::string Fraction(std::int32_t a, std::int32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// One decimal, e.g. 4.96 gives "5.0".
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Picks the text for the language index and converts it to the encoding the font draws.
std::string Drawn(const TLanguageString& text, int language) {
    return ToDrawnText(text[language]);
}

// A null sprite is skipped, so hiding works before Create.
void Hide(TSprite* sprite) {
    if (sprite) {
        sprite->Active = false;
    }
}

} // namespace

// Without a car, fuel, damage and cargo damage keep the snapshot's defaults.
THudSnapshot TakeHudSnapshot(const TPlayerData& player, const TCar* car, bool atStation) {
    THudSnapshot snapshot;
    snapshot.Score = player.Score;
    snapshot.Symbols = player.HudSymbols;
    snapshot.MissionTime = player.MissionTime;
    snapshot.Load = player.Load.Total();
    snapshot.Capacity = player.Load.Capacity;
    snapshot.AtStation = atStation;
    if (car) {
        snapshot.Fuel = car->Fuel;
        snapshot.Damage = car->Damage;
        snapshot.CargoDamage = car->CargoDamage;
    }
    return snapshot;
}

// Symbols without a value, and any unknown index, give an empty string.
std::string SymbolValueText(int symbol, const THudSnapshot& s) {
    switch (symbol) {
    case hsFuel:
        return Percent(s.Fuel);
    case hsDamage:
        return Percent(s.Damage);
    case hsTime:
        return OneDecimal(s.MissionTime);
    case hsTargets:
        return Fraction(s.TargetsReached, s.TargetsSet);
    case hsLoad:
        return Fraction(s.Load, s.Capacity);
    case hsFragile:
        return Percent(s.CargoDamage);
    default:
        return {};
    }
}

// Fuel at or below 10, damage or cargo damage at or above 90, or MissionTime below 5 warns, and a
// warning text blinks.
bool SymbolWarns(int symbol, const THudSnapshot& s) {
    switch (symbol) {
    case hsFuel:
        return s.Fuel <= 10;
    case hsDamage:
        return s.Damage >= 90;
    case hsTime:
        return s.MissionTime < 5;
    case hsFragile:
        return s.CargoDamage >= 90;
    default:
        return false;
    }
}

// Bit n of symbols shows symbol n, and slots fill in symbol order; e.g. symbols 0b101 put symbol 0
// at FirstSlotX and symbol 2 at FirstSlotX - SlotStep.
std::vector<TSymbolSlot> SymbolSlots(std::int32_t symbols) {
    std::vector<TSymbolSlot> slots;
    for (int symbol = 0; symbol < HudSymbolCount; ++symbol) {
        if (symbols & (1 << symbol)) {
            const int slot = int(slots.size());
            slots.push_back({symbol, TSymbolSprite::FirstSlotX - TSymbolSprite::SlotStep * slot});
        }
    }
    return slots;
}

void DrawShadowedText(const THudPen& pen, const std::string& drawnText, bool blinking, bool white,
                      float x, float y, float size) {
    TGLFont& font = pen.Font;
    // The font's colour and alpha are saved here and restored at the end, so the caller's font is
    // left as it was.
    const std::uint8_t r = font.R, g = font.G, b = font.B, alpha = font.Alpha;
    font.SetColor(0, 0, 0);
    font.Alpha = ShadowAlpha;
    font.DrawText(drawnText, x + ShadowDX, y + ShadowDY, size);
    // White wins over blinking; e.g. FrameCounter 1234 gives 34, under 50, so a warning shows red.
    const std::uint8_t* colour = Orange;
    if (white) {
        colour = White;
    } else if (blinking && pen.FrameCounter % BlinkPeriod < BlinkOn) {
        colour = Red;
    }
    font.SetColor(colour[0], colour[1], colour[2]);
    font.Alpha = 255;
    font.DrawText(drawnText, x, y, size);
    font.SetColor(r, g, b);
    font.Alpha = alpha;
}

// The engine gets raw pointers to the map and outline sprites, which the HUD owns, so the HUD must
// outlive their use.
void THud::Create(TEngine& engine, unsigned faceTexture) {
    PlayerFace = std::make_unique<TSprite>(faceTexture, FaceX, FaceY, FaceSize, FaceSize, 255);
    for (int symbol = 0; symbol < HudSymbolCount; ++symbol) {
        Symbols[std::size_t(symbol)] = std::make_unique<TSymbolSprite>(
            Resources.GetTexture(HudSymbolTextures[std::size_t(symbol)]), symbol);
    }
    Hint = std::make_unique<THintSprite>(Resources.GetTexture("hint"));
    Location = std::make_unique<TLocationSprite>(Resources.GetTexture("map_arrow"));
    CityMap = std::make_unique<TSprite>(Resources.GetTexture("city_map"), CityMapX, CityMapY,
                                        CityMapWidth, CityMapHeight, 255);
    MapOutline =
        std::make_unique<TSprite>(Resources.GetTexture("map_outline"), 0, 0, 128, 128, 255);
    engine.MapSprite = CityMap.get();
    engine.MapFrameSprite = MapOutline.get();
}

// Hiding only marks sprites inactive; showing removes every symbol, marks it inactive, then adds
// only the chosen ones back at their slots.
void THud::Show(TEngine& engine, bool on, std::int32_t symbols) {
    if (!Created()) {
        return;
    }
    engine.ShowMap = on;
    if (!on) {
        Hide(PlayerFace.get());
        for (auto& symbol : Symbols) {
            Hide(symbol.get());
        }
        return;
    }
    engine.RemoveSprite(PlayerFace.get()); // listed once however often the HUD is shown
    engine.AddSprite(PlayerFace.get());
    for (auto& symbol : Symbols) {
        engine.RemoveSprite(symbol.get());
        symbol->Active = false;
    }
    for (const TSymbolSlot& slot : SymbolSlots(symbols)) {
        TSymbolSprite& symbol = *Symbols[std::size_t(slot.Symbol)];
        symbol.X = slot.X;
        symbol.Y = TSymbolSprite::RowY;
        engine.AddSprite(&symbol);
    }
}

// Refuses without Create or while a hint still shows, so a new hint never cuts one short.
bool THud::ShowHint(TEngine& engine, const TLanguageString& text) {
    if (!Hint || Hint->Active) {
        return false;
    }
    Hint->ShowHint(text);
    engine.RemoveSprite(Hint.get()); // a hint that just ended may still be listed
    engine.AddSprite(Hint.get());
    return true;
}

void THud::ShowCityMap(TEngine& engine, bool on, float carX, float carY) {
    if (!Created()) {
        return;
    }
    if (!on) {
        Hide(CityMap.get());
        Hide(Location.get());
        return;
    }
    // The arrow is centred on the car's rounded position, and the map is added before the arrow,
    // so the arrow is listed after it.
    Location->SetCentre(Rounded(carX), Rounded(carY));
    engine.RemoveSprite(CityMap.get());
    engine.RemoveSprite(Location.get());
    engine.AddSprite(CityMap.get());
    engine.AddSprite(Location.get());
}

void THud::Draw(const THudSnapshot& s, const THudPen& pen) const {
    DrawShadowedText(pen, std::to_string(s.Score), false, false, ScoreX, ScoreY, ScoreSize);
    if (s.AtStation) {
        DrawShadowedText(pen, Drawn(InterfaceText(itPressEnterForMenu), pen.Language), false, true,
                         PromptX, PromptY, TextSize);
    }
    // Values use the same slots as the symbols, so each sits under its icon.
    for (const TSymbolSlot& slot : SymbolSlots(s.Symbols)) {
        DrawShadowedText(pen, ToDrawnText(SymbolValueText(slot.Symbol, s)),
                         SymbolWarns(slot.Symbol, s), false, float(slot.X),
                         float(TSymbolSprite::RowY + SymbolTextDY), TextSize);
    }
    // The text is placed from the icon's current X and Y each frame, so it slides with the icon.
    if (HintShowing()) {
        DrawShadowedText(pen, Drawn(Hint->Text, pen.Language), false, true,
                         float(Hint->X + THintSprite::TextDX), float(Hint->Y + THintSprite::TextDY),
                         TextSize);
    }
}

} // namespace kestrany
