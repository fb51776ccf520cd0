// TCityFurnishing: every model the city file places: the named places at the squares the
// missions send the player to, the houses, flats, shops and works that fill each block by
// district, the garden and park trees, and exactly StreetLampCount street lamps along the
// pavements. Buildings stand only on free block land, never on a pavement, lane or square;
// the furniture of yards and squares only on plaza ground (TPlazaFurnishing).
#pragma once

#include <vector>

#include "city/BuildingModels.h"
#include "city/CityGround.h"
#include "common/Random.h"

namespace datagen::city {

inline constexpr int StreetLampCount = 1562; // the town's bonus fact: 1562 city lights

struct TPlacedModel {
    TModel Model;
    int X, Y;         // world cell of the footprint's lower-left corner
    int Width, Depth; // footprint in world cells (turned)
    int Turn;         // quarter turns clockwise: front faces 0 south, 1 west, 2 north, 3 east
    bool Solid;
};

class TCityFurnishing {
public:
    TCityFurnishing(const TCityGround& ground, Random& rng);

    const std::vector<TPlacedModel>& Models() const { return Placed; }
    // A model (or a target square, kept clear) takes the cell.
    bool IsTaken(int x, int y) const { return Occupied[size_t(x) * TCityGround::Size + y] != 0; }

private:
    void KeepTargetsClear();
    bool Fits(int x, int y, int width, int depth) const;
    bool TryPlace(TModel model, int x, int y, int turn);
    void PlaceNear(TModel model, int anchorX, int anchorY);
    void PlaceNamedPlaces();
    void FillBlocks(Random& rng);
    void PlantTrees(Random& rng);
    void PlaceLamps();
    void FurnishPlazas(Random& rng);

    const TCityGround& Ground;
    std::vector<uint8_t> Occupied;
    std::vector<TPlacedModel> Placed;
};

} // namespace datagen::city
