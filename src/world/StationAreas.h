// The fixed areas of the city map: petrol stations and repair services (where a car that has
// stopped may refuel or be repaired), the places of their symbols, and the mission-18 parking
// area. Rectangles are in ground coordinates with both borders inclusive. Constant tables only;
// the city generator lays the forecourts out from the same tables.
#pragma once

#include <array>

namespace kestrany {

struct TAreaRect {
    float X0, X1, Y0, Y1; // inclusive ranges
    bool Contains(float x, float y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

struct TGroundPlace {
    int X, Y;
};

inline constexpr std::array<TAreaRect, 4> PetrolStationAreas{{
    {339, 344, 140, 143},
    {183, 188, 304, 307},
    {91, 94, 402, 407},
    {443, 448, 406, 409},
}};

inline constexpr std::array<TAreaRect, 6> ServiceStationAreas{{
    {257, 262, 401, 405},
    {74, 78, 392, 397},
    {341, 346, 460, 464},
    {345, 350, 345, 349},
    {473, 475, 459, 462},
    {125, 130, 128, 131},
}};

// Where the station symbols and ground discs stand (inside the areas above, same order).
inline constexpr std::array<TGroundPlace, 4> PetrolStationPlaces{
    {{341, 142}, {185, 305}, {93, 405}, {445, 407}}};
inline constexpr std::array<TGroundPlace, 6> ServiceStationPlaces{
    {{259, 403}, {75, 395}, {344, 463}, {347, 346}, {473, 461}, {128, 129}}};

// The mafia's hide-out: mission 18 ends when the car stands here.
inline constexpr TAreaRect MafiaParkingArea{319, 320, 148, 152};

bool InPetrolStation(float x, float y);
bool InServiceStation(float x, float y);

} // namespace kestrany
