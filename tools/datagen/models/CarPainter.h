// Paints a car's texture atlas (CarAtlas layout) for one body and one paint colour.
//
// The four views are drawn from the same body table the model is built from, so windows,
// lamps, grille and plates land exactly on the faces that show them. Rim, tyre and the
// swatches of the other finishes share the atlas, so one bitmap dresses body and wheels.
#pragma once

#include <cstdint>
#include <vector>

#include "common/Colour.h"
#include "common/Random.h"
#include "models/CarBody.h"
#include "models/WheelModel.h"

namespace datagen {

struct CarPaint {
    Colour Body;
    bool Metallic; // fine sparkle in the paint
};

// RGBA, CarAtlas::Size square, top row first.
std::vector<uint8_t> PaintCarAtlas(const CarBody& body, const WheelPlacement& wheels,
                                   const CarPaint& paint, Random& rng);

} // namespace datagen
