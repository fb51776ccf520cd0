// Route tracing: follows the driving-direction marks of the cell map from a start cell, one
// cell per step, and turns the walk into a TBezierCurve (one knot every fourth step) that a
// traffic car can drive. The caller owns the returned curve; the map is only read, and never
// outside its 512 x 512 words: a mark that would lead off the map ends the walk there.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/BezierCurve.h"
#include "world/CellMap.h"

namespace kestrany {

class ERouteError : public std::runtime_error {
public:
    explicit ERouteError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr int RouteStepLimit = 20000;

// How a walk ended.
enum class TRouteEnd {
    Closed,  // back on the start cell
    Stuck,   // no move was possible (no mark, unmatched diagonal, or the map's edge)
    TooLong, // more than RouteStepLimit steps
};

// Receives the modal notice "Track too long A, B"; by default it goes to the game's Report.
using TRouteNotice = std::function<void(const std::string& text)>;

// A cell of the map by its two indices [A][B].
struct TMapCell {
    int A, B;
    bool operator==(const TMapCell&) const = default;
};

// The cells a walk visits after its start, one per step, and how it ended.
struct TMarkWalk {
    std::vector<TMapCell> Cells;
    TRouteEnd End = TRouteEnd::Stuck;
};

// The start cells [I][J] of the traffic's 36 lane loops, in the order of its curves.
// clang-format off
inline constexpr std::array<TMapCell, 36> LaneLoopStartCells{{
    {213, 259}, {221, 219}, {218, 179}, {226, 194}, {241, 222}, {252, 331}, {275, 331},
    {260, 219}, {282, 306}, {350, 283}, {400, 347}, {282, 251}, {114, 300}, {100, 271},
    {93, 276},  {167, 254}, {185, 155}, {170, 195}, {178, 69},  {153, 62},  {131, 99},
    {242, 40},  {265, 22},  {261, 154}, {265, 184}, {267, 215}, {309, 57},  {327, 74},
    {408, 171}, {440, 170}, {475, 75},  {462, 295}, {441, 63},  {442, 63},  {447, 98},
    {422, 306},
}};
// clang-format on

// Walks the marks from [a][b] until the walk closes, sticks or exceeds RouteStepLimit steps.
TMarkWalk WalkMarks(int a, int b, const TCellMap& map);

// Starts at cell [trunc(x)][trunc(y)]. Throws std::out_of_range outside the map and
// ERouteError "No direction mark at position %d, %d" when the start cell has no mark.
std::unique_ptr<TBezierCurve> TraceRoute(float x, float y, const TCellMap& map,
                                         const TRouteNotice& notice = {});

// The walk itself: adds a knot after every fourth step to `curve` (not prepared here).
TRouteEnd FollowMarks(int a, int b, TBezierCurve& curve, const TCellMap& map,
                      const TRouteNotice& notice = {});

} // namespace kestrany
