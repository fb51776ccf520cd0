// Writes every car file of the data tree (body and wheel models, paint bitmaps, config.dat)
// and builds the preview scenes that show a car the way the game assembles it.
#pragma once

#include <string>
#include <vector>

#include "common/Generator.h"
#include "common/Model3ds.h"
#include "models/CarBody.h"
#include "models/ModelPreview.h"
#include "models/WheelModel.h"

namespace datagen {

// The folder of a body's files, e.g. "cars/mustang".
inline const std::string& FolderOf(const CarBody& body) {
    return body.SpecDirectory;
}

// The bitmap a body's model names as its own texture (the first paint made for its folder).
const std::string& OwnBitmapOf(const CarBody& body);

// One car as built: both models, where the wheels go and its own paint (RGBA atlas).
struct CarAssets {
    Model3ds Body;
    Model3ds Wheel;
    WheelPlacement Wheels;
    std::string Texture;
    std::vector<uint8_t> Atlas;
};

CarAssets BuildCarAssets(const CarBody& body, Random& rng);

// Body and four wheels in the body's model frame, each wheel turned as the game turns it:
// +90 degrees twice about x on the right (+y), not at all on the left, so the rim faces out.
void AddCarToPreview(ModelPreview& preview, const CarAssets& car, const CarBody& body);

void WriteCarModels(GeneratorContext& context);

} // namespace datagen
