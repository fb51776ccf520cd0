/*
 * Turns the city's ground cells into square texture tiles and paints those textures. The
 * constructor gives every cell a ground unit and a quarter-turn count in Units. ChooseComposites
 * then lays a trial tiling that allows every recurring square pattern and keeps the patterns that
 * saved the most tiles, numbered after the unit textures. A final LayTiles fills TileList.
 * Patterns are byte strings of per-cell codes, compared in their least turn so that turned copies
 * share one texture.
 */
#include "city/GroundTiling.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "common/BmpWriter.h"
#include "common/Canvas.h"

namespace datagen::city {

namespace {

constexpr int N = TCityGround::Size;
constexpr int CityTextureLimit = 74; // texture numbers the city file may use
constexpr int CompositeSizes[] = {16, 8, 4, 2};
constexpr int LargestMixedSize = 4;  // bigger tiles only ever show one kind of ground
constexpr int MinimumRecurrence = 8; // a pattern seen fewer times is not worth a texture
constexpr int MaxTileSize = 16;
constexpr int SmallSquare = 4;
constexpr TGroundUnit SmallSquareUnits[] = {TGroundUnit::Asphalt, TGroundUnit::Garden,
                                            TGroundUnit::Lawn};

// The order None < Dashed < Solid matters, because marks are compared with min and max and used as
// table indices.
enum class Mark { None, Dashed, Solid };

char Opposite(char lane) {
    switch (lane) {
    case 'E':
        return 'W';
    case 'W':
        return 'E';
    case 'N':
        return 'S';
    default:
        return 'N';
    }
}

// True only inside the map, on a road cell of the same orientation that is neither 'J', 'C' nor a
// zebra.
bool SameStreetLane(const TCityGround& ground, int x, int y, bool horizontal) {
    if (!TCityGround::Inside(x, y))
        return false;
    const TGroundCell& cell = ground.At(x, y);
    return cell.Land == TLand::Road && cell.Horizontal == horizontal && cell.Lane != 'J' &&
           cell.Lane != 'C' && !cell.Zebra;
}

// The line between a lane and its neighbour across the street (dx, dy), `beyond` the cell on
// the far side of this lane: opposite traffic on a two-lane street gets a dashed centre line,
// on a wider street a solid one.
Mark MarkTowards(const TCityGround& ground, int x, int y, int dx, int dy) {
    const TGroundCell& self = ground.At(x, y);
    // With no lane of the same street beyond this side, as at a kerb, there is no line.
    if (!SameStreetLane(ground, x + dx, y + dy, self.Horizontal))
        return Mark::None;
    const char other = ground.At(x + dx, y + dy).Lane;
    if (other == 'M' || other == 'T')
        return Mark::Solid;
    if (other == self.Lane)
        return Mark::Dashed;
    // A further lane behind this one, or beyond the neighbour, makes the street wider. In South
    // Street's "EEWW", row 128 (E) facing row 129 (W) finds row 127 is also a lane, so it gets
    // Solid; facing row 127, which has the same letter, it gets Dashed.
    const bool wide = SameStreetLane(ground, x - dx, y - dy, self.Horizontal) ||
                      SameStreetLane(ground, x + 2 * dx, y + 2 * dy, self.Horizontal);
    return other == Opposite(self.Lane) && !wide ? Mark::Dashed : Mark::Solid;
}

// The table is indexed [west][east]. Callers pass the smaller mark first, so only the upper-right
// half is reached, and the mirrored case is restored by rotation.
TGroundUnit LaneUnit(Mark west, Mark east) {
    static const TGroundUnit table[3][3] = {
        {TGroundUnit::Asphalt, TGroundUnit::LaneEdgeDash, TGroundUnit::LaneEdgeSolid},
        {TGroundUnit::LaneEdgeDash, TGroundUnit::LaneDashDash, TGroundUnit::LaneDashSolid},
        {TGroundUnit::LaneEdgeSolid, TGroundUnit::LaneDashSolid, TGroundUnit::LaneSolidSolid}};
    return table[int(west)][int(east)];
}

// The unit goes in the upper six bits and the turn in the low two; readers recover the unit with
// >> 2, so codes stay distinct only for unit numbers below 64.
uint8_t Code(TGroundUnit unit, int rotation) {
    return static_cast<uint8_t>(int(unit) << 2 | (rotation & 3));
}

// Picture cell (i, j) of a tile turned `rotation` quarter turns lies at this world offset.
void TurnOffset(int size, int rotation, int i, int j, int& dx, int& dy) {
    // Each quarter turn maps (dx, dy) to (size - 1 - dy, dx). With size 2 and one turn, picture
    // cell (0, 0) lands at (1, 0) and (1, 0) lands at (1, 1).
    dx = i;
    dy = j;
    for (int r = 0; r < rotation; ++r) {
        const int turned = size - 1 - dy;
        dy = dx;
        dx = turned;
    }
}

// Reads pattern[0], so the pattern must not be empty. Since Signature codes symmetric units
// unturned, such a pattern looks the same in every turn.
bool IsUniformSymmetric(const std::string& pattern) {
    const auto unit = static_cast<TGroundUnit>(uint8_t(pattern[0]) >> 2);
    return UnitInfo(unit).Symmetric &&
           std::all_of(pattern.begin(), pattern.end(), [&](char c) { return c == pattern[0]; });
}

} // namespace

TGroundTiling::TGroundTiling(const TCityGround& ground, Random& rng) : Units(size_t(N) * N) {
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            Units[size_t(x) * N + y] = UnitFor(ground, x, y);
    // ChooseComposites' trial runs while UniformTextures is still empty, so it uses only
    // composites and unit tiles.
    ChooseComposites(rng);
    std::map<std::string, int> chosen;
    for (size_t k = 0; k < Composites.size(); ++k)
        chosen.emplace(Composites[k].Pattern, UnitCount + static_cast<int>(k));
    for (size_t k = 0; k < Composites.size(); ++k)
        if (IsUniformSymmetric(Composites[k].Pattern))
            UniformTextures[{uint8_t(Composites[k].Pattern[0]) >> 2, Composites[k].Size}] =
                UnitCount + static_cast<int>(k);
    LayTiles(chosen, rng);
}

TGroundTiling::TUnitCell TGroundTiling::UnitFor(const TCityGround& ground, int x, int y) {
    const TGroundCell& cell = ground.At(x, y);
    const int along = cell.Horizontal ? 1 : 0;
    switch (cell.Land) {
    case TLand::Meadow:
        // Flowers are chosen per 16-cell block. Block (0, 0) gives 0, which means flowers; block
        // (1, 0) gives 7 mod 5 = 2, which means plain meadow.
        return {(x / 16 * 7 + y / 16 * 3) % 5 == 0 ? TGroundUnit::MeadowFlowers
                                                   : TGroundUnit::Meadow,
                0};
    case TLand::Lot:
        return {TGroundUnit::Garden, 0};
    case TLand::Park:
        return {(x / 16 + y / 16) % 3 == 0 ? TGroundUnit::LawnFlowers : TGroundUnit::Lawn, 0};
    case TLand::ParkPath:
        return {TGroundUnit::Gravel, 0};
    case TLand::Water:
        return {TGroundUnit::Water, 0};
    case TLand::Rail: {
        // On the west line the track alternates by column with no turn. Elsewhere it alternates by
        // row with one quarter turn.
        const bool westLine = x < 60;
        const int across = westLine ? x : y;
        return {across % 2 == 0 ? TGroundUnit::RailTrack : TGroundUnit::Ballast,
                static_cast<uint8_t>(westLine ? 0 : 1)};
    }
    case TLand::Plaza:
        if (cell.Cobbled)
            return {TGroundUnit::Cobbles, 0};
        if (cell.Plaza == TPlazaKind::Square)
            return {TGroundUnit::Paving, 0};
        if (cell.Plaza == TPlazaKind::Quay)
            return {TGroundUnit::Quay, 0};
        return {TGroundUnit::Concrete, 0};
    case TLand::Pavement: {
        // The kerb faces the first road neighbour in the order east, north, west, south, and that
        // index is the rotation. Roads both east and north give 0.
        static const int side[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // kerb E, N, W, S
        for (int r = 0; r < 4; ++r) {
            const int nx = x + side[r][0], ny = y + side[r][1];
            if (TCityGround::Inside(nx, ny) && ground.At(nx, ny).Land == TLand::Road)
                return {TGroundUnit::PavementKerb, static_cast<uint8_t>(r)};
        }
        return {TGroundUnit::Pavement, 0};
    }
    case TLand::Road:
        break;
    }
    if (cell.Lane == 'J' || cell.Lane == 'C')
        return {TGroundUnit::Asphalt, 0};
    if (cell.Zebra)
        return {TGroundUnit::Zebra, static_cast<uint8_t>(along)};
    if (cell.Lane == 'T')
        return {TGroundUnit::TramTrack, static_cast<uint8_t>(along)};
    if (cell.Lane == 'M')
        return {TGroundUnit::TurnLane, static_cast<uint8_t>(along)};
    // Upright a lane runs north; along a west-east street the picture's west edge lies south.
    const Mark west =
        cell.Horizontal ? MarkTowards(ground, x, y, 0, -1) : MarkTowards(ground, x, y, -1, 0);
    const Mark east =
        cell.Horizontal ? MarkTowards(ground, x, y, 0, 1) : MarkTowards(ground, x, y, 1, 0);
    // The unit depends only on the pair of marks; which side each mark is on is restored by the
    // rotation below.
    const TGroundUnit unit = LaneUnit(std::min(west, east), std::max(west, east));
    if (UnitInfo(unit).Symmetric)
        return {unit, 0};
    // Half a turn is added when the heavier mark lies west. South Street's row 129 sees Solid
    // towards row 128 and Dashed towards row 130, so a non-symmetric unit there gets 1 + 2 = 3,
    // while row 128 gets 1.
    return {unit, static_cast<uint8_t>(along + (west > east ? 2 : 0))};
}

// Byte j * size + i holds the cell at TurnOffset's offset, with its turn taken relative to the
// block. There is no bounds check: x + size and y + size must not exceed N.
std::string TGroundTiling::Signature(int x, int y, int size, int rotation) const {
    std::string pattern(size_t(size) * size, char(0));
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            int dx, dy;
            TurnOffset(size, rotation, i, j, dx, dy);
            const TUnitCell cell = Units[size_t(x + dx) * N + (y + dy)];
            // Symmetric units always code turn 0. A negative difference wraps through Code's & 3,
            // so a cell turned 1 under a block turned 3 gives -2, coded as 2.
            const int turn = UnitInfo(cell.Unit).Symmetric ? 0 : cell.Rotation - rotation;
            pattern[size_t(j) * size + i] = static_cast<char>(Code(cell.Unit, turn));
        }
    return pattern;
}

// Every pattern of each size that recurs, in canonical (least) turn, with how often it occurs.
std::map<std::string, int> TGroundTiling::RecurringPatterns() const {
    std::map<std::string, int> recurring;
    for (int size : CompositeSizes) {
        std::map<std::string, int> counts;
        // Windows overlap, so a 20 by 20 area of one symmetric unit counts (20 - 16 + 1)^2 = 25
        // times at size 16.
        for (int x = 0; x + size <= N; ++x)
            for (int y = 0; y + size <= N; ++y) {
                std::string best = Signature(x, y, size, 0);
                if (size > LargestMixedSize && !IsUniformSymmetric(best))
                    continue;
                // The canonical form is the least of the four turned signatures, so turned copies
                // are counted together.
                for (int r = 1; r < 4; ++r)
                    best = std::min(best, Signature(x, y, size, r));
                ++counts[best];
            }
        for (auto& [pattern, count] : counts)
            if (count >= MinimumRecurrence)
                recurring.emplace(pattern, count);
    }
    return recurring;
}

// Lays the ground once with every recurring pattern allowed, then keeps as textures the
// patterns that saved the most tiles there.
void TGroundTiling::ChooseComposites(Random& rng) {
    std::map<std::string, int> allowed;
    for (const auto& entry : RecurringPatterns())
        allowed.emplace(entry.first, 0);
    // Every recurring pattern is mapped to texture 0 only to count its uses; the final LayTiles
    // replaces this trial TileList.
    const std::map<std::string, int> uses = LayTiles(allowed, rng);
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto& [pattern, count] : uses) {
        const long size = std::lround(std::sqrt(double(pattern.size())));
        // A size-s pattern replaces s * s unit tiles with one tile, saving s * s - 1 each time.
        // Ten 4 by 4 uses score 150, and forty 2 by 2 uses score 120.
        ranked.emplace_back(count * (size * size - 1), pattern);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // Small squares of junction asphalt and garden are everywhere: they always get a texture.
    for (TGroundUnit unit : SmallSquareUnits)
        Composites.push_back({SmallSquare, std::string(size_t(SmallSquare * SmallSquare),
                                                       static_cast<char>(Code(unit, 0)))});
    // Unit textures come first, so composites, including the three small squares, get only what
    // CityTextureLimit leaves.
    const size_t budget = size_t(CityTextureLimit - UnitCount);
    for (size_t k = 0; k < ranked.size() && Composites.size() < budget; ++k) {
        const int size = static_cast<int>(std::lround(std::sqrt(double(ranked[k].second.size()))));
        const bool chosen =
            std::any_of(Composites.begin(), Composites.end(),
                        [&](const TComposite& c) { return c.Pattern == ranked[k].second; });
        if (!chosen)
            Composites.push_back({size, ranked[k].second});
    }
    for (int u = 0; u < UnitCount; ++u)
        TextureList.push_back({u, std::string("ground_") + UnitInfo(TGroundUnit(u)).Name + ".bmp"});
    for (size_t k = 0; k < Composites.size(); ++k)
        TextureList.push_back(
            {UnitCount + static_cast<int>(k), "ground_block" + std::to_string(k) + "_" +
                                                  std::to_string(Composites[k].Size) + ".bmp"});
}

// A square of `square` cells of one symmetric unit: the smallest uniform texture of that unit at
// least as big (so the texels never get coarser than the unit's own), or its biggest one with
// the square cut down to it. Texture -1 when the unit has no uniform texture.
std::pair<int, int> TGroundTiling::UniformTextureFor(TGroundUnit unit, int square) const {
    int fitting = -1, fittingSize = 0, biggest = -1, biggestSize = 0;
    for (const auto& [key, texture] : UniformTextures) {
        const int size = key.second;
        if (key.first != int(unit))
            continue;
        if (size >= square && (fitting < 0 || size < fittingSize)) {
            fitting = texture;
            fittingSize = size;
        }
        if (size > biggestSize) {
            biggest = texture;
            biggestSize = size;
        }
    }
    // Given lawn textures of sizes 4 and 16, a 7 by 7 square gets {7, the 16 texture}; if only the
    // size-4 texture exists, it gets {4, that texture}.
    if (fitting >= 0)
        return {square, fitting};
    return {biggestSize, biggest};
}

// Covers the map: at each uncovered cell the biggest allowed pattern that fits, else a unit
// tile. `allowed` maps canonical patterns to texture numbers; returns how often each was used.
std::map<std::string, int> TGroundTiling::LayTiles(const std::map<std::string, int>& allowed,
                                                   Random& rng) {
    TileList.clear();
    std::map<std::string, int> uses;
    std::vector<uint8_t> covered(size_t(N) * N, 0);
    auto blockFree = [&](int x, int y, int size) {
        if (x + size > N || y + size > N)
            return false;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                if (covered[size_t(x + i) * N + (y + j)])
                    return false;
        return true;
    };
    auto place = [&](int texture, int x, int y, int size, int rotation) {
        TileList.push_back({texture, x, y, size, rotation & 3});
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                covered[size_t(x + i) * N + (y + j)] = 1;
    };
    // The biggest free square of one symmetric kind of ground starting at (x, y).
    auto uniformSquare = [&](int x, int y) {
        const TUnitCell first = Units[size_t(x) * N + y];
        if (!UnitInfo(first.Unit).Symmetric || !UnitInfo(first.Unit).Organic)
            return 1;
        int size = 1;
        auto same = [&](int i, int j) {
            return !covered[size_t(i) * N + j] && Units[size_t(i) * N + j].Unit == first.Unit;
        };
        // Applies only to symmetric, organic units. The square grows while column x + size and row
        // y + size, corner included, are uncovered and of the same unit, up to 16 and the map
        // edge. A free 3 by 3 patch stops at 3.
        for (; size < MaxTileSize && x + size < N && y + size < N; ++size) {
            bool grows = true;
            for (int k = 0; k <= size && grows; ++k)
                grows = same(x + size, y + k) && same(x + k, y + size);
            if (!grows)
                break;
        }
        return size;
    };
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            if (covered[size_t(x) * N + y])
                continue;
            int compositeSize = 0, compositeTexture = 0, compositeTurn = 0;
            std::string compositePattern;
            // Sizes are tried largest first and the first matching turn wins, so the biggest
            // allowed pattern over free cells is chosen.
            for (int size : CompositeSizes) {
                if (compositeSize || !blockFree(x, y, size))
                    continue;
                for (int r = 0; r < 4 && !compositeSize; ++r) {
                    std::string pattern = Signature(x, y, size, r);
                    const auto found = allowed.find(pattern);
                    if (found == allowed.end())
                        continue;
                    compositeSize = size;
                    compositeTexture = found->second;
                    compositeTurn = IsUniformSymmetric(pattern) ? rng.Int(0, 3) : r;
                    compositePattern = std::move(pattern);
                }
            }
            const TUnitCell cell = Units[size_t(x) * N + y];
            const int square = UniformTextures.empty() ? 1 : uniformSquare(x, y);
            // The uniform square wins only when it is strictly bigger, and such placements are not
            // counted in uses.
            if (square > std::max(compositeSize, 1)) {
                const auto [size, texture] = UniformTextureFor(cell.Unit, square);
                if (texture >= 0 && size > compositeSize) {
                    place(texture, x, y, size, rng.Int(0, 3));
                    continue;
                }
            }
            if (compositeSize) {
                place(compositeTexture, x, y, compositeSize, compositeTurn);
                ++uses[compositePattern];
                continue;
            }
            const int turn = UnitInfo(cell.Unit).Symmetric ? rng.Int(0, 3) : cell.Rotation;
            place(int(cell.Unit), x, y, 1, turn);
        }
    return uses;
}

// Relies on TextureList's order: unit u is at index u and composite k at UnitCount + k.
void TGroundTiling::WriteTextures(const std::filesystem::path& folder, Random& rng) const {
    auto save = [&](Canvas& canvas, const std::string& name) {
        canvas.AddGrain(rng, 0.03);
        WriteBmp(folder / name, canvas.Width(), canvas.Height(), canvas.Rgba(), BmpLayout::Rgb24);
    };
    for (int u = 0; u < UnitCount; ++u) {
        Canvas canvas(UnitPixels, UnitPixels);
        PaintUnit(canvas, TGroundUnit(u), 0, 0, UnitPixels, rng);
        save(canvas, TextureList[u].FileName);
    }
    for (size_t k = 0; k < Composites.size(); ++k) {
        const TComposite& composite = Composites[k];
        const int size = composite.Size, pixels = size * UnitPixels;
        Canvas canvas(pixels, pixels);
        if (IsUniformSymmetric(composite.Pattern)) {
            PaintUnit(canvas, TGroundUnit(uint8_t(composite.Pattern[0]) >> 2), 0, 0, pixels, rng);
        } else {
            cairo_t* cr = canvas.Context();
            for (int j = 0; j < size; ++j)
                for (int i = 0; i < size; ++i) {
                    const auto code = static_cast<uint8_t>(composite.Pattern[size_t(j) * size + i]);
                    cairo_save(cr);
                    // Pattern rows count north while image rows count down, hence size - 1 - j.
                    // Translating to the cell centre first makes the rotation turn about that
                    // centre.
                    cairo_translate(cr, (i + 0.5) * UnitPixels, (size - 1 - j + 0.5) * UnitPixels);
                    cairo_rotate(cr, -(code & 3) * M_PI / 2); // counter-clockwise on screen
                    PaintUnit(canvas, TGroundUnit(code >> 2), -UnitPixels / 2.0, -UnitPixels / 2.0,
                              UnitPixels, rng);
                    cairo_restore(cr);
                }
        }
        save(canvas, TextureList[UnitCount + k].FileName);
    }
}

} // namespace datagen::city
