// The wheels of a car: where they sit against the body, and the wheel model itself.
//
// The game draws the wheel model at each wheel's physics sphere, turned so that the model's
// -y face looks outwards on both sides; the model is therefore a tyre of the configured radius
// around an axle along y, with the rim on its -y face. Its texture is the car's paint atlas
// (rim and tread have their own regions there), so a traffic paint dresses the wheels too.
#pragma once

#include <string>

#include "common/Model3ds.h"
#include "models/CarBody.h"
#include "models/CarSpecs.h"

namespace datagen {

// Wheel placement in the body's model coordinates (x from -Length/2, z from the model bottom).
struct WheelPlacement {
    float Radius; // the configured wheel radius
    float Width;  // tyre width: the outer face stays inside the body's flank
    float FrontX; // axle positions
    float RearX;
    float CentreZ; // where the game puts the axle: the body is drawn one radius below its
                   // chassis box, which rides one wheel radius above the axles
    float GroundZ; // where the tyres touch the road
    float InnerY;  // y of a tyre's inner face
};

WheelPlacement PlaceWheels(const CarBody& body, const CarSpec& car);

Model3ds BuildWheelModel(const WheelPlacement& wheels, const std::string& textureFile);

} // namespace datagen
