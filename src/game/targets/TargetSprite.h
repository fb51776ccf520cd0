// TTargetSprite: a target's spinning marker over the full-screen city map.
//
// Ownership: the target engine owns its markers; the engine's sprite list only points at them
// while the map is shown.
#pragma once

#include "engine/Sprite.h"

namespace kestrany {

class TTargetSprite : public TSprite {
public:
    static constexpr int Size = 16;
    // Offsets from a ground position to the map's pixels (the city map sprite's placement).
    static constexpr int MapOffsetX = 98;
    static constexpr int MapOffsetY = -46;

    // The registry picture "map_destination" over the map point of ground (x, y).
    TTargetSprite(float x, float y);

    void Animate() override; // a degree further round every frame
};

} // namespace kestrany
