/*
 * A ground marker disc that uses the shared texture "target", lifted slightly above the road and
 * tinted by its kind. Animate counts frames and, until Reached is set, sizes the disc with a sine
 * pulse. After that, CheckState fades the disc and clears Visible and Active once its alpha
 * reaches 0.
 */
#include "game/CheckpointSprite.h"

#include "engine/Resources.h"

#include <array>
#include <cmath>

namespace kestrany {

namespace {

constexpr std::uint8_t StartAlpha = 192;
constexpr float StartSize = 1.0f;
constexpr float PulseSize = 4.0f;
constexpr float PulseAmplitude = 0.5f;
constexpr int FadeStep = 2;
constexpr float GroundLift = 0.01f; // above the road so it never flickers with it

struct TRgb {
    std::uint8_t R, G, B;
};

constexpr std::array<TRgb, 4> KindColours = {{
    {180, 255, 0}, // target
    {255, 0, 100}, // petrol station
    {0, 220, 255}, // service
    {255, 190, 0}, // special
}};

float Radians(float degrees) {
    return degrees * 3.14159265358979f / 180.0f;
}

} // namespace

TCheckpointSprite::TCheckpointSprite(TCheckpointKind kind, float x, float y)
    : TSprite3D(Resources.GetTexture("target"), TVector{x, y, GroundLift, 0}, StartSize,
                StartAlpha) {
    // .at throws std::out_of_range for any kind value outside 0 to 3.
    const TRgb colour = KindColours.at(static_cast<std::size_t>(kind));
    SetColor(colour.R, colour.G, colour.B);
}

void TCheckpointSprite::Animate() {
    ++Counter;
    if (!Reached) {
        // The pulse advances 2 degrees a frame, a period of 180 frames. For example, Counter 45
        // gives sin 90° = 1 and a size of 4.5.
        Width = Height = PulseSize + PulseAmplitude * std::sin(Radians(2.0f * float(Counter)));
    }
}

void TCheckpointSprite::CheckState() {
    if (!Reached) {
        return;
    }
    // The clamp keeps the unsigned alpha from wrapping below zero. Starting from 192, the disc
    // takes 96 frames to reach 0.
    Alpha = Alpha > FadeStep ? std::uint8_t(Alpha - FadeStep) : 0;
    Visible = Alpha != 0;
    Active = Visible; // faded out: its owner may free it
}

} // namespace kestrany
