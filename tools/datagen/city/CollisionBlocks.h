// The city's invisible walls: collision blocks over the water (rivers, harbour basin, canal;
// bridges stay open) and along the four edges of the map, merged into as few rectangles as
// the cells allow.
#pragma once

#include <vector>

#include "city/CityGround.h"

namespace datagen::city {

std::vector<TCellRect> CollisionBlocks(const TCityGround& ground);

} // namespace datagen::city
