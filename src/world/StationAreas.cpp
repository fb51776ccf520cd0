/*
 * Tests a ground point against the petrol and service station rectangles; a point counts when any
 * one rectangle of the table contains it, borders included.
 */
#include "world/StationAreas.h"

#include <algorithm>

namespace kestrany {

template <size_t N> static bool InAnyArea(const std::array<TAreaRect, N>& areas, float x, float y) {
    return std::any_of(areas.begin(), areas.end(),
                       [x, y](const TAreaRect& area) { return area.Contains(x, y); });
}

bool InPetrolStation(float x, float y) {
    return InAnyArea(PetrolStationAreas, x, y);
}

bool InServiceStation(float x, float y) {
    return InAnyArea(ServiceStationAreas, x, y);
}

} // namespace kestrany
