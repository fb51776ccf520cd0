// The convention that ties the engine loops to the cars' gear tables.
//
// Every `engine.wav` is stored at NominalRate and, played back at exactly that rate, is the
// engine idling at IdleRpm: its firing frequency (the pitch a player hears) is IdleFiringHz.
// The game plays the loop faster as the car speeds up; a gear table's frequencies are therefore
// NominalRate at idle and up to about MaxPlaybackRatio x NominalRate at the top of a gear
// (the engine then turns MaxPlaybackRatio x IdleRpm). Each loop holds a whole number of engine
// cycles, so it repeats seamlessly at any playback rate.
//
// The generator owns this table; the car configurations read it and never copy the numbers.
#pragma once

#include <string_view>

namespace datagen {

struct EngineSoundSpec {
    std::string_view Car;    // folder below data/cars/
    std::string_view Layout; // what the loop is modelled on
    int Cylinders;           // firings per engine cycle (two revolutions, four-stroke)
    int FiringPeriod;        // samples between firings at NominalRate
    int CyclesInLoop;        // whole engine cycles stored in the file
    double IdleFiringHz;     // NominalRate / FiringPeriod
    double IdleRpm;          // IdleFiringHz * 120 / Cylinders
};

constexpr int EngineNominalRate = 22050;
constexpr double EngineMaxPlaybackRatio = 2.2;

constexpr EngineSoundSpec MakeEngineSoundSpec(std::string_view car, std::string_view layout,
                                              int cylinders, int firingPeriod, int cycles) {
    const double firingHz = static_cast<double>(EngineNominalRate) / firingPeriod;
    return {car, layout, cylinders, firingPeriod, cycles, firingHz, firingHz * 120.0 / cylinders};
}

// clang-format off
//                                     car         layout                     cyl  period cycles
constexpr EngineSoundSpec EngineSoundSpecs[] = {
    MakeEngineSoundSpec("mustang",  "cross-plane V8, petrol",    8,  441,   6), // 50.0 Hz,  750 rpm
    MakeEngineSoundSpec("vwgolf",   "inline four, petrol",       4,  735,   8), // 30.0 Hz,  900 rpm
    MakeEngineSoundSpec("bmw",      "inline six, petrol",        6,  630,   6), // 35.0 Hz,  700 rpm
    MakeEngineSoundSpec("liaz",     "inline six, truck diesel",  6,  735,   5), // 30.0 Hz,  600 rpm
    MakeEngineSoundSpec("chevy",    "big-block V8, petrol",      8,  509,   6), // 43.3 Hz,  650 rpm
    MakeEngineSoundSpec("avia",     "inline four, diesel",       4,  882,   6), // 25.0 Hz,  750 rpm
    MakeEngineSoundSpec("transit",  "inline four, van",          4,  827,   7), // 26.7 Hz,  800 rpm
    MakeEngineSoundSpec("skoda120", "inline four, rear petrol",  4,  696,   8), // 31.7 Hz,  950 rpm
};
// clang-format on

} // namespace datagen
