// The fixed set-up of every mission: traffic, hour, target mode, HUD symbols, clock, cargo,
// the player's start position and heading, weather and the music order. StartMission applies
// a row after the common part; a field marked Unset keeps what the common part or the previous
// mission left. Constant data only, in the header so the city generator lays the streets out
// round the same start positions (the targets are in MissionTargets.h).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace kestrany {

inline constexpr int Unset = -1;

struct TMissionSetup {
    int Mission;      // 1..28
    int Pedestrians;  // Unset: the common 30
    int TrafficCars;  // Unset: the common 3
    int Hour;         // Unset: lighting stays as it was
    int TargetMode;   // 1, 2 or 3
    int HudSymbols;   // bit set of the six HUD symbols; Unset keeps the previous mission's
    int Clock;        // mission time in seconds; Unset stays 0
    int CargoCounter; // load counter filled at the start, or Unset
    int CargoAmount;  // what it is set to
    float StartX;     // the player's car
    float StartY;
    float StartHeading; // degrees
    int Weather;        // particle weather kind 3 or 4, or Unset
    int MusicOrder;     // music order to play from
};

// clang-format off
inline constexpr std::array<TMissionSetup, 28> MissionSetupTable{{
    // n  ped  cars  hour mode hud  clock cargo amount  x    y    heading weather music
    {1,  10,    1,    13,  1,  11,    0, Unset, 0,   423, 139, 270, Unset,   1},
    {2,  20,    2,    15,  1,  15,   40, Unset, 0,   192, 219,   0, Unset, 103},
    {3,  40,    4,    18,  1,  11,    0, Unset, 0,   192, 219,   0,     3,  88},
    {4,  Unset, Unset, 19, 1,  11, Unset, Unset, 0,  123, 466, 180, Unset,  28},
    {5,  Unset, Unset, 19, 1,  15,  120, Unset, 0,   123, 466, 180, Unset, 128},
    {6,  Unset, Unset, 19, 1,  15,  240, Unset, 0,   192, 219,   0, Unset,   1},
    {7,  Unset, Unset, 19, 1,  11,    0, Unset, 0,   416, 259,  90,     4,  70},
    {8,  Unset, Unset, 19, 3,  51, Unset, Unset, 0,  192, 217,   0, Unset, 128},
    {9,  Unset, Unset, Unset, 1, 55, 330,    6, 25,  192, 219, 180, Unset, 181},
    {10, 20,    4,    19,  3,  55,  360, Unset, 0,   215, 315,   0, Unset,   1},
    {11, 4,     1,    23,  2,  31,  300,     8, 30,  215, 315,   0,     4,  28},
    {12, 8,     2,     1,  1,  27, Unset, Unset, 0,  339, 414, 180, Unset, 128},
    {13, Unset, Unset,  8, 1,   3, Unset, Unset, 0,  123, 466, 180, Unset, 181},
    {14, 80,    4,     9,  1,   3, Unset, Unset, 0,  225, 336,  90,     3, 103},
    {15, Unset, Unset, 19, 1,   7,  300, Unset, 0,    95, 418,  90, Unset,  28},
    {16, Unset, Unset, 19, 1,   3, Unset, Unset, 0,  215, 315,  90, Unset,  88},
    {17, Unset, Unset, 19, 1,  15,  600, Unset, 0,   414, 261,   0, Unset, 103},
    {18, 2,     0,     1,  1,   3, Unset, Unset, 0,  177, 438,   0,     3, 181},
    {19, Unset, Unset, 14, 2,  15,   38, Unset, 0,   147, 315,   0, Unset,   1},
    {20, Unset, Unset, 15, 3,  51, Unset, Unset, 0,  366, 154,   0, Unset,   1},
    {21, Unset, Unset, 15, 3,  43, Unset, Unset, 0,  215, 316,   0, Unset,  70},
    {22, 4,     1,     3,  2,  15,   60, Unset, 0,   343, 309,   0, Unset, 103},
    {23, 6,     2,     4,  1,  15,   60, Unset, 0,   267, 367,   0, Unset,  28},
    {24, Unset, Unset,  9, 3,  55,  300, Unset, 0,   267, 367,   0, Unset,  70},
    {25, Unset, Unset, 14, 1,  51, Unset,   11, 4,   292, 210,   0, Unset,   1},
    {26, 5,     0,     1,  3,   3, Unset, Unset, 0,  399, 228,   0,     3, 181},
    {27, 5,     1,     1,  1,   3, Unset, Unset, 0,  243, 297, 270,     3,  88},
    {28, 50,    3,    16,  1, Unset, Unset, Unset, 0, 313, 287, 180, Unset, 181},
}};
// clang-format on

// The row of mission n, or nothing outside 1..28.
inline constexpr std::optional<TMissionSetup> MissionSetupOf(int mission) {
    if (mission < 1 || mission > static_cast<int>(MissionSetupTable.size()))
        return std::nullopt;
    return MissionSetupTable[static_cast<std::size_t>(mission - 1)];
}

} // namespace kestrany
