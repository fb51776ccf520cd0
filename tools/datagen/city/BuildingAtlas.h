// The one texture every building, tree and lamp of the city shares (meshes/city_buildings.bmp):
// a 1024 x 1024 grid of 64-pixel cells holding facade bays (one storey of one window, lit or
// dark, in the colours of each kind of house), doors, shop fronts, roof tiles, bark, leaves,
// lamp parts and the name boards of the places the missions send the player to. A wall bay is
// one unit wide and one storey (0.75 units) high, so texel density matches the ground's.
#pragma once

#include <filesystem>
#include <string>

#include "common/MeshBuilder.h"
#include "common/Random.h"

namespace datagen::city {

inline constexpr const char* BuildingAtlasFile = "city_buildings.bmp";

enum class TFacade { Spa, Flats, Brick, Hospital, Glass, Station, Metal };

enum class TBay { Window, LitWindow, Door, Shop, Wall };

enum class TSurface {
    RoofRed,
    RoofSlate,
    RoofGravel,
    Chimney,
    Leaves,
    DarkLeaves,
    Bark,
    Metal,
    LampGlass,
    Stone,
    CraneYellow
};

enum class TSign {
    Hotel,
    Cinema,
    Hospital,
    Mall,
    Kestrany,
    Velmirka,
    Harbour,
    Laboratory,
    SportsHall,
    Restaurant,
    TownHall,
    Station,
    Workshop,
    Colonnade,
    Petrol,
    Count
};

inline constexpr int SpaColours = 6;
inline constexpr int FlatColours = 4;
inline constexpr int ShopColours = 6;

UvRect BayUv(TFacade facade, TBay bay, int colour); // a wall bay; colour wraps per facade
UvRect SurfaceUv(TSurface surface);                 // a 64 x 64 patch of material
UvRect SignUv(TSign sign);                          // a 4 x 1 name board

void WriteBuildingAtlas(const std::filesystem::path& file, Random& rng);

} // namespace datagen::city
