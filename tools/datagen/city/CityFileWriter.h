// Writes city/city.tmf: texture and model definitions, the ground tiles, the placed models, the
// collision blocks and the cell map, as the game's city loader reads them (all integers and
// reals little-endian, rows in the file's own y that runs opposite to world y).
#pragma once

#include <filesystem>
#include <vector>

#include "city/CityFurnishing.h"
#include "city/GroundTiling.h"
#include "world/CellMap.h"

namespace datagen::city {

struct TCityRecordCounts {
    int Textures = 0, Models = 0, Tiles = 0, Buildings = 0, Blocks = 0, CellMaps = 0;
    int Total() const { return Textures + Models + Tiles + Buildings + Blocks + CellMaps; }
};

TCityRecordCounts WriteCityFile(const std::filesystem::path& file, const TGroundTiling& tiling,
                                const TCityFurnishing& furnishing,
                                const std::vector<TCellRect>& blocks,
                                const kestrany::TCellMap& cells);

} // namespace datagen::city
