// The marker props: the target arrow and the turning station symbols.
//
// meshes/arrow.3ds hovers over a mission target and points down (-z); the game spins it about
// z, so it is a solid shaft and a four-sided head. cube_benzinka, cube_service and
// cube_station are cubes of side 4 with an icon on every face; the game loads them at scale
// 0.25 and turns them over the petrol stations and services.
#pragma once

#include <string>

#include "common/Generator.h"
#include "common/Model3ds.h"

namespace datagen {

constexpr float ArrowHeight = 1.2f;
constexpr float StationCubeSide = 4.0f;

Model3ds BuildArrowModel(const std::string& textureFile);
Model3ds BuildStationCube(const std::string& textureFile);

void WritePropModels(GeneratorContext& context);

} // namespace datagen
