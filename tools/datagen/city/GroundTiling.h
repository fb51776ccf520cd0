// TGroundTiling: covers every cell of the town with ground tiles and paints their textures.
//
// Each cell first gets a unit picture and a turn (GroundUnits.h). Squares of cells whose
// pattern recurs often (a stretch of a two-lane street with its pavements, a field of meadow)
// become one bigger tile with its own composed texture, so the ground needs far fewer tiles
// than cells; a square of grass, garden, asphalt or water of any size takes the nearest bigger
// uniform texture (its texels only ever get finer). Texture numbers stay within the city file's
// 74; tiles never overlap and cover all 512 x 512 cells.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "city/CityGround.h"
#include "city/GroundUnits.h"
#include "common/Random.h"

namespace datagen::city {

struct TGroundTexture {
    int Id;
    std::string FileName; // below textures/
};

struct TGroundTile {
    int Texture;
    int X, Y;     // world cell of the lower-left corner
    int Size;     // edge in cells
    int Rotation; // quarter turns counter-clockwise, as the tile corner table turns it
};

class TGroundTiling {
public:
    TGroundTiling(const TCityGround& ground, Random& rng);

    // Paints and writes every texture into `texturesFolder`.
    void WriteTextures(const std::filesystem::path& texturesFolder, Random& rng) const;

    const std::vector<TGroundTexture>& Textures() const { return TextureList; }
    const std::vector<TGroundTile>& Tiles() const { return TileList; }

private:
    struct TUnitCell {
        TGroundUnit Unit;
        uint8_t Rotation;
    };
    struct TComposite {
        int Size;
        std::string Pattern; // (unit << 2 | turn) per picture cell, i right, j up
    };

    static TUnitCell UnitFor(const TCityGround& ground, int x, int y);
    std::string Signature(int x, int y, int size, int rotation) const;
    std::map<std::string, int> RecurringPatterns() const;
    void ChooseComposites(Random& rng);
    std::map<std::string, int> LayTiles(const std::map<std::string, int>& allowed, Random& rng);
    std::pair<int, int> UniformTextureFor(TGroundUnit unit, int square) const; // size, texture

    std::vector<TUnitCell> Units; // [x * 512 + y]
    std::vector<TComposite> Composites;
    std::map<std::pair<int, int>, int> UniformTextures; // (unit, size) -> texture
    std::vector<TGroundTexture> TextureList;
    std::vector<TGroundTile> TileList;
};

} // namespace datagen::city
