// Colours of the game's one look, shared by every picture and texture the generator draws.
//
// A `Colour` is plain data (components 0..1) with a few mixing helpers; `palette` names the
// colours of the art direction so that pictures, textures and models agree on them.
#pragma once

#include <algorithm>

namespace datagen {

struct Colour {
    double R = 0, G = 0, B = 0, A = 1;

    static constexpr Colour Rgb(int r, int g, int b, double a = 1.0) {
        return {r / 255.0, g / 255.0, b / 255.0, a};
    }
    // Linear blend towards `other`: t = 0 keeps this colour, t = 1 gives `other`.
    constexpr Colour Mix(const Colour& other, double t) const {
        return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t,
                A + (other.A - A) * t};
    }
    constexpr Colour Lighter(double t) const { return Mix({1, 1, 1, A}, t); }
    constexpr Colour Darker(double t) const { return Mix({0, 0, 0, A}, t); }
    constexpr Colour WithAlpha(double a) const { return {R, G, B, a}; }
};

namespace palette {
inline constexpr Colour HerbalGreen = Colour::Rgb(86, 140, 62);
inline constexpr Colour DeepGreen = Colour::Rgb(38, 84, 44);
inline constexpr Colour HudOrange = Colour::Rgb(229, 138, 0);
inline constexpr Colour MenuOrange = Colour::Rgb(255, 162, 0);
inline constexpr Colour Cream = Colour::Rgb(246, 232, 196);
inline constexpr Colour BrickRed = Colour::Rgb(170, 62, 42);
inline constexpr Colour Slate = Colour::Rgb(84, 98, 118);
inline constexpr Colour DeepSlate = Colour::Rgb(36, 44, 58);
inline constexpr Colour NightBlue = Colour::Rgb(18, 26, 58);
inline constexpr Colour SkyBlue = Colour::Rgb(128, 178, 222);
inline constexpr Colour Asphalt = Colour::Rgb(78, 80, 84);
inline constexpr Colour LightAsphalt = Colour::Rgb(128, 130, 132);
inline constexpr Colour Ink = Colour::Rgb(32, 26, 24);
inline constexpr Colour White = Colour::Rgb(255, 255, 255);
} // namespace palette

} // namespace datagen
