/*
 * Stores world-space sprites and implements the street-lamp glow. Whether a lamp flickers is
 * chosen once at construction; the flicker is then driven by the per-frame Animate and CheckState
 * calls.
 */
#include "engine/Sprite3D.h"

#include "engine/Random.h"
#include "engine/Resources.h"

namespace kestrany {

namespace {
constexpr std::uint8_t LampAlpha = 96;
constexpr float LampSize = 3.3f;
constexpr int FlickerOdds = 100;  // one lamp in this many flickers
constexpr int FlickerPeriod = 6;  // frames between alpha changes
constexpr int FlickerAlphas = 64; // a flickering lamp's alpha is below this
} // namespace

TSprite3D::TSprite3D(unsigned texture, const TVector& position, float size, std::uint8_t alpha)
    : Texture(texture), Alpha(alpha), Position(position), Width(size), Height(size) {}

void TSprite3D::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    R = r, G = g, B = b;
}

void TSprite3D::SetPosition(float x, float y, float z) {
    Position = MakeVector(x, y, z);
}

TLampSprite::TLampSprite(float x, float y, float z)
    : TSprite3D(Resources.GetTexture("lamp"), MakeVector(x, y, z), LampSize, LampAlpha) {
    Flicker = Random(FlickerOdds) == 0;
    Billboard = true;
    SetColor(255, 254, 168);
}

void TLampSprite::Animate() {
    ++Counter;
}

void TLampSprite::CheckState() {
    // Counter is incremented first, so alpha changes at frames 6, 12, 18 and so on. Until frame 6
    // a flickering lamp keeps alpha 96.
    if (Flicker && Counter % FlickerPeriod == 0) {
        Alpha = static_cast<std::uint8_t>(Random(FlickerAlphas));
    }
}

} // namespace kestrany
