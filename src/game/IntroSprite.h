// TIntroSprite: the title screen's wide panorama. It waits 1.5 seconds (150 frames), pans left
// 3 pixels a frame and stops at x = -640; at frame 500 it opens the main menu by itself unless
// the player already opened the main menu or the options.
//
// Ownership: the game driver owns it and lists it in the engine's sprite list. The two menu
// hooks are the driver's: one reads the menu screen now shown (None: closed), one opens a screen.
#pragma once

#include "engine/Sprite.h"
#include "game/menu/MenuScreen.h"

#include <functional>

namespace kestrany {

class TIntroSprite : public TSprite {
public:
    static constexpr int PanStartFrame = 150;
    static constexpr int PanStep = 3;     // pixels per frame
    static constexpr int PanStopX = -640; // although the width would allow -1408
    static constexpr int MenuFrame = 500; // the main menu opens by itself

    TIntroSprite(unsigned texture, std::function<TMenuScreen()> menuScreen,
                 std::function<void(TMenuScreen)> showMenu);

    void Animate() override { ++Frames; }
    void CheckState() override; // pan, then the menu at MenuFrame

    int Frames = 0;

private:
    std::function<TMenuScreen()> MenuScreen;
    std::function<void(TMenuScreen)> ShowMenu;
};

} // namespace kestrany
