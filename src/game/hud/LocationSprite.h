// TLocationSprite: the pulsing ring that marks the car on the full-screen city map. Every 64
// frames it grows from nothing to 63 pixels while fading from 255 to 3, centred on the car's
// place on the map picture.
//
// Ownership: the HUD owns it and lists it while the city map is open.
#pragma once

#include "engine/Sprite.h"

namespace kestrany {

class TLocationSprite : public TSprite {
public:
    static constexpr int Period = 64;             // frames of one pulse
    static constexpr int MapDX = 90, MapDY = -54; // world cell -> map picture pixel

    explicit TLocationSprite(unsigned texture) : TSprite(texture, 0, 0, 16, 16, 255) {}

    void SetCentre(int mapX, int mapY); // the car's cell; the ring is centred on it
    void Animate() override;

    int Frames = 0;
    int MapX = 0, MapY = 0;

private:
    void Centre();
};

} // namespace kestrany
