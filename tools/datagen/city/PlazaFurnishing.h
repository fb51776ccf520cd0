// TPlazaFurnishing: dresses the town's yards, quays, squares, forecourts and car parks as the
// places they are. Works yards get loading ramps with the Velmirka lorry backed up to them,
// pallets, crates and parked vans along their edges and stacks of goods out in the yard;
// quays get goods along the water; squares get benches, planters and trees in tubs along
// their edges, avenues of tub trees and a fountain in the large ones; car parks get rows of
// vans; a start on a plaza gets a row of furniture on each side, so the player sees the place
// at once.
// Everything stands on plaza ground only and keeps clear of every mission target
// square, the car's start cell and the road ahead of it, the station areas, the mafia's
// parking area and the plaza's entrances from the streets, with a margin round each.
//
// Ownership: works on the furnishing's occupancy grid and list of placed models, which the
// caller owns; it only adds to them.
#pragma once

#include <vector>

#include "city/CityFurnishing.h"
#include "city/CityGround.h"
#include "common/Random.h"

namespace datagen::city {

class TPlazaFurnishing {
public:
    TPlazaFurnishing(const TCityGround& ground, std::vector<uint8_t>& occupied,
                     std::vector<TPlacedModel>& placed);

    void FurnishAll(Random& rng);

    // Cells no furniture may take: targets, starts and the way ahead, stations, entrances.
    bool MustStayClear(int x, int y) const { return KeepClear[Index(x, y)] != 0; }

private:
    struct TPiece;
    struct TModule;
    static size_t Index(int x, int y) { return size_t(x) * TCityGround::Size + y; }
    void MarkClear(int x0, int y0, int x1, int y1);
    void MarkMissionPlaces();
    void MarkEntrances();
    bool Free(const TCellRect& rect) const;
    bool Place(TModel model, const TCellRect& rect, int turn);
    void LineEdges(const TPlaza& plaza, Random& rng);
    bool PlaceModule(const TPlaza& plaza, int side, int along, const TModule& module);
    void FlankStarts();
    void PlaceFountain(const TPlaza& plaza);
    void PlantAvenues(const TPlaza& plaza);
    void StackGoods(const TPlaza& plaza);

    const TCityGround& Ground;
    std::vector<uint8_t>& Occupied;
    std::vector<TPlacedModel>& Placed;
    std::vector<uint8_t> KeepClear;
};

} // namespace datagen::city
