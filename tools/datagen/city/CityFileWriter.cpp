/*
 * Serialises the city into one byte buffer and writes it to a file in one call. Each record starts
 * with its kind: texture names, then model names from the catalogue, then ground tiles, then
 * placed models, then collision blocks, and last a single cell-map record. Every record is
 * counted, and the counts are returned. A name that is too long throws before anything is written.
 */
#include "city/CityFileWriter.h"

#include <algorithm>
#include <stdexcept>

#include "common/BmpWriter.h"
#include "common/ByteWriter.h"
#include "world/CityFile.h"

namespace datagen::city {

namespace {

namespace Kind = kestrany::CityRecordKind;
constexpr int NameFieldSize = 255;

// Every name takes exactly 255 bytes: a length byte, the characters, then zero padding. For
// example, "tree_leafy.3ds" gives 1 + 14 + 240 bytes. Names of 255 characters or more cannot fit
// with their length byte, so they throw.
void NameField(ByteWriter& out, const std::string& name) {
    if (name.size() >= NameFieldSize)
        throw std::invalid_argument("City file name too long: " + name);
    out.U8(static_cast<uint8_t>(name.size()));
    out.Raw(name.data(), name.size());
    for (size_t i = name.size() + 1; i < NameFieldSize; ++i)
        out.U8(0);
}

// A placement covering world cells x .. x + width - 1 by y .. y + depth - 1.
void Placement(ByteWriter& out, int id, int x, int y, int width, int depth, int rotation) {
    out.I32(id);
    out.F32(float(x));
    // The y coordinate is flipped into the file's direction. For example, rows 10 to 12 (y 10,
    // depth 3) are written as 498.
    out.F32(float(511 - y - depth));
    out.F32(float(width));
    out.F32(float(depth));
    out.I32(rotation);
}

// The loader turns every model by two quarter turns (the lamp twice, which cancels).
int FileRotation(const TPlacedModel& placed) {
    // For example, a house at turn 3 is written as 1, while a lamp at turn 3 stays 3.
    return placed.Model == TModel::StreetLamp ? placed.Turn : (placed.Turn + 2) % 4;
}

} // namespace

TCityRecordCounts WriteCityFile(const std::filesystem::path& file, const TGroundTiling& tiling,
                                const TCityFurnishing& furnishing,
                                const std::vector<TCellRect>& blocks,
                                const kestrany::TCellMap& cells) {
    ByteWriter out;
    TCityRecordCounts counts;
    for (const TGroundTexture& texture : tiling.Textures()) {
        out.I32(Kind::Texture);
        out.I32(texture.Id);
        NameField(out, texture.FileName);
        ++counts.Textures;
    }
    for (const TModelInfo& model : ModelCatalogue()) {
        out.I32(Kind::Model);
        out.I32(static_cast<int>(model.Model));
        NameField(out, model.File);
        ++counts.Models;
    }
    for (const TGroundTile& tile : tiling.Tiles()) {
        out.I32(Kind::Tile);
        Placement(out, tile.Texture, tile.X, tile.Y, tile.Size, tile.Size, tile.Rotation);
        ++counts.Tiles;
    }
    for (const TPlacedModel& placed : furnishing.Models()) {
        out.I32(Kind::Building);
        Placement(out, static_cast<int>(placed.Model), placed.X, placed.Y, placed.Width,
                  placed.Depth, FileRotation(placed));
        // After the placement, the building record gets an extra int, 1 for a solid model.
        out.I32(placed.Solid ? 1 : 0);
        ++counts.Buildings;
    }
    for (const TCellRect& block : blocks) {
        out.I32(Kind::Block);
        // Blocks carry neither a model nor a turn, so both are written as 0.
        Placement(out, 0, block.X0, block.Y0, block.Width(), block.Height(), 0);
        ++counts.Blocks;
    }
    out.I32(Kind::CellMap);
    // The cell map's words follow its kind directly, with no count before them.
    for (uint32_t word : cells.Words())
        out.U32(word);
    ++counts.CellMaps;
    WriteFileBytes(file, out.Bytes);
    return counts;
}

} // namespace datagen::city
