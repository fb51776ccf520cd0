/*
 * Bounds-checked reads and writes of the 512 x 512 cell-map words, kept a-outer in one flat
 * vector. Both At overloads check the index before touching the vector, and AtWorld turns a world
 * point into map indices first.
 */
#include "world/CellMap.h"

#include <stdexcept>
#include <string>

namespace kestrany {

TCellMap::TCellMap() : Data(size_t(Size) * Size, 0) {}

bool TCellMap::Inside(int a, int b) {
    return a >= 0 && a < Size && b >= 0 && b < Size;
}

static void RequireInside(int a, int b) {
    if (!TCellMap::Inside(a, b))
        throw std::out_of_range("Cell map index [" + std::to_string(a) + "][" + std::to_string(b) +
                                "] outside 0..511");
}

uint32_t TCellMap::At(int a, int b) const {
    RequireInside(a, b);
    // Flat index a * 512 + b, so word [1][2] sits at 514.
    return Data[size_t(a) * Size + b];
}

uint32_t& TCellMap::At(int a, int b) {
    RequireInside(a, b);
    return Data[size_t(a) * Size + b];
}

uint32_t TCellMap::AtWorld(float x, float y) const {
    // Both coordinates are truncated, so (3.7, 10.2) gives 511 - 10.2 = 500.8, which reads word
    // [3][500].
    return At(static_cast<int>(x), static_cast<int>(511.0f - y));
}

} // namespace kestrany
