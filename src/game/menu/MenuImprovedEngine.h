// TMenuImprovedEngine: every menu-like screen of the game (main menu, options, petrol station,
// service, mission accomplished and failed, briefing with the car choice, the two cargo-loading
// screens, game over, credits). It keeps which screen is open and which item is selected, moves
// the four screen sprites of a screen into place (the panels slide in from below), turns the
// menu keys into item moves and value changes, and draws the texts and items over the sprites.
//
// What each screen shows and does lives in its page (MenuPage.h); this class is the part they
// share, and the one the driver calls: it opens screens by name with their music, takes the
// keys while a screen is open, says what goes on behind it (MenuScreen.h) and draws it over the
// frame. The menu reaches the game only through its TMenuHost.
//
// Ownership: the menu owns its pages, its two fonts (null in tests that never draw) and its four
// sprites, which it lists in the host's sprite list while a screen is open; the driver owns the
// menu. Music goes through the function it is given (the driver's music player).
#pragma once

#include "engine/Sprite.h"
#include "game/GameTables.h"
#include "game/menu/MenuHost.h"
#include "game/texts/TextTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrany {

class TGLFont;
class TKeyHistory;
class TMenuPage;

// How an item is changed, shown by the marker's picture while it is selected.
enum class TItemKind : std::uint8_t {
    Command = 0,     // "menu_enter": main menu commands
    Confirm = 1,     // "menu_confirm": Return, Continue, Restart, Load, Credits, Exit
    Adjust = 2,      // "menu_adjust": a value changed with both arrows
    AdjustLeft = 3,  // "menu_adjust_left": only the left arrow changes it
    AdjustRight = 4, // "menu_adjust_right": only the right arrow changes it
    AdjustNone = 5,  // "menu_adjust_none": a value that cannot be changed
};

struct TMenuColor {
    std::uint8_t R, G, B;
};
inline constexpr TMenuColor MenuWhite{255, 255, 255};
inline constexpr TMenuColor MenuOrange{255, 162, 0}; // the selected item, headings
inline constexpr TMenuColor MenuRed{244, 48, 3};     // "Select car:"

// The menu's two fonts; both null for a menu that is never drawn.
struct TMenuFonts {
    std::unique_ptr<TGLFont> Item; // items, headings, hints
    std::unique_ptr<TGLFont> Text; // the briefing's descriptions, the credits' roles

    // "menu_item" then "menu_text" from the data tree's fonts (needs GL); a missing file raises
    // the font's error, naming the item font first.
    static TMenuFonts Open();
    TMenuFonts();
    TMenuFonts(TMenuFonts&&) noexcept;
    ~TMenuFonts();
};

class TMenuImprovedEngine {
public:
    static constexpr int ItemSize = 32; // glyph height of items and values

    using TPlayMusic = std::function<void(int order)>;

    TMenuImprovedEngine(TMenuHost& host, TPlayMusic playMusic, TMenuFonts fonts);
    ~TMenuImprovedEngine();

    // ---- commands (the driver's keys, the screens' own commands) ---------------------------
    // Sets the screen up (None closes), then plays its music, if any; showing the open screen
    // again changes nothing but the music.
    void Show(TMenuScreen screen);
    void HandleKeys(const TKeyHistory& keys); // arrows, Enter, Esc while a screen is open
    void NextItem();                          // Down: wraps to the first item
    void PreviousItem();                      // Up: wraps to the last item
    void DecreaseValue();                     // Left
    void IncreaseValue();                     // Right
    void Select();                            // Enter
    void Back();                              // Esc

    // ---- per frame ------------------------------------------------------------------------
    void Draw();         // the slide step, then texts and items; nothing while closed
    void AdvanceSlide(); // one slide step of the open screen's panel

    // ---- queries --------------------------------------------------------------------------
    bool IsOpen() const { return Screen != TMenuScreen::None; }
    bool WorldRuns() const { return WorldRunsBehind(Screen); }
    bool MissionRuns() const { return MissionRunsBehind(Screen); }
    bool CameraCircles() const { return CameraCirclesBehind(Screen); }
    bool HoldsArrows() const; // held arrows repeat every frame (options, stations)
    int LastItem() const;     // index of the open screen's last item

    // ---- drawing for the pages ---------------------------------------------------------------
    // The item's label at (x, y) in orange with the kind's marker beside it when selected.
    void DrawItem(int index, int x, int y, TItemKind kind, std::string_view label);
    // The same with a value: the marker at x + offset + 190, the value at x + offset + 260.
    void DrawValueItem(int index, int x, int y, int offset, TItemKind kind, std::string_view value,
                       std::string_view label);
    // One line of the item font or the text font, upper-cased; texts are UTF-8.
    void DrawText(std::string_view text, float x, float y, float size, TMenuColor color) const;
    void DrawSmallText(std::string_view text, float x, float y, float size,
                       TMenuColor color) const; // the text font
    void DrawWrapped(std::string_view text, float x, float y, float size, float maxWidth,
                     TMenuColor color) const;
    void DrawSmallWrapped(std::string_view text, float x, float y, float size,
                          float maxWidth) const; // the text font, white

    int Language() const;                                     // the settings': 0 or 1
    std::string_view Text(TInterfaceText text) const;         // in that language
    std::string_view Text(const TLanguageString& text) const; // the same for any pair
    float Lift() const { return float(Slide); }               // texts of a sliding panel sink by it

    TMenuHost& Host;
    TMenuScreen Screen = TMenuScreen::None;
    int Selected = 0;
    std::uint8_t SelectedCar = 0; // row of the car table chosen on the briefing
    TSprite LogoSprite{0, 120, 320, 512, 128, 255};
    TSprite BackSprite{0, 0, 107, 640, 286, 236};
    TSprite MarkerSprite{0, -64, -32, 64, 32, 255};
    TSprite PictureSprite{0, 60, 200, 128, 128, 255};
    int Slide = 0; // pixels the panel still has to rise

private:
    void OpenScreen(TMenuScreen screen);         // Show without the music
    TMenuPage* PageOf(TMenuScreen screen) const; // null for a number without a screen
    TMenuPage* Page() const;                     // the open screen's page; null while closed
    void RemoveSprites();
    void SetUpSprites(TMenuScreen screen);
    void MoveMarker(TItemKind kind, int x, int y);

    TPlayMusic PlayMusic;
    TMenuFonts Fonts;
    std::array<std::unique_ptr<TMenuPage>, 13> Pages; // by screen number
};

} // namespace kestrany
