// THintSprite: the hint icon that slides in at the bottom left while the HUD writes a hint text
// beside it. A hint lasts 449 frames (about 4.5 s): 47 frames up, shown, 47 frames down, gone.
//
// Ownership: the HUD owns it and lists it in the engine's sprite list only while a hint shows;
// its Active flag says whether one does (the engine drops it from the list once it clears).
#pragma once

#include "engine/Sprite.h"
#include "game/texts/LanguageString.h"

namespace kestrany {

class THintSprite : public TSprite {
public:
    static constexpr int SlideFrames = 47;         // frames 1..47 up, 401..447 down
    static constexpr int LeaveFrame = 401;         // the slide down begins
    static constexpr int LastFrame = 448;          // after it the hint is gone
    static constexpr int TextDX = 40, TextDY = 12; // the text, from the icon's corner

    explicit THintSprite(unsigned texture);

    void ShowHint(const TLanguageString& text); // from the start, just below the screen
    void Animate() override { ++Frames; }
    void CheckState() override;

    int Frames = 0;
    TLanguageString Text;
};

} // namespace kestrany
