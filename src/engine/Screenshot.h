// Screenshots: the picture being drawn, read back from the GL back buffer before the swap, and
// saved as an 8-bit RGB PNG through libpng. Scripts and tests use them to see what a player
// sees.
#pragma once

#include "engine/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrany {

struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // RGB, top row first
};

TRgbImage ReadBackBuffer(const TViewport& area); // the picture inside the letterbox
// The picture at another size (box average when shrinking, nearest texel when growing), so a
// full-screen run still gives 640 x 480 screenshots.
TRgbImage Resized(const TRgbImage& image, int width, int height);
void WritePng(const std::string& path, const TRgbImage& image); // throws on failure

} // namespace kestrany
