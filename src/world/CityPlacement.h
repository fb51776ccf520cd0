// How the city file's placement records land on the grids: the file's y axis runs opposite to
// the world's, tiles and buildings snap to whole cells, collision blocks keep their fractions,
// and a street lamp model gets its light hung over the road on the side it faces.
//
// Pure placement rules on top of the grids; loading textures and models by name is the game
// driver's part of reading the city.
#pragma once

#include "engine/Model.h"
#include "world/CityFile.h"

namespace kestrany {

class TTextureGrid;
class TMeshGrid;

inline constexpr float StreetLampLightHeight = 1.34f;
// A street lamp is a slim post at the centre of its model with a bracket overhead: a car hits
// only the post, this wide and deep.
inline constexpr float StreetLampPostWidth = 0.12f;

// Where a street lamp's light hangs, and the turn its record is given (file rotation + 2).
struct TStreetLamp {
    int Rotation;  // (file rotation + 2) mod 4
    float X, Y, Z; // world position of the light
};
TStreetLamp StreetLampFor(const TPlacement& place);

// Model rotation of a building record: the file's rotation + 2, except for the street lamp,
// whose two half turns cancel.
int BuildingRotation(const TCityRecord& record);

void PlaceTile(TTextureGrid& grid, const TPlacement& place, unsigned texture);
void PlaceBuilding(TMeshGrid& grid, const TCityRecord& record, const TModel& model);
void PlaceBlock(TMeshGrid& grid, const TPlacement& place);

} // namespace kestrany
