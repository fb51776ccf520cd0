#include "world/CarModels.h"

#include "engine/DataPath.h"
#include "engine/Resources.h"

#include <array>
#include <functional>
#include <stdexcept>

namespace kestrany {

namespace {

constexpr std::array<TCarModelInfo, CarModelCount> CarModels{{
    {"mustang", "mustang", "mustang_wheel", "mustang_engine", "mustang_horn"},
    {"vwgolf", "golf", "golf_wheel", "golf_engine", "golf_horn"},
    {"bmw", "bmw", "bmw_wheel", "bmw_engine", "bmw_horn"},
    {"liaz", "liaz", "liaz_wheel", "liaz_engine", "liaz_horn"},
    {"chevy", "chevy", "chevy_wheel", "chevy_engine", "chevy_horn"},
    {"avia", "avia", "avia_wheel", "avia_engine", "avia_horn"},
    {"transit", "transit", "transit_wheel", "transit_engine", "transit_horn"},
    {"skoda120", "s120", "s120_wheel", "s120_engine", "s120_horn"},
}};

using TCarMaker = std::function<std::unique_ptr<TCar>(TCarHost&)>;

template <class Model> std::unique_ptr<TCar> Make(TCarHost& host) {
    return std::make_unique<Model>(host);
}

const std::array<TCarMaker, CarModelCount> CarMakers{
    Make<TMustangCar>, Make<TVWGolfCar>, Make<TBMWCar>,         Make<TLiazCar>,
    Make<TChevyCar>,   Make<TAviaCar>,   Make<TFordTransitCar>, Make<TSkoda120Car>};

std::string ConfigFile(const TCarModelInfo& info) {
    return DataFile(std::string("cars/") + info.Directory + "/config.dat");
}

} // namespace

const TCarModelInfo& CarModelInfo(int model) {
    if (model < 0 || model >= CarModelCount) {
        throw std::out_of_range("Car model " + std::to_string(model) + " does not exist");
    }
    return CarModels[std::size_t(model)];
}

TModelCar::TModelCar(TCarHost& host, int model) : TModelCar(host, model, CarModelInfo(model)) {}

TModelCar::TModelCar(TCarHost& host, int model, const TCarModelInfo& info)
    : TCar(host, Resources.GetMesh(info.Chassis), Resources.GetMesh(info.Wheel),
           ReadCarConfig(ConfigFile(info))),
      Model(model), HornSample(host.Sample(info.HornSample)) {
    host.PlaySample(host.Sample(info.EngineSample), EngineChannel, true);
}

void TModelCar::SetEngineSound(int volume, int frequency) {
    Host.SetChannelFrequency(frequency, EngineChannel);
    Host.SetChannelVolume(volume, EngineChannel);
}

void TModelCar::PlayHorn() {
    Host.PlaySample(HornSample, -1, false);
}

TSkoda120Car::~TSkoda120Car() {
    Host.StopChannel(EngineChannel);
}

std::unique_ptr<TCar> MakeCarModel(int model, TCarHost& host) {
    CarModelInfo(model);
    return CarMakers[std::size_t(model)](host);
}

} // namespace kestrany
