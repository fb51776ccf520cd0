// TLocatorSprite: the arrow on the screen's margin that points from the car towards a target,
// and the geometry that places it (PlaceLocator, kept apart so it can be checked on its own).
//
// Ownership: the target engine owns its locators; the engine's sprite list only points at them.
#pragma once

#include "engine/Sprite.h"

#include <optional>

namespace kestrany {

struct TScreenPoint {
    float X = 0, Y = 0; // pixels of the 640 x 480 screen, origin bottom left
};

struct TLocatorPlace {
    std::optional<TScreenPoint> Centre; // on the inset margin; none: the arrow stays put
    float Angle = 0; // degrees counter-clockwise that turn the upward arrow towards the target
};

// Where the arrow for a target seen at `target` goes when the car is seen at `car`: on the line
// from the car towards the target, where it crosses the margin 20 pixels inside the screen's
// edges (bottom, top, left, right tried in that order).
TLocatorPlace PlaceLocator(TScreenPoint car, TScreenPoint target);

class TLocatorSprite : public TSprite {
public:
    static constexpr int LargeSize = 32; // the next target (and every target outside mode 1)
    static constexpr int SmallSize = 16; // the later targets of a route

    TLocatorSprite(); // the registry picture "sipka_target", 32 x 32, alpha 255

    void Place(const TLocatorPlace& place); // turns it, and moves it when the place has a centre
    void SetProminence(std::uint8_t alpha, int size);
};

} // namespace kestrany
