/*
 * Builds traffic and mission cars from a table of models indexed by TAIModel. Each row names a
 * configuration directory, the chassis meshes (one drawn per car) and a wheel mesh. LoadAICarParts
 * gathers a cached configuration and the meshes into a TAICarParts, and the per-model constructors
 * pass it to TAICar. MakeTrafficCar maps a number 0 to 5 onto the first six constructors.
 */
#include "world/traffic/AICarModels.h"

#include "engine/DataPath.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "world/CarConfig.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace kestrany {

namespace {

constexpr const char* GolfBodies[] = {"golf_black", "golf_dark", "golf_red"};
constexpr const char* TransitBodies[] = {"transit_grey", "transit_khaki"};
constexpr const char* AviaBodies[] = {"avia_yellow"};
constexpr const char* SkodaBodies[] = {"s120_darkblue", "s120_green", "s120_orange", "s120_yellow"};
constexpr const char* BMWBodies[] = {"bmw_blue", "bmw_khaki"};
constexpr const char* FabiaBodies[] = {"fabia_blue", "fabia_brown", "fabia_metal", "fabia_orange",
                                       "fabia_white"};
constexpr const char* BossBodies[] = {"bmw_black"};
constexpr const char* DirectorBodies[] = {"mustang"};

// Rows follow the TAIModel order, since both AICarModelInfo and ModelConfig index by the enum's
// value.
const std::array<TAICarModelInfo, 8> AICarModels{{
    {"vwgolf", GolfBodies, "golf_wheel"},
    {"transit", TransitBodies, "transit_wheel"},
    {"avia", AviaBodies, "avia_wheel"},
    {"skoda120", SkodaBodies, "s120_wheel"},
    {"bmw", BMWBodies, "bmw_wheel"},
    {"fabia", FabiaBodies, "fabia_wheel"},
    {"boss", BossBodies, "bmw_wheel"},
    {"director", DirectorBodies, "mustang_wheel"},
}};

using TTrafficMaker = std::function<std::unique_ptr<TAICar>(TCarHost&, const TOccupancy&)>;

template <class Model> std::unique_ptr<TAICar> Make(TCarHost& host, const TOccupancy& road) {
    return std::make_unique<Model>(host, road);
}

// Only six makers: Boss and Director, rows 6 and 7, are never made through MakeTrafficCar.
const std::array<TTrafficMaker, TrafficModelCount> TrafficMakers{
    Make<TAIVWGolfCar>,   Make<TAIFordTransitCar>, Make<TAIAviaCar>,
    Make<TAISkoda120Car>, Make<TAIBMWCar>,         Make<TAIFabiaCar>};

// A refresh makes its cars in the middle of a frame: each configuration file is read once.
const TCarConfig& ModelConfig(TAIModel model, const TAICarModelInfo& info) {
    // One slot per model row, filled on first use and kept for the program's life, so later cars
    // of a model reuse the record and the file is read once.
    static std::array<std::optional<TCarConfig>, AICarModels.size()> configs;
    std::optional<TCarConfig>& config = configs.at(std::size_t(model));
    if (!config) {
        config = ReadCarConfig(DataFile(std::string("aicars/") + info.Directory + "/config.dat"));
    }
    return *config;
}

} // namespace

const TAICarModelInfo& AICarModelInfo(TAIModel model) {
    return AICarModels.at(std::size_t(model));
}

TAICarParts LoadAICarParts(TAIModel model) {
    const TAICarModelInfo& info = AICarModelInfo(model);
    TAICarParts parts;
    // Copied out of the cache, so anything done to parts.Config leaves the cached record as it
    // was.
    parts.Config = ModelConfig(model, info);
    // A model with one paint makes no draw at all and so leaves the random sequence as it was;
    // Golf draws Random(3) for its three paints.
    const std::size_t body =
        info.Bodies.size() > 1 ? std::size_t(Random(int(info.Bodies.size()))) : 0;
    parts.Chassis = Resources.GetMesh(info.Bodies[body]);
    parts.Wheel = Resources.GetMesh(info.Wheel);
    return parts;
}

TAIVWGolfCar::TAIVWGolfCar(TCarHost& host, const TOccupancy& road)
    : TAICar(host, road, LoadAICarParts(TAIModel::VWGolf)) {}
TAIFordTransitCar::TAIFordTransitCar(TCarHost& host, const TOccupancy& road)
    : TAICar(host, road, LoadAICarParts(TAIModel::FordTransit)) {}
TAIAviaCar::TAIAviaCar(TCarHost& host, const TOccupancy& road)
    : TAICar(host, road, LoadAICarParts(TAIModel::Avia)) {}
TAISkoda120Car::TAISkoda120Car(TCarHost& host, const TOccupancy& road)
    : TAICar(host, road, LoadAICarParts(TAIModel::Skoda120)) {}
TAIBMWCar::TAIBMWCar(TCarHost& host, const TOccupancy& road)
    : TAICar(host, road, LoadAICarParts(TAIModel::BMW)) {}
TAIFabiaCar::TAIFabiaCar(TCarHost& host, const TOccupancy& road)
    : TAICar(host, road, LoadAICarParts(TAIModel::Fabia)) {}

std::unique_ptr<TAICar> MakeTrafficCar(int model, TCarHost& host, const TOccupancy& road) {
    // Checked here because std::array's operator[] does no range check.
    if (model < 0 || model >= TrafficModelCount) {
        throw std::out_of_range("Traffic car model " + std::to_string(model) + " does not exist");
    }
    return TrafficMakers[std::size_t(model)](host, road);
}

} // namespace kestrany
