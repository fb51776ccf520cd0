// The targets of every mission: where each lies and what reaching it pays, in the order the
// mission adds them (a target's index is its place in that order). Constant data only, kept in
// the header so the city generator builds the named places at exactly these squares.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrany {

struct TMissionTarget {
    int Mission;   // 1..28
    int X, Y;      // ground position of the 3 x 3 target square's centre
    int Score;     // score bonus when reached
    int TimeBonus; // seconds added to the mission clock when reached
};

// clang-format off
inline constexpr auto MissionTargetTable = std::to_array<TMissionTarget>({
    {1, 192, 219, 1000, 0},
    {2, 192, 219, 3000, 0},
    {2, 197, 241, 0, 20}, {2, 210, 209, 0, 20}, {2, 238, 241, 0, 20}, {2, 249, 282, 0, 20},
    {2, 229, 292, 0, 20}, {2, 179, 300, 0, 20}, {2, 142, 290, 0, 20}, {2, 146, 245, 0, 20},
    {2, 98, 193, 0, 20},  {2, 99, 129, 0, 20},  {2, 133, 138, 0, 20}, {2, 180, 145, 0, 20},
    {2, 185, 187, 0, 20},
    {3, 123, 466, 0, 0},
    {4, 123, 466, 0, 0}, {4, 467, 151, 0, 0},
    {5, 192, 219, 4000, 0},
    {6, 416, 259, 5000, 0},
    {7, 192, 219, 0, 0},
    {8, 192, 219, 7000, 0}, {8, 452, 383, 0, 0}, {8, 120, 366, 0, 0}, {8, 276, 167, 0, 0},
    {9, 215, 315, 5000, 0}, {9, 416, 259, 0, 0},
    {10, 215, 315, 7000, 0}, {10, 452, 383, 0, 0}, {10, 120, 366, 0, 0}, {10, 276, 167, 0, 0},
    {11, 339, 414, 9000, 0}, {11, 452, 383, 0, 0},
    {12, 123, 466, 7000, 0}, {12, 431, 140, 0, 0}, {12, 416, 259, 0, 0},
    {13, 225, 336, 0, 0},
    {14, 95, 418, 12000, 0}, {14, 325, 224, 0, 0},
    {15, 215, 315, 15000, 0}, {15, 339, 414, 0, 0},
    {16, 414, 261, 5000, 0},
    {17, 123, 466, 20000, 20},
    {17, 135, 449, 0, 20}, {17, 169, 449, 0, 20}, {17, 178, 400, 0, 20}, {17, 150, 400, 0, 20},
    {17, 131, 412, 0, 20}, {17, 123, 397, 0, 20}, {17, 164, 403, 0, 20}, {17, 177, 417, 0, 20},
    {17, 181, 475, 0, 20}, {17, 170, 462, 0, 20}, {17, 150, 462, 0, 20}, {17, 135, 472, 0, 20},
    {17, 123, 466, 0, 20},
    {18, 141, 447, 0, 0},
    {19, 470, 368, 0, 50}, {19, 401, 142, 0, 50}, {19, 245, 245, 0, 50}, {19, 313, 288, 0, 50},
    {19, 342, 302, 0, 50}, {19, 137, 410, 0, 50}, {19, 90, 377, 0, 50},  {19, 149, 277, 0, 50},
    {20, 215, 316, 35000, 0}, {20, 467, 152, 0, 0},
    {21, 343, 309, 12000, 0}, {21, 115, 141, 0, 0}, {21, 114, 473, 0, 0}, {21, 95, 418, 0, 0},
    {22, 265, 453, 20000, 50},
    {22, 330, 460, 0, 50}, {22, 372, 309, 0, 50}, {22, 326, 410, 0, 50}, {22, 272, 401, 0, 50},
    {22, 293, 377, 0, 50}, {22, 262, 349, 0, 50}, {22, 362, 356, 0, 50}, {22, 310, 337, 0, 50},
    {23, 292, 210, 30000, 0}, {23, 149, 277, 0, 120},
    {24, 421, 308, 30000, 0}, {24, 149, 277, 0, 120},
    {25, 424, 142, 0, 0}, {25, 417, 166, 0, 0}, {25, 395, 204, 0, 0}, {25, 342, 228, 0, 0},
    {25, 313, 259, 0, 0}, {25, 267, 260, 0, 0}, {25, 212, 257, 0, 0}, {25, 209, 288, 0, 0},
    {25, 231, 325, 0, 0}, {25, 253, 333, 0, 0}, {25, 306, 337, 0, 0}, {25, 324, 313, 0, 0},
    {25, 379, 345, 0, 0}, {25, 434, 342, 0, 0}, {25, 494, 322, 0, 0}, {25, 494, 217, 0, 0},
    {25, 449, 212, 0, 0},
    {26, 243, 297, 50000, 0},
    {27, 216, 316, 0, 0},
    {28, 263, 296, 0, 0}, {28, 273, 296, 0, 0}, {28, 283, 296, 0, 0}, {28, 293, 296, 0, 0},
    {28, 303, 296, 0, 0}, {28, 313, 296, 0, 0},
});
// clang-format on

// A target square covers cells X - 2 .. X + 1 by Y - 2 .. Y + 1 round its centre point.
inline constexpr int TargetHalfSize = 2;

// Target `index` of `mission` (in the order added); throws std::out_of_range when there is none.
inline constexpr const TMissionTarget& MissionTarget(int mission, int index) {
    for (const TMissionTarget& target : MissionTargetTable)
        if (target.Mission == mission && index-- == 0)
            return target;
    throw std::out_of_range("Mission " + std::to_string(mission) + " has no target " +
                            std::to_string(index));
}

// The targets of one mission in the order they are added; empty for a mission without any.
std::vector<TMissionTarget> TargetsOf(int mission);

} // namespace kestrany
