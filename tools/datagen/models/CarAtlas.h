// Where everything sits in a car's paint texture (one 512 x 512 atlas per paint).
//
//   rows   0..176  the side view (nose left), mapped onto both flanks
//   rows 176..352  the top view (nose left, the car's left side at the bottom)
//   rows 352..512  front view | rear view | wheel rim and tyre wall | tread strip | swatches
//
// The body builder and the painter share this one mapping: a model point projects to the
// same pixel the painter drew it at. Model coordinates: x from -Length/2 (nose) to +Length/2,
// y across, z from 0 (bottom of the model) to Height.
#pragma once

#include "common/MeshBuilder.h"
#include "models/CarBody.h"

namespace datagen {

enum class AtlasView { Side, Top, Front, Rear };

struct PixelRect {
    double X0, Y0, X1, Y1; // top row first
    double Width() const { return X1 - X0; }
    double Height() const { return Y1 - Y0; }
};

struct Pixel {
    double X, Y;
};

class CarAtlas {
public:
    static constexpr int Size = 512;

    explicit CarAtlas(const CarBody& body);

    // A point given in the body table's fractions, in model coordinates.
    Vec3 ModelPoint(float x, float half, float z) const;

    Pixel ToPixel(AtlasView view, Vec3 p) const;
    Vec2 ToUv(AtlasView view, Vec3 p) const;

    static PixelRect ViewRect(AtlasView view);
    static PixelRect SwatchRect(Finish finish); // the finishes that are not projected
    static PixelRect RimRect();                 // tyre wall and rim, seen from outside
    static PixelRect TreadRect();               // tread, running along the strip's height
    static UvRect UvOf(const PixelRect& rect);

private:
    float L, W, H;
};

} // namespace datagen
