// TLogoSprite: a logo of the title screen that rises one pixel a frame from below the screen
// until its lower edge reaches y = 0. The company logo starts at y = -600 and the game's title
// logo at y = -630, so they arrive one after the other, after 600 and 630 frames.
//
// Ownership: the game driver owns it and lists it in the engine's sprite list.
#pragma once

#include "engine/Sprite.h"

namespace kestrany {

class TLogoSprite : public TSprite {
public:
    TLogoSprite(unsigned texture, int x, int y, int width, int height)
        : TSprite(texture, x, y, width, height, 255) {}

    void Animate() override { ++Frames; }
    void CheckState() override; // rise while below 0; counts a second time

    int Frames = 0;
};

} // namespace kestrany
