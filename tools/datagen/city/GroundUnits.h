// The ground's unit pictures: one cell of each kind of surface, painted upright (a lane runs
// up the picture, a kerb stands on its east side), 64 pixels per cell everywhere so the whole
// town has one texel density. Bigger tiles are composed from the same painters.
#pragma once

#include <cstdint>

#include "common/Canvas.h"
#include "common/Random.h"

namespace datagen::city {

enum class TGroundUnit : uint8_t {
    Meadow,
    MeadowFlowers,
    Garden,
    Lawn,
    LawnFlowers,
    Gravel,
    Pavement,
    PavementKerb,  // kerb stones along the east edge
    Asphalt,       // junctions, curved streets
    Zebra,         // crossing bars along the lane
    TramTrack,     // rails up the picture
    TurnLane,      // hatched middle lane
    LaneEdgeDash,  // west: kerb side; east: half of a dashed line
    LaneEdgeSolid, // west: kerb side; east: half of a solid line
    LaneDashDash,
    LaneDashSolid,
    LaneSolidSolid,
    Paving,   // squares
    Cobbles,  // squares of the spa centre
    Concrete, // forecourts, yards, car parks
    Quay,     // quays
    Water,
    RailTrack, // sleepers and rails up the picture
    Ballast,
    Count
};

inline constexpr int UnitPixels = 64;
inline constexpr int UnitCount = static_cast<int>(TGroundUnit::Count);

struct TUnitInfo {
    const char* Name;
    bool Symmetric; // looks the same turned any way: its tiles may be turned at random
    bool Organic;   // no laid pattern (grass, asphalt, water): may be stretched a little
};

const TUnitInfo& UnitInfo(TGroundUnit unit);

// Paints `unit` into the square (x, y, size) of the canvas's current user space (y down).
// Symmetric units may be painted over several cells at once without visible repetition.
void PaintUnit(Canvas& canvas, TGroundUnit unit, double x, double y, double size, Random& rng);

} // namespace datagen::city
