// The eight player car models: one class, TModelCar, driven by a row of the model table. The
// models differ only in their data: the configuration record, the chassis and wheel meshes, the
// engine and horn samples, and whether the engine loop stops when the car goes. Each model
// starts its engine loop on channel 0 when it is made and drives that channel's pitch and volume
// from the car's gear table; its horn plays on any free channel.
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
    bool SilencesEngineOnExit; // stops the engine loop when it goes (else the next car takes it)
};

inline constexpr int CarModelCount = 8;
const TCarModelInfo& CarModelInfo(int model); // range error outside 0..7

class TModelCar : public TCar {
public:
    // Reads cars/<directory>/config.dat, fetches the meshes and samples by name, starts the
    // engine loop on channel 0.
    TModelCar(TCarHost& host, int model);
    ~TModelCar() override;

    void SetEngineSound(int volume, int frequency) override; // channel 0 pitch, then volume
    void PlayHorn() override;                                // any free channel

    const int Model; // 0..7

private:
    TModelCar(TCarHost& host, int model, const TCarModelInfo& info);
    int HornSample;
    bool SilencesEngineOnExit;
};

// The car of model number 0..7 (range error outside).
std::unique_ptr<TCar> MakeCarModel(int model, TCarHost& host);

} // namespace kestrany
