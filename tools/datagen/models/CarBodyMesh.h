// Turns a CarBody table row into the body model and tells where its lamps ended up.
//
// The parts are lofted in model coordinates (nose at -x, z up, bottom at z = 0). Parts marked
// with arches get a wheel opening over each axle; an underbody between the wheels is added so
// that no opening shows the road through the car.
#pragma once

#include <string>

#include "common/Model3ds.h"
#include "models/CarBody.h"
#include "models/CarConfig.h"
#include "models/WheelModel.h"

namespace datagen {

// Flares over the wheels where a wheel stands higher than the body around it (the game's
// wheels are large for the bodies), mirrored to both sides, in the body table's fractions.
std::vector<BodyPart> FenderFlares(const CarBody& body, const WheelPlacement& wheels);

// One object in one material that names `textureFile` (the paint atlas next to the model).
Model3ds BuildCarBodyModel(const CarBody& body, const WheelPlacement& wheels,
                           const std::string& textureFile);

// The painted lamps' centres in the car's local frame, for the configuration record.
LampPoints CarLampPoints(const CarBody& body, const WheelPlacement& wheels);

} // namespace datagen
