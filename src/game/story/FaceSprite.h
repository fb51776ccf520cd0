// TFaceSprite: the player's portrait beside a story's text. It starts below the screen and rises
// two pixels a frame until its top stands 74 pixels above the bottom edge (55 frames).
//
// Ownership: the game driver owns it and lists it beside the story sprite.
#pragma once

#include "engine/Sprite.h"

namespace kestrany {

class TFaceSprite : public TSprite {
public:
    static constexpr int StartY = -128, RestY = -18, RiseStep = 2;

    explicit TFaceSprite(unsigned faceTexture) : TSprite(faceTexture, 12, StartY, 92, 92, 255) {}

    void Animate() override {
        if (Y < RestY) {
            Y += RiseStep;
        }
    }
};

} // namespace kestrany
