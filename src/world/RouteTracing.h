// Route tracing: follows the driving-direction marks of the cell map from a start cell, one
// cell per step, and turns the walk into a TBezierCurve (one knot every fourth step) that a
// traffic car can drive. The caller owns the returned curve; the map is only read, and never
// outside its 512 x 512 words: a mark that would lead off the map ends the walk there.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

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

// Receives the modal notice "Track too long A, B"; by default it goes to stderr.
using TRouteNotice = std::function<void(const std::string& text)>;

// Starts at cell [trunc(x)][trunc(y)]. Throws std::out_of_range outside the map and
// ERouteError "No direction mark at position %d, %d" when the start cell has no mark.
std::unique_ptr<TBezierCurve> TraceRoute(float x, float y, const TCellMap& map,
                                         const TRouteNotice& notice = {});

// The walk itself: adds a knot after every fourth step to `curve` (not prepared here).
TRouteEnd FollowMarks(int a, int b, TBezierCurve& curve, const TCellMap& map,
                      const TRouteNotice& notice = {});

} // namespace kestrany
