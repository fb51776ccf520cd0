/*
 * Sets a screen sprite's fields. SetCenter turns a centre into the lower-left corner.
 */
#include "engine/Sprite.h"

namespace kestrany {

TSprite::TSprite(unsigned texture, int x, int y, int width, int height, std::uint8_t alpha)
    : Texture(texture), Alpha(alpha), X(x), Y(y), Width(width), Height(height) {}

void TSprite::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    R = r, G = g, B = b;
}

void TSprite::SetPosition(int x, int y) {
    X = x, Y = y;
}

void TSprite::SetCenter(int x, int y) {
    // Width 65 at x 100 gives X = 100 - 32 = 68.
    X = x - Width / 2;
    Y = y - Height / 2;
}

} // namespace kestrany
