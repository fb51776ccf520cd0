/*
 * Centres the ring on a map point shifted by MapDX and MapDY, and each frame grows and fades it,
 * recentring after every size change.
 */
#include "game/hud/LocationSprite.h"

namespace kestrany {

void TLocationSprite::SetCentre(int mapX, int mapY) {
    MapX = mapX;
    MapY = mapY;
    Centre();
}

void TLocationSprite::Centre() {
    X = MapX - Width / 2 + MapDX;
    Y = MapY + MapDY - Height / 2;
}

void TLocationSprite::Animate() {
    ++Frames;
    const int n = Frames % Period;
    Width = Height = n;
    Alpha = std::uint8_t(255 - 4 * n);
    Centre();
}

} // namespace kestrany
