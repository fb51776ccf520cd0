// The furniture of the town's yards, quays and squares: pallets, crates, the parked Velmirka
// lorry and bakery van, loading ramps, benches, planters, the fountain and trees in tubs. Each
// is a .3ds model in meshes/ over the shared yard atlas, numbered in the city file beside the
// buildings. The game sizes a model's footprint by rounding its extents and gives a solid one
// a collision box of exactly those extents, so every model here is at least 0.55 units across
// both ways (a smaller extent would round to an empty footprint and never be drawn) and no
// larger than what a car should bump into.
#pragma once

#include <filesystem>
#include <vector>

#include "city/BuildingModels.h"
#include "common/Generator.h"
#include "common/Random.h"

namespace datagen::city {

// Furniture rather than a building: left off the city map (trees in tubs show as trees).
inline bool IsYardFurniture(TModel model) {
    return int(model) >= int(TModel::PalletStack);
}

// The yard models' rows of the catalogue, in model order.
const std::vector<TModelInfo>& YardModelCatalogue();

// Writes the yard atlas and every yard model into `meshesFolder`; with a sheet, adds a picture
// of each model.
void WriteYardModels(const std::filesystem::path& meshesFolder, Random& rng,
                     std::vector<PictureRecord>* sheet);

} // namespace datagen::city
