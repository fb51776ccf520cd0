/*
 * Lowers Y's deficit by one pixel per CheckState until Y reaches 0.
 */
#include "game/LogoSprite.h"

namespace kestrany {

void TLogoSprite::CheckState() {
    if (Y < 0)
        ++Y;
    ++Frames;
}

} // namespace kestrany
