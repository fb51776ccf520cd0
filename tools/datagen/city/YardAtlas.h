// The texture the yard and square furniture shares (meshes/city_yards.bmp): a 512 x 512 grid
// of 64-pixel cells with the Velmirka lorry's livery, the bakery van, pallet and crate wood,
// shrink-wrapped cartons, the loading dock's concrete and hazard edge, bench slats and cast
// iron, planter stone, flower beds, fountain water and tub wood. At 64 pixels a unit it keeps
// the texel density of the buildings' atlas; the vehicle liveries are painted finer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/MeshBuilder.h"
#include "common/Random.h"

namespace datagen::city {

inline constexpr const char* YardAtlasFile = "city_yards.bmp";
inline constexpr int YardAtlasPixels = 512;

enum class TYardSurface {
    LorryBoxSide,  // the Velmirka box body's flank, 4 x 1 cells
    LorryBoxRear,  // its double doors
    LorryCabFront, // windscreen over the grille
    LorryCabSide,  // the cab door with its window
    LorryPaint,    // plain cab green
    VanSide,       // the bakery van's left flank, cab window at the left, 2 x 1 cells
    VanFront,      // windscreen, grille and lamps
    VanRear,       // rear doors
    VanPaint,      // plain cream paint
    Tyre,          // tread
    Hub,           // wheel face
    Chassis,       // dark underbody and bumpers
    PalletSide,    // the edge of a pallet: boards and blocks
    PalletTop,     // deck boards seen from above
    CrateSide,     // stencilled crate planks
    CrateTop,      // crate lid
    Cartons,       // cartons under stretch film
    BottleCrate,   // a green bottle crate's side
    BottleTops,    // the bottle necks seen from above
    DockSide,      // concrete face with the yellow-black edge, 2 x 1 cells
    Concrete,      // worn concrete
    Bumper,        // black rubber dock bumper
    Checker,       // chequered steel plate of the ramp
    BenchSlats,    // varnished wooden slats
    CastIron,      // dark green cast iron
    PlanterStone,  // sandstone blocks
    Flowers,       // a bed of flowers seen from above
    Water,         // fountain water with ripples
    Spray,         // the fountain's jet
    TubWood,       // hooped wooden tub staves
    Soil,          // tub soil
    Box,           // the dark green of a clipped box tree
    Bark,          // a young trunk
    VanSideRight,  // the right flank, cab window at the right, 2 x 1 cells
    Count
};

UvRect YardUv(TYardSurface surface); // the surface's cells, inset against filtering bleed

// Writes the atlas and returns its RGBA pixels, top row first (for previews).
std::vector<uint8_t> WriteYardAtlas(const std::filesystem::path& file, Random& rng);

} // namespace datagen::city
