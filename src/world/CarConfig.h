// TCarConfig: the 284-byte car configuration record of each car's config.dat (player cars under
// cars/, traffic cars under aicars/). Only the first record of a file is read.
//
// Ownership: plain values. The vehicle and the car each keep their own copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrany {

// Engine sound within LowSpeed <= speed < HighSpeed: volume and frequency move linearly from the
// low to the high values.
struct TGearSound {
    float LowSpeed = 0, HighSpeed = 0;
    float LowVolume = 0, HighVolume = 0;
    float LowFrequency = 0, HighFrequency = 0;
};

struct TLampPoint {
    float X = 0, Y = 0, Z = 0; // car-local point (the nose is local -x)
};

struct TCarConfig {
    static constexpr std::size_t RecordSize = 284;

    float Mass = 0;                        //   0 chassis mass; every wheel weighs the same
    float FrontAxle = 0;                   //   8 front wheels at x = -FrontAxle * length
    float RearAxle = 0;                    //  12 rear wheels at x = +RearAxle * length
    float HalfTrack = 0;                   //  16 wheels at y = +-HalfTrack
    float WheelRadius = 0;                 //  20 wheel sphere radius; the chassis box is 2r lower
    float FrontBrake = 0;                  //  24 front axle motor force while braking
    float RearBrake = 0;                   //  28 rear axle motor force while braking
    int32_t Drive = 0;                     //  32 1 front, 2 rear, other all four
    float SteerInput = 0;                  //  36 steering value while a steering key is held
    float ForwardThrottle = 0;             //  40 throttle while accelerating
    float ReverseThrottle = 0;             //  44 throttle magnitude while braking / reversing
    float MaxSpeed = 0;                    //  48 speed limit before surface and damage factors
    float SteerLimit = 0;                  //  56 steering stop (radians); also the skid threshold
    float SuspensionERP = 0;               //  64
    float SuspensionCFM = 0;               //  68
    std::array<TLampPoint, 2> HeadLamps{}; //  72
    std::array<TLampPoint, 2> TailLamps{}; //  96
    int32_t EngineSound = 0;               // 120 non-zero: the engine sound follows Gears
    std::array<TGearSound, 6> Gears{};     // 124
    float AIApproachTime = 0;              // 268 traffic cars only
    float AIMaxAngle = 0;                  // 272
    float AIReach = 0;                     // 276
    float AIStep = 0;                      // 280
};

// The first record of `bytes`; throws EInOutError naming `sourceName` when it is shorter than
// one record.
TCarConfig ParseCarConfig(const std::vector<std::uint8_t>& bytes, const std::string& sourceName);

// The first record of a config.dat file; throws EInOutError when the file is missing or short.
TCarConfig ReadCarConfig(const std::string& path);

} // namespace kestrany
