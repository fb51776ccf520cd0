// TCityFile: the city file (city/city.tmf) read into plain records, without GL or physics.
//
// The game driver's city loader walks Records() in file order: it loads and registers the
// textures (kind 1) and models (kind 2), hands tiles (101), buildings (102) and collision blocks
// (103) to the grids, and shows its progress per record. The cell map (kind 400) is kept here
// whole. The file object owns everything it read; nothing refers back into the file.
//
// Bad input never crashes: a missing file, a truncated record or a cell map that does not fit
// throws EInOutError naming the file and the byte offset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FileReading.h"
#include "world/CellMap.h"

namespace kestrany {

namespace CityRecordKind {
inline constexpr int32_t Texture = 1;    // Id + name: textures/<name> is "tile<Id>"
inline constexpr int32_t Model = 2;      // Id + name: meshes/<name> is "building<Id>"
inline constexpr int32_t Tile = 101;     // placement: ground tile
inline constexpr int32_t Building = 102; // placement + SolidFlag: model on layer 0
inline constexpr int32_t Block = 103;    // placement: invisible collision block, layer 1
inline constexpr int32_t CellMap = 400;  // the 1,048,576-byte cell map
inline constexpr int32_t Ignored = 501;  // two Integers, read and dropped
} // namespace CityRecordKind

inline constexpr int CityTextureLimit = 74; // texture numbers lie in 0..73
inline constexpr int CityModelLimit = 45;   // model numbers lie in 0..44
inline constexpr int StreetLampModel = 14;
inline constexpr int CityProgressTotal = 15778; // records the loader's progress bar expects

// The 24-byte placement shared by tiles, buildings and blocks, as stored.
struct TPlacement {
    int32_t Id = 0;       // texture or model number (unused by blocks)
    float X = 0;          // column in the file's coordinates
    float Y = 0;          // row in the file's coordinates (runs opposite to world y)
    float SizeA = 0;      // tile: edge length; block: extent along x
    float SizeB = 0;      // extent along the file's y
    int32_t Rotation = 0; // quarter turns (unused by blocks)
};

struct TCityRecord {
    int32_t Kind = 0;
    int32_t Id = 0;        // kinds 1 and 2 (placements carry theirs in Place.Id)
    std::string Name;      // kinds 1 and 2
    TPlacement Place;      // kinds 101, 102, 103
    int32_t SolidFlag = 0; // kind 102: solid when its low byte is not 0
    bool IsSolid() const { return (SolidFlag & 0xFF) != 0; }
};

// Grid cell of a tile's or a building's origin: column round(X), world row
// 511 - round(Y) - round(SizeB), rounding halves to even. Throws EInOutError when the row
// does not fit a 32-bit integer.
int PlacementColumn(const TPlacement& place);
int PlacementRow(const TPlacement& place);

class TCityFile {
public:
    static TCityFile Load(const std::string& path); // throws EInOutError
    static TCityFile Parse(const std::vector<uint8_t>& bytes, const std::string& sourceName);

    const std::vector<TCityRecord>& Records() const { return AllRecords; } // file order
    size_t Count(int32_t kind) const;                                      // records of one kind
    bool HasCellMap() const { return CellMapRead; }
    const TCellMap& CellMap() const { return Cells; } // all 0 when the file had none

private:
    std::vector<TCityRecord> AllRecords;
    TCellMap Cells;
    bool CellMapRead = false;
};

} // namespace kestrany
