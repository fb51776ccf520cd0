// The traffic's car models: six traffic models and the two mission cars (the mafia boss's black
// BMW, the director's Mustang). Each reads its configuration under aicars/, draws one of its
// paints at random and fetches the meshes by name; traffic cars share the player cars' bodies.
//
// Ownership: whoever makes a car owns it (the traffic engine).
#pragma once

#include "world/traffic/AICar.h"

#include <memory>
#include <span>

namespace kestrany {

// Rows of the model table; the first six in the order a refresh draws them.
enum class TAIModel { VWGolf, FordTransit, Avia, Skoda120, BMW, Fabia, Boss, Director };
inline constexpr int TrafficModelCount = 6;

struct TAICarModelInfo {
    const char* Directory;               // under aicars/: config.dat lives here
    std::span<const char* const> Bodies; // registered chassis meshes, one drawn per car
    const char* Wheel;                   // registered wheel mesh
};

const TAICarModelInfo& AICarModelInfo(TAIModel model);

// The configuration record and meshes of a new car of `model`; draws the paint when the model
// has more than one.
TAICarParts LoadAICarParts(TAIModel model);

class TAIVWGolfCar : public TAICar {
public:
    TAIVWGolfCar(TCarHost& host, const TOccupancy& road);
};
class TAIFordTransitCar : public TAICar {
public:
    TAIFordTransitCar(TCarHost& host, const TOccupancy& road);
};
class TAIAviaCar : public TAICar {
public:
    TAIAviaCar(TCarHost& host, const TOccupancy& road);
};
class TAISkoda120Car : public TAICar {
public:
    TAISkoda120Car(TCarHost& host, const TOccupancy& road);
};
class TAIBMWCar : public TAICar {
public:
    TAIBMWCar(TCarHost& host, const TOccupancy& road);
};
class TAIFabiaCar : public TAICar {
public:
    TAIFabiaCar(TCarHost& host, const TOccupancy& road);
};

// Traffic model 0..5 in the refresh's order (range error outside).
std::unique_ptr<TAICar> MakeTrafficCar(int model, TCarHost& host, const TOccupancy& road);

} // namespace kestrany
