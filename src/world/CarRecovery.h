// Putting a stuck car back on its wheels: the nearest carriageway cell to where the car is, a
// heading along the street there, and the car set down on that cell upright and at rest.
//
// The heading comes from the cell's lane direction mark when it has one (the car joins the
// traffic's way); a cell without a mark takes the street's axis from the shape of the
// carriageway round it (the longest straight run of carriageway cells through it, of the four
// axes) and, along that axis, the way nearer to where the car's nose pointed, so the player
// keeps going the way they were going.
//
// Coordinates are ground cells: x the column, y the world row (north up); cell (x, y) covers
// [x, x + 1) x [y, y + 1) and reads cell-map word [x][510 - y] (the word of its centre).
// Headings are the car's: the angle of the chassis +x axis, the tail (the nose is -x).
//
// Nothing here owns anything: the search reads the words it is lent, the placing moves the
// car it is handed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace kestrany {

class TMeshGrid;
class TVehicle;

struct TRoadPlace {
    float X = 0, Y = 0; // the cell's centre
    float Heading = 0;  // degrees, 0 <= Heading < 360
};

// A cell the search must not use although its ground is a carriageway (a solid object on it).
using TCellBlocked = std::function<bool(int x, int y)>;

// Cells a solid building or street object or a collision block of the grid stands on.
TCellBlocked SolidObjectsOf(const TMeshGrid& buildings);

inline constexpr int RecoveryReach = 12;   // cells searched round the car, each way
inline constexpr int StreetAxisReach = 10; // cells counted each way along an axis

// True for a word whose surface class is the carriageway (the first class bit set is 0x40).
bool IsCarriageway(std::uint32_t word);

// The word of ground cell (x, y) of a 512 x 512 cell map (a outer); 0 off the map.
std::uint32_t GroundCellWord(std::span<const std::uint32_t> cellMapWords, int x, int y);

// The carriageway cell nearest to (x, y) within RecoveryReach cells and its heading along the
// street; `heading` is the car's now. Nothing when there is none near (or all are blocked).
// Throws std::invalid_argument when the words are not a whole 512 x 512 map.
std::optional<TRoadPlace> FindRoadPlace(std::span<const std::uint32_t> cellMapWords, float x,
                                        float y, float heading, const TCellBlocked& blocked = {});

// Where R puts the car: the road place, or, with no carriageway near, upright where it stands.
TRoadPlace RecoveryPlace(std::span<const std::uint32_t> cellMapWords, const TVehicle& car,
                         const TCellBlocked& blocked = {});

// Sets the car down on its wheels at the place, at rest (no speed, no spin, no pending
// controls), as a new car is placed.
void PutOnWheels(TVehicle& car, const TRoadPlace& place);

} // namespace kestrany
