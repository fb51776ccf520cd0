/*
 * Slides the hint icon up one unit a frame from below the screen, holds it, slides it down, then
 * deactivates it for the engine to drop.
 */
#include "game/hud/HintSprite.h"

namespace kestrany {

THintSprite::THintSprite(unsigned texture) : TSprite(texture, 0, 0, 32, 32, 255) {
    Active = false; // listed only while a hint shows
}

void THintSprite::ShowHint(const TLanguageString& text) {
    Frames = 0;
    X = 20;
    Y = -Height;
    Text = text;
}

void THintSprite::CheckState() {
    if (Frames >= 1 && Frames <= SlideFrames) {
        ++Y;
    } else if (Frames >= LeaveFrame && Frames < LeaveFrame + SlideFrames) {
        --Y;
    } else if (Frames > LastFrame) {
        Active = false;
    }
}

} // namespace kestrany
