// TSprite: a textured rectangle in screen pixels (origin bottom left), the base class of the
// title, story, HUD, hint, face and target screen sprites.
//
// Ownership: the module that creates a sprite owns it; TEngine::AddSprite only lists it. The
// engine's screen pass calls Animate then CheckState once per frame while Active, draws it, and
// drops it from the list at the first pass after Active turned false.
#pragma once

#include <cstdint>

namespace kestrany {

class TSprite {
public:
    TSprite(unsigned texture, int x, int y, int width, int height, std::uint8_t alpha);
    virtual ~TSprite() = default;

    virtual void Animate() {}    // advance counters and animation (subclasses)
    virtual void CheckState() {} // decide on state changes, e.g. clear Active (subclasses)

    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void SetPosition(int x, int y); // the lower-left corner
    void SetCenter(int x, int y);   // the centre (integer halves of the size)

    unsigned Texture;                       // GL texture name
    std::uint8_t Alpha;                     // opacity 0..255
    float Angle = 0;                        // degrees about the centre, counter-clockwise
    int X, Y;                               // lower-left corner in screen pixels
    int Width, Height;                      // size in pixels
    bool Active = true;                     // stays in the engine's list while true
    bool Visible = true;                    // for subclasses; the screen pass does not test it
    std::uint8_t R = 255, G = 255, B = 255; // tint, multiplied with the texture
};

} // namespace kestrany
