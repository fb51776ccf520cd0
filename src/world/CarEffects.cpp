/*
 * Builds and animates the flat effect sprites. Each one counts its age in frames and, after a
 * full-strength period, lowers its alpha until CheckState marks it inactive.
 */
#include "world/CarEffects.h"

#include "engine/Random.h"
#include "engine/Resources.h"

namespace kestrany {

namespace {

// Clamps at zero instead of wrapping: an alpha of 1 with a step of 2 becomes 0.
void FadeBy(std::uint8_t& alpha, int step) {
    alpha = std::uint8_t(alpha > step ? alpha - step : 0);
}

} // namespace

TTrackSprite::TTrackSprite(unsigned texture) : TSprite3D(texture, TVector{}, 0.15f, 64) {
    SetColor(10, 10, 10);
}

void TTrackSprite::Animate() {
    ++Age;
    // A mark starts at alpha 64, so it reaches 0 and turns inactive at age 1064.
    if (Age > FullFrames && Alpha > 0) {
        FadeBy(Alpha, 1);
    }
}

void TTrackSprite::CheckState() {
    Active = Alpha != 0;
}

TLightsSprite::TLightsSprite() : TSprite3D(Resources.GetTexture("cone"), TVector{}, 3.2f, 92) {
    SetColor(255, 254, 198);
}

TBloodSprite::TBloodSprite(float x, float y)
    : TSprite3D(Resources.GetTexture("lamp"), TVector{}, 1.0f, std::uint8_t(128 + Random(128))) {
    Width = Height = 0.25f + 0.1f * Random();
    const float offsetX = Random(), offsetY = Random();
    // Each offset is scaled from 0..1 to -0.2..+0.2 around the hit point.
    SetPosition(x - 0.2f + 0.4f * offsetX, y - 0.2f + 0.4f * offsetY, 0);
    SetColor(128, 0, 0);
}

void TBloodSprite::Animate() {
    ++Age;
    if (Age > FullFrames && Alpha > 0) {
        FadeBy(Alpha, 1);
    }
    if (Age < SpreadFrames) {
        Width += 0.0005f;
        Height += 0.0005f;
    }
}

void TBloodSprite::CheckState() {
    Active = Alpha != 0;
}

TScoreSprite::TScoreSprite(float x, float y)
    : TSprite3D(Resources.GetTexture("minus25"), MakeVector(x, y, 3.0f), 0.5f, 254) {
    SetColor(229, 138, 0);
}

void TScoreSprite::Animate() {
    ++Age;
    if (Age > FullFrames && Alpha > 0) {
        // Starting from 254 at 2 per frame, the label is gone 127 frames after age 128.
        FadeBy(Alpha, 2);
    }
    Position.z += 0.001f;
    Width += 0.001f;
    Height += 0.001f;
}

void TScoreSprite::CheckState() {
    Active = Alpha != 0;
}

} // namespace kestrany
