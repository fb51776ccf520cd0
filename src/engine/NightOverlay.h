// DrawNightOverlay: darkens the picture drawn so far towards a night colour, except where the
// drawing left its alpha at 0. The building atlas carries alpha 0 on lit window glass, so those
// windows keep their daylight brightness and read as lit in the dark; everything else (alpha 1
// from opaque textures and the clear) goes `darkness` of the way to `colour`.
//
// Ownership: none; it draws into the current context between Begin2D and End2D. Without alpha
// bits in the frame buffer it falls back to the plain blend over the whole screen.
#pragma once

#include <array>
#include <cstdint>

namespace kestrany {

void DrawNightOverlay(const std::array<std::uint8_t, 3>& colour, // the night's tint
                      std::uint8_t darkness,                     // 0 none .. 255 all colour
                      float width, float height);                // the screen, in 2D units

} // namespace kestrany
