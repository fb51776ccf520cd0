// TCellMap: the city's 512 x 512 cell-map words, as the city file stores them.
//
// Word [a][b] (a the outer index, the world column; b the file row) describes the world cell
// whose centre is (a + 0.5, 511 - (b + 0.5)). The game driver owns the map it loads; the
// traffic engine copies it. Every access is bounds-checked: an index outside 0..511 throws
// std::out_of_range instead of reading past the array.
//
// Surface classes of this city (the game tests the bits in the order 0x01 .. 0x80 and the
// first one set decides the speed factor, so a cell carries at most the bits listed):
//
//   bits        cells                                            speed factor
//   0x01        park lawns and flower beds                       0.5
//   0x01|0x10   gravel paths through the parks (people walk)     0.5
//   0x02        water (river, harbour basin, canal)              0.2
//   0x04|0x50   cobbled squares of the old spa centre            0.9
//   0x10        pavements beside every carriageway               0.9
//   0x10|0x40   squares, quays, forecourts, yards, car parks     0.9
//   0x20        meadows, railway, the gardens behind the houses  0.7
//   0x40        carriageways, junctions, bridges                 1.0
//
// Bit 0x10 is also the walk bit: pedestrians stand only on cells that carry it. Bits 8..15 are
// the driving-direction marks of the traffic lanes; this city uses only the four straight ones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrany {

namespace CellBits {
inline constexpr uint32_t Lawn = 0x01;
inline constexpr uint32_t Water = 0x02;
inline constexpr uint32_t Cobbles = 0x04;
inline constexpr uint32_t Walk = 0x10;
inline constexpr uint32_t Rough = 0x20;
inline constexpr uint32_t Road = 0x40;
inline constexpr uint32_t SurfaceMask = 0xFF;

inline constexpr uint32_t MarkNorth = 0x100;
inline constexpr uint32_t MarkNorthEast = 0x200;
inline constexpr uint32_t MarkEast = 0x400;
inline constexpr uint32_t MarkSouthEast = 0x800;
inline constexpr uint32_t MarkSouth = 0x1000;
inline constexpr uint32_t MarkSouthWest = 0x2000;
inline constexpr uint32_t MarkWest = 0x4000;
inline constexpr uint32_t MarkNorthWest = 0x8000;
inline constexpr uint32_t MarkMask = 0xFF00;
} // namespace CellBits

// One direction mark and how it moves the walk: (da, db) in map indices, b grows southwards.
struct TDirectionMark {
    uint32_t Mask;
    int DA;
    int DB;
};

// The eight marks from the lowest bit up; the lowest set bit of a word is the one that counts.
inline constexpr std::array<TDirectionMark, 8> DirectionMarks{{
    {CellBits::MarkNorth, 0, -1},
    {CellBits::MarkNorthEast, 1, -1},
    {CellBits::MarkEast, 1, 0},
    {CellBits::MarkSouthEast, 1, 1},
    {CellBits::MarkSouth, 0, 1},
    {CellBits::MarkSouthWest, -1, 1},
    {CellBits::MarkWest, -1, 0},
    {CellBits::MarkNorthWest, -1, -1},
}};

class TCellMap {
public:
    static constexpr int Size = 512;
    static constexpr std::size_t ByteSize = std::size_t(Size) * Size * 4;

    // Header-only, so the city generator shares it without linking the game.
    TCellMap() : Data(std::size_t(Size) * Size, 0) {} // every word 0

    static bool Inside(int a, int b) { return a >= 0 && a < Size && b >= 0 && b < Size; }
    uint32_t At(int a, int b) const { return Data[Checked(a, b)]; } // throws out of range
    uint32_t& At(int a, int b) { return Data[Checked(a, b)]; }
    uint32_t AtWorld(float x, float y) const { // word [trunc(x)][trunc(511 - y)]
        return At(static_cast<int>(x), static_cast<int>(511.0f - y));
    }

    // The raw words in file order (a outer), for loading and copying the whole map.
    const std::vector<uint32_t>& Words() const { return Data; }
    std::vector<uint32_t>& Words() { return Data; }

private:
    static std::size_t Checked(int a, int b) {
        if (!Inside(a, b))
            throw std::out_of_range("Cell map index [" + std::to_string(a) + "][" +
                                    std::to_string(b) + "] outside 0..511");
        return std::size_t(a) * Size + b;
    }

    std::vector<uint32_t> Data;
};

} // namespace kestrany
