#include "world/traffic/TrafficArea.h"

namespace kestrany {

namespace {

// One level of the cut along one axis: keep the half that holds c.
void Halve(int c, int& low, int& high) {
    const int middle = (low + high + 1) / 2;
    if (c < low || c >= middle) {
        low = middle;
    } else {
        high = middle;
    }
}

} // namespace

TArea QuadArea(int cx, int cy) {
    TArea area{0, 0, 511, 511};
    for (int level = 0; level < QuadAreaLevels; ++level) {
        Halve(cx, area.X0, area.X1);
        Halve(cy, area.Y0, area.Y1);
    }
    return area;
}

} // namespace kestrany
