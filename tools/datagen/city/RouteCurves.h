// The two routes the city file set carries as curve files: the mafia's drive from the works on
// Chantry Lane to their hide-out at the Mill car park (mission 18), and the director's race from
// Customs Road to the Spa Park gate (mission 26). Each is the cheapest path over carriageways
// and squares, keeping to the lane of its own direction where it can, written as knots every
// second cell with the step count as the parameter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "city/CityGround.h"

namespace datagen::city {

struct TRouteKnot {
    int32_t I, J, T; // cell-map indices [I][J] and curve parameter
};

// The path from cell (fromX, fromY) to (toX, toY) around the `keepOut` cells (where a car
// stands); throws std::logic_error when none exists.
std::vector<TRouteKnot> PlanRoute(const TCityGround& ground, int fromX, int fromY, int toX, int toY,
                                  const TCellRect& keepOut = {-1, -1, -1, -1});

void WriteCurveFile(const std::filesystem::path& file, const std::vector<TRouteKnot>& knots);

} // namespace datagen::city
