/*
 * Maps each player car model number to a row of names and builds a TModelCar from it. The
 * delegating constructor looks the row up once, reads the config, fetches the meshes and samples,
 * and starts the looping engine sample. The model's overrides send engine pitch and volume to
 * channel 0 and the horn to any free channel.
 */
#include "world/CarModels.h"

#include "engine/DataPath.h"
#include "engine/Resources.h"

#include <array>
#include <stdexcept>

namespace kestrany {

namespace {

// clang-format off
constexpr std::array<TCarModelInfo, CarModelCount> CarModels{{
    // directory  chassis    wheel            engine sample     horn sample     silences engine
    {"mustang",  "mustang", "mustang_wheel", "mustang_engine", "mustang_horn", false},
    {"vwgolf",   "golf",    "golf_wheel",    "golf_engine",    "golf_horn",    false},
    {"bmw",      "bmw",     "bmw_wheel",     "bmw_engine",     "bmw_horn",     false},
    {"liaz",     "liaz",    "liaz_wheel",    "liaz_engine",    "liaz_horn",    false},
    {"chevy",    "chevy",   "chevy_wheel",   "chevy_engine",   "chevy_horn",   false},
    {"avia",     "avia",    "avia_wheel",    "avia_engine",    "avia_horn",    false},
    {"transit",  "transit", "transit_wheel", "transit_engine", "transit_horn", false},
    {"skoda120", "s120",    "s120_wheel",    "s120_engine",    "s120_horn",    true},
}};
// clang-format on

std::string ConfigFile(const TCarModelInfo& info) {
    return DataFile(std::string("cars/") + info.Directory + "/config.dat");
}

} // namespace

const TCarModelInfo& CarModelInfo(int model) {
    // Rejects numbers outside 0..7 before indexing the table.
    if (model < 0 || model >= CarModelCount) {
        throw std::out_of_range("Car model " + std::to_string(model) + " does not exist");
    }
    return CarModels[std::size_t(model)];
}

// Delegates so that the row looked up here feeds both the TCar base and the members.
TModelCar::TModelCar(TCarHost& host, int model) : TModelCar(host, model, CarModelInfo(model)) {}

// Each step can throw: the file read throws EInOutError, and Sample throws for an unregistered
// name.
TModelCar::TModelCar(TCarHost& host, int model, const TCarModelInfo& info)
    : TCar(host, Resources.GetMesh(info.Chassis), Resources.GetMesh(info.Wheel),
           ReadCarConfig(ConfigFile(info))),
      Model(model), HornSample(host.Sample(info.HornSample)),
      SilencesEngineOnExit(info.SilencesEngineOnExit) {
    // The engine loops and is only tuned afterwards through SetEngineSound.
    host.PlaySample(host.Sample(info.EngineSample), EngineChannel, true);
}

TModelCar::~TModelCar() {
    // Without this flag the engine loop keeps playing on channel 0 for whichever car comes next.
    if (SilencesEngineOnExit) {
        Host.StopChannel(EngineChannel);
    }
}

void TModelCar::SetEngineSound(int volume, int frequency) {
    Host.SetChannelFrequency(frequency, EngineChannel);
    Host.SetChannelVolume(volume, EngineChannel);
}

void TModelCar::PlayHorn() {
    // Channel -1 with no looping, so repeated horns can overlap.
    Host.PlaySample(HornSample, -1, false);
}

std::unique_ptr<TCar> MakeCarModel(int model, TCarHost& host) {
    return std::make_unique<TModelCar>(host, model);
}

} // namespace kestrany
