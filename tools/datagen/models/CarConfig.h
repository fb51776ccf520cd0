// The car configuration record (config.dat): 284 little-endian bytes per car.
//
// Built from a CarSpec row, the lamp points of the car's body and the engine-sound convention
// of the audio generator. Offsets of the record:
//     0 Mass          20 WheelRadius   40 ForwardThrottle  60 (unused)       120 EngineSound
//     4 (unused)      24 FrontBrake    44 ReverseThrottle  64 SuspensionERP  124 Gears[6]
//     8 FrontAxle     28 RearBrake     48 MaxSpeed         68 SuspensionCFM  268 AIApproachTime
//    12 RearAxle      32 Drive (int)   52 (unused)         72 HeadLamps[2]   272 AIMaxAngle
//    16 HalfTrack     36 SteerInput    56 SteerLimit       96 TailLamps[2]   276 AIReach
//                                                                            280 AIStep
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/Model3ds.h"
#include "models/CarSpecs.h"

namespace datagen {

constexpr size_t CarConfigSize = 284;
constexpr int GearSlots = 6;

// One speed range of the engine sound: volume (0..255) and playback rate move linearly from
// the low to the high values while the speed crosses the range.
struct GearSound {
    float LowSpeed = 0, HighSpeed = 0;
    float LowVolume = 0, HighVolume = 0;
    float LowFrequency = 0, HighFrequency = 0;
};

// Where a car's lamps sit, in the car's local frame (the chassis body: nose along -x, origin
// at the chassis centre, which is the body model's box centre raised by the wheel radius).
struct LampPoints {
    std::array<Vec3, 2> Head;
    std::array<Vec3, 2> Tail;
};

// The gear table of a car: `car.Gears` ranges that split 0..MaxSpeed, the first starting at
// idle, the last open far above the top speed; unused slots stay zero and never match.
std::array<GearSound, GearSlots> BuildGearTable(const CarSpec& car);

std::vector<uint8_t> EncodeCarConfig(const CarSpec& car, const LampPoints& lamps);

} // namespace datagen
