// The city map bitmap (bitmaps/city_map.bmp): the whole town seen from above, one texel per
// cell, 1024 x 512, cell (x, y) at texel (x + 90, y - 22) with texture row 0 the file's first
// row, as the minimap and the full-screen map sample it. Beyond the town the hills go on; the
// meadows south of it carry the town's name and a compass.
#pragma once

#include <cstdint>
#include <vector>

#include "city/CityFurnishing.h"
#include "city/CityGround.h"
#include "common/Random.h"

namespace datagen::city {

inline constexpr int CityMapWidth = 1024;
inline constexpr int CityMapHeight = 512;
inline constexpr int CityMapOffsetX = 90;  // texel column of cell x 0
inline constexpr int CityMapOffsetY = -22; // texel row of cell y 0

// RGBA, top row first (the top row is texture row 511, the north).
std::vector<uint8_t> PaintCityMap(const TCityGround& ground, const TCityFurnishing& furnishing,
                                  Random& rng);

} // namespace datagen::city
