#include "world/CityPlacement.h"

#include "world/MeshGrid.h"
#include "world/TextureGrid.h"

#include <array>
#include <cmath>

namespace kestrany {

namespace {

// The light's offset from the record's (X, file Y) by the lamp's new rotation: world x is
// X + DX; world y is 511 - (Y + DY + SizeB x BY).
struct TLampOffset {
    float DX, DY, BY;
};
constexpr std::array<TLampOffset, 4> LampOffsets{{
    {-0.1f, 0.5f, 0.0f},
    {0.5f, -1.1f, 1.0f},
    {1.1f, 0.5f, 0.0f},
    {0.5f, 2.1f, 0.0f},
}};

// Models whose solid part is a narrow core at their centre rather than their whole extent.
struct TSolidCore {
    int Model;
    float Width, Depth;
};
constexpr std::array<TSolidCore, 1> SolidCores{{
    {StreetLampModel, StreetLampPostWidth, StreetLampPostWidth},
}};

int QuarterTurnsPlusHalf(int rotation) {
    return (rotation + 2) % 4;
} // signed remainder

} // namespace

TStreetLamp StreetLampFor(const TPlacement& place) {
    const int rotation = QuarterTurnsPlusHalf(place.Rotation);
    // a negative file rotation leaves no row in the table: hang the light as for rotation 0
    const TLampOffset& offset = LampOffsets[std::size_t(rotation >= 0 ? rotation : 0)];
    return {rotation, place.X + offset.DX, 511 - (place.Y + offset.DY + place.SizeB * offset.BY),
            StreetLampLightHeight};
}

int BuildingRotation(const TCityRecord& record) {
    int rotation = record.Place.Rotation;
    if (record.Place.Id == StreetLampModel) {
        rotation = QuarterTurnsPlusHalf(rotation);
    }
    return QuarterTurnsPlusHalf(rotation);
}

void PlaceTile(TTextureGrid& grid, const TPlacement& place, unsigned texture) {
    grid.AddTile(int(texture), PlacementColumn(place), PlacementRow(place), place.Rotation,
                 int(std::nearbyint(place.SizeA)));
}

void PlaceBuilding(TMeshGrid& grid, const TCityRecord& record, const TModel& model) {
    const int column = PlacementColumn(record.Place), row = PlacementRow(record.Place);
    grid.AddMesh(model, column, row, record.IsSolid(), BuildingRotation(record), 0);
    for (const TSolidCore& core : SolidCores) {
        if (core.Model == record.Place.Id) {
            grid.NarrowBox(column, row, core.Width, core.Depth);
        }
    }
}

void PlaceBlock(TMeshGrid& grid, const TPlacement& place) {
    grid.AddBlock(MakeVector(place.SizeA, place.SizeB, 10.0f), place.X,
                  511 - place.Y - place.SizeB);
}

} // namespace kestrany
