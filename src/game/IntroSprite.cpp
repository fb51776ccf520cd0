/*
 * Moves the title panorama by its frame count: CheckState pans it left after PanStartFrame and, at
 * MenuFrame, uses the driver's hooks to open the main menu.
 */
#include "game/IntroSprite.h"

#include <algorithm>
#include <utility>

namespace kestrany {

TIntroSprite::TIntroSprite(unsigned texture, std::function<TMenuScreen()> menuScreen,
                           std::function<void(TMenuScreen)> showMenu)
    : TSprite(texture, 0, -32, 2048, 512, 255), MenuScreen(std::move(menuScreen)),
      ShowMenu(std::move(showMenu)) {}

void TIntroSprite::CheckState() {
    if (Frames > PanStartFrame && X > 640 - Width)
        X = std::max(X - PanStep, PanStopX);
    if (Frames == MenuFrame) {
        const TMenuScreen screen = MenuScreen();
        if (screen != TMenuScreen::Main && screen != TMenuScreen::Options)
            ShowMenu(TMenuScreen::Main);
    }
}

} // namespace kestrany
