// The driving values of every car the game reads a configuration record for.
//
// One row per config.dat: the eight player cars under cars/ and the traffic, boss and director
// cars under aicars/. The rows are plain data so that the handling can be tuned by editing
// CarSpecs.cpp alone; CarConfig turns a row into the 284-byte record.
#pragma once

#include <string>
#include <vector>

namespace datagen {

struct CarSpec {
    std::string Directory;       // below the data root, e.g. "cars/mustang"
    float Mass;                  // chassis mass; every wheel weighs the same
    float FrontAxle, RearAxle;   // wheel x as a fraction of the chassis length
    float HalfTrack;             // wheel y, units
    float WheelRadius;           // units; the wheel model is built to this radius
    float FrontBrake, RearBrake; // axle motor force while braking
    int Drive;                   // 1 front, 2 rear, anything else all four
    float SteerInput;            // steering value while a key is held
    float ForwardThrottle;       // throttle while accelerating
    float ReverseThrottle;       // throttle magnitude while braking or reversing
    float MaxSpeed;              // units per second
    float SteerLimit;            // radians
    float SuspensionERP;         //
    float SuspensionCfmMass;     // suspension CFM times Mass (the record stores CFM)
    int Gears;                   // engine-sound gears; 0: the car plays no engine sound
    float AIApproachTime;        // seconds to the target at the target speed
    float AIMaxAngle;            // degrees of road turn before the target stops advancing
    float AIReach;               // cells
    float AIStep;                // curve parameter per target advance
};

// Every row, player cars first.
const std::vector<CarSpec>& CarSpecs();

// The row of a directory; throws std::out_of_range for an unknown one.
const CarSpec& FindCarSpec(const std::string& directory);

} // namespace datagen
