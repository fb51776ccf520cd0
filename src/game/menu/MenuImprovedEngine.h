// TMenuImprovedEngine: the in-game menu. It knows which screen is open, opens screens by name,
// plays each screen's music, and while a screen is open takes the keys and draws it over the
// frame. The screens themselves are pages (TMenuPage) added by name; a screen without a page
// cannot open, so showing it only sets its music and the menu stays closed.
//
// Ownership: the game driver owns the menu; the menu owns its pages. Music goes through the
// function it is given (the driver's music player).
#pragma once

#include "engine/Keyboard.h"
#include "game/menu/MenuScreen.h"

#include <functional>
#include <map>
#include <memory>

namespace kestrany {

class TMenuPage {
public:
    virtual ~TMenuPage() = default;

    virtual void HandleKeys(const TKeyHistory& keys) = 0; // while the page is open
    virtual void Draw() = 0;                              // over the frame, last
};

class TMenuImprovedEngine {
public:
    using TPlayMusic = std::function<void(int order)>;

    explicit TMenuImprovedEngine(TPlayMusic playMusic) : PlayMusic(std::move(playMusic)) {}

    void AddPage(TMenuScreen screen, std::unique_ptr<TMenuPage> page); // replaces one there

    // Opens `screen` when it has a page (None closes the menu), then plays its music, if any.
    void Show(TMenuScreen screen);

    bool IsOpen() const { return Screen != TMenuScreen::None; }
    bool WorldRuns() const { return WorldRunsBehind(Screen); }
    bool MissionRuns() const { return MissionRunsBehind(Screen); }

    void HandleKeys(const TKeyHistory& keys); // to the open page
    void Draw();                              // the open page

    TMenuScreen Screen = TMenuScreen::None; // the open screen

private:
    TMenuPage* OpenPage() const;

    TPlayMusic PlayMusic;
    std::map<TMenuScreen, std::unique_ptr<TMenuPage>> Pages;
};

} // namespace kestrany
