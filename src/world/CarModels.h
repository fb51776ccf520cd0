// The eight player car models. They differ only in their data: the configuration record, the
// chassis and wheel meshes, and the engine and horn samples. Each model starts its engine loop
// on channel 0 when it is made and drives that channel's pitch and volume from the car's gear
// table; its horn plays on any free channel.
//
// Ownership: whoever makes a model owns it (the game driver owns the player's car).
#pragma once

#include "world/Car.h"

#include <memory>
#include <string>

namespace kestrany {

// One row of the model table, indexed by the game's car model number 0..7.
struct TCarModelInfo {
    const char* Directory; // under cars/: config.dat lives here
    const char* Chassis;   // registered mesh names
    const char* Wheel;
    const char* EngineSample; // registered sample names
    const char* HornSample;
};

inline constexpr int CarModelCount = 8;
const TCarModelInfo& CarModelInfo(int model); // range error outside 0..7

class TModelCar : public TCar {
public:
    // Reads cars/<directory>/config.dat, fetches the meshes and samples by name, starts the
    // engine loop on channel 0.
    TModelCar(TCarHost& host, int model);

    void SetEngineSound(int volume, int frequency) override; // channel 0 pitch, then volume
    void PlayHorn() override;                                // any free channel

    const int Model; // 0..7

private:
    TModelCar(TCarHost& host, int model, const TCarModelInfo& info);
    int HornSample;
};

class TMustangCar : public TModelCar {
public:
    explicit TMustangCar(TCarHost& host) : TModelCar(host, 0) {}
};
class TVWGolfCar : public TModelCar {
public:
    explicit TVWGolfCar(TCarHost& host) : TModelCar(host, 1) {}
};
class TBMWCar : public TModelCar {
public:
    explicit TBMWCar(TCarHost& host) : TModelCar(host, 2) {}
};
class TLiazCar : public TModelCar {
public:
    explicit TLiazCar(TCarHost& host) : TModelCar(host, 3) {}
};
class TChevyCar : public TModelCar {
public:
    explicit TChevyCar(TCarHost& host) : TModelCar(host, 4) {}
};
class TAviaCar : public TModelCar {
public:
    explicit TAviaCar(TCarHost& host) : TModelCar(host, 5) {}
};
class TFordTransitCar : public TModelCar {
public:
    explicit TFordTransitCar(TCarHost& host) : TModelCar(host, 6) {}
};
class TSkoda120Car : public TModelCar {
public:
    explicit TSkoda120Car(TCarHost& host) : TModelCar(host, 7) {}
    ~TSkoda120Car() override; // silences its engine loop; the others leave it to the next car
};

// The model class of a car model number 0..7 (range error outside).
std::unique_ptr<TCar> MakeCarModel(int model, TCarHost& host);

} // namespace kestrany
