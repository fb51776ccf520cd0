// The city's models: houses, blocks of flats, shops, the factory, the stations, the harbour,
// the hospital and the other named places, trees and the street lamp, each written as a .3ds
// file into meshes/ with the shared building atlas. A model's number is its number in the city
// file ("building<n>"); 14 is the street lamp. One unit is one cell (about 4 m), a storey 0.75.
// The furniture of yards and squares (YardModels.h) follows in the same catalogue, over its own
// atlas.
//
// Every model stands on a footprint of whole cells, Width along x by Depth along y, with its
// front (door, shop windows, name board) facing -y; placements turn it by quarter turns.
#pragma once

#include <filesystem>
#include <vector>

#include "city/BuildingAtlas.h"
#include "common/Generator.h"
#include "common/Random.h"

namespace datagen::city {

enum class TModel : int {
    SpaCream = 0,
    SpaOchre = 1,
    SpaPink = 2,
    SpaGreen = 3,
    SpaBlue = 4,
    HouseWhite = 5,
    HouseOchre = 6,
    HousePink = 7,
    TownhouseShop = 8,
    ShopRow = 9,
    FlatsLong = 10,
    FlatsTower = 11,
    FlatsMid = 12,
    FlatsBlue = 13,
    StreetLamp = 14,
    FactoryHall = 15,
    FactoryShed = 16,
    Chimney = 17,
    Warehouse = 18,
    Crane = 19,
    MainStation = 20,
    NorthWestStation = 21,
    Hospital = 22,
    Mall = 23,
    Hotel = 24,
    TownHall = 25,
    Cinema = 26,
    Laboratory = 27,
    SportsHall = 28,
    Restaurant = 29,
    LeafyTree = 30,
    Conifer = 31,
    Colonnade = 32,
    Workshop = 33,
    PetrolKiosk = 34,
    // the furniture of yards and squares (YardModels.h)
    PalletStack = 35,
    CrateStack = 36,
    Lorry = 37,
    Van = 38,
    LoadingRamp = 39,
    Bench = 40,
    Planter = 41,
    Fountain = 42,
    TubTree = 43,
};

struct TModelInfo {
    TModel Model;
    const char* File; // below meshes/
    int Width, Depth; // footprint in cells, front facing -y
};

const std::vector<TModelInfo>& ModelCatalogue();
const TModelInfo& ModelInfo(TModel model);

// Writes the atlases and every model of the catalogue into `meshesFolder`.
// With a sheet, pictures of the furniture go on it.
void WriteBuildingModels(const std::filesystem::path& meshesFolder, Random& rng,
                         std::vector<PictureRecord>* sheet = nullptr);

} // namespace datagen::city
