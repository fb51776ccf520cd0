/*
 * Spins the map marker one degree per Animate call, after shifting it by its own width and height
 * from the offset map point.
 */
#include "game/targets/TargetSprite.h"

#include "engine/Resources.h"

#include <cmath>

namespace kestrany {

TTargetSprite::TTargetSprite(float x, float y)
    : TSprite(Resources.GetTexture("map_destination"), 0, 0, Size, Size, 255) {
    SetPosition(int(std::nearbyint(x)) + MapOffsetX - Width,
                int(std::nearbyint(y)) + MapOffsetY - Height);
}

void TTargetSprite::Animate() {
    Angle += 1.0f;
}

} // namespace kestrany
