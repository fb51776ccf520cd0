// TSprite3D: a textured quad in the world, either facing the camera (Billboard) or lying flat in
// the ground plane, the base class of skid tracks, lights, blood, scores and checkpoints.
// TLampSprite: the glow of a street lamp; a few of them flicker.
//
// Ownership: the module that creates a billboard owns it; TEngine::AddSprite3D only lists it.
// The engine's billboard pass calls Animate then CheckState once per frame while Active, draws
// it while Visible and in view, and drops it at the first pass after Active turned false.
#pragma once

#include "engine/Vector.h"

#include <cstdint>

namespace kestrany {

class TSprite3D {
public:
    TSprite3D(unsigned texture, const TVector& position, float size, std::uint8_t alpha);
    virtual ~TSprite3D() = default;

    virtual void Animate() {}
    virtual void CheckState() {}

    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void SetPosition(float x, float y, float z); // w := 0

    unsigned Texture;                       // GL texture name
    std::uint8_t Alpha;                     // opacity
    TVector Position;                       // centre of the quad, world units
    float Width, Height;                    // world units; Width is also the culling radius
    float Angle = 0;                        // degrees about z (flat sprites only)
    bool Active = true;                     // stays in the engine's list while true
    bool Visible = true;                    // drawn only while true
    std::uint8_t R = 255, G = 255, B = 255; // tint
    bool Billboard = false; // true: faces the camera; false: lies in the ground plane
};

class TLampSprite : public TSprite3D {
public:
    // A camera-facing glow with the registry texture "lamp", alpha 96, size 3.3, colour
    // (255, 254, 168); one lamp in a hundred flickers.
    TLampSprite(float x, float y, float z);

    void Animate() override;    // Counter + 1
    void CheckState() override; // a flickering lamp takes a random alpha 0..63 every 6th frame

    int Counter = 0; // frames since creation
    bool Flicker = false;
};

} // namespace kestrany
