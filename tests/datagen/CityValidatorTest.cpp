// Checks the generated city against everything the game expects of it, taking every position
// from the game's own tables: the lane loops the traffic traces, the mission starts and
// targets, the station areas, the mafia's parking area and the two route curves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "common/ContactSheet.h"
#include "engine/BmpLoader.h"
#include "engine/Model3dsLoader.h"
#include "game/MissionSetup.h"
#include "game/MissionTargets.h"
#include "world/BezierCurve.h"
#include "world/CityFile.h"
#include "world/CityPlacement.h"
#include "world/RouteTracing.h"
#include "world/StationAreas.h"

using namespace kestrany;

namespace {

// Every input the tests read lies under this directory, which the build supplies as
// KESTRANY_TEST_DATA.
const std::filesystem::path Data = KESTRANY_TEST_DATA;
// Every per-cell vector below has N * N entries and stores cell (X, Y) at index X * N + Y.
constexpr int N = TCellMap::Size;

// A cell covers [X, X + 1) by [Y, Y + 1) in world units. CellAt finds it by flooring a point, and
// Word samples it at its centre.
struct TCell {
    int X, Y; // world cell
};

// Width and Depth are the rounded footprint after any rotation swap, and the rectangle uses the
// unrounded extents. Lamp lets SolidIn skip street lamps.
struct TBox {
    float X0, Y0, X1, Y1; // ground rectangle
    float Height;
    int Width, Depth; // footprint in cells
    bool Lamp;
};

// A file that cannot be opened gives an empty vector rather than an error, because the stream
// buffer reports end of input at once.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and
// 1.5 gives 2. A model 2.5 cells wide therefore covers two cells.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

class CityValidator : public ::testing::Test {
protected:
    // Runs once for all CityValidator tests, and every test reads the shared state built here. A
    // building's footprint looks up its model with ModelSizes.at, so each model record must come
    // before the buildings that use it. Otherwise the lookup throws.
    static void SetUpTestSuite() {
        City = new TCityFile(TCityFile::Load((Data / "city/city.tmf").string()));
        // One flag per cell, set below for each footprint cell of a solid building.
        SolidBuilt.assign(size_t(N) * N, 0);
        for (const TCityRecord& record : City->Records()) {
            // Models are keyed by their own Id, and buildings refer to them through Place.Id.
            if (record.Kind == CityRecordKind::Model)
                ModelSizes[record.Id] = ModelExtent(record.Name);
            // Only solid buildings block cells. Footprint cells outside the map are dropped, but
            // the building's whole collision box is still kept.
            if (record.Kind == CityRecordKind::Building && record.IsSolid()) {
                for (const TCell& cell : Footprint(record))
                    if (InMap(cell))
                        SolidBuilt[size_t(cell.X) * N + cell.Y] = 1;
                SolidBoxes.push_back(CollisionBox(record));
            }
        }
    }
    // Only City is released; the static containers keep their contents until the program ends.
    static void TearDownTestSuite() {
        delete City;
        City = nullptr;
    }

    // The model's extents as the game's loader computes them.
    static TVector ModelExtent(const std::string& name) {
        // The mesh is found by the model record's name.
        const std::vector<uint8_t> bytes = ReadAll(Data / "meshes" / name);
        T3dsParseResult parsed = Parse3ds(bytes, name);
        // The returned vector is used as x width, y depth and z height in cells. The scale of 1.0
        // keeps those sizes unscaled.
        return CentreAndScale(parsed.Model, 1.0f);
    }

    // The cells a building covers on the mesh grid.
    static std::vector<TCell> Footprint(const TCityRecord& record) {
        // Throws if the building names a model that was never defined.
        const TVector size = ModelSizes.at(record.Place.Id);
        int width = RoundHalfEven(size.x), depth = RoundHalfEven(size.y);
        // An odd rotation value turns the model sideways. A model 3 by 1 then covers 1 column and
        // 3 rows.
        if (BuildingRotation(record) % 2)
            std::swap(width, depth);
        std::vector<TCell> cells;
        // The footprint grows in +x and +y from the placement's column and row.
        const int column = PlacementColumn(record.Place), row = PlacementRow(record.Place);
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < depth; ++j)
                cells.push_back({column + i, row + j});
        return cells;
    }

    // The ground rectangle of the collision box the game gives a solid building: the model's
    // extents round the centre of its footprint, which may reach past the footprint.
    static TBox CollisionBox(const TCityRecord& record) {
        // For example, an extent of 2.4 rounds to a width of 2, so the centre is column + 1 and
        // the box spans column - 0.2 to column + 2.2. It reaches 0.2 past the footprint on each
        // side. An extent of 2.6 rounds to 3, giving centre column + 1.5 and a box from column +
        // 0.2 to column + 2.8.
        const TVector size = ModelSizes.at(record.Place.Id);
        int width = RoundHalfEven(size.x), depth = RoundHalfEven(size.y);
        float extentX = size.x, extentY = size.y;
        // The unrounded extents are swapped together with the cell counts, so the box turns with
        // the footprint.
        if (BuildingRotation(record) % 2) {
            std::swap(width, depth);
            std::swap(extentX, extentY);
        }
        const float cx = PlacementColumn(record.Place) + width * 0.5f,
                    cy = PlacementRow(record.Place) + depth * 0.5f;
        return {cx - extentX / 2,
                cy - extentY / 2,
                cx + extentX / 2,
                cy + extentY / 2,
                size.z,
                width,
                depth,
                record.Place.Id == StreetLampModel};
    }

    // The first solid box reaching into the rectangle, or null; lamps count unless left out.
    static const TBox* SolidIn(float x0, float y0, float x1, float y1, bool lamps = false) {
        // The overlap test is strict, so a box that only touches the rectangle's edge does not
        // count. The returned pointer points into SolidBoxes.
        for (const TBox& box : SolidBoxes)
            if ((lamps || !box.Lamp) && box.X0 < x1 && box.X1 > x0 && box.Y0 < y1 && box.Y1 > y0)
                return &box;
        return nullptr;
    }

    // The last row, Y = N - 1, counts as outside the map. The grid loops that use InMap stop at N
    // - 1 to match.
    static bool InMap(TCell c) { return c.X >= 0 && c.X < N && c.Y >= 0 && c.Y < N - 1; }
    // Samples the cell map at the cell's centre, so the word belongs to this cell and not to a
    // neighbour across a border.
    static uint32_t Word(TCell c) { return City->CellMap().AtWorld(c.X + 0.5f, c.Y + 0.5f); }
    // Cells off the map are never drivable, so the flood fills below cannot step outside the grid.
    static bool Drivable(TCell c) { return InMap(c) && (Word(c) & CellBits::Road) != 0; }
    // Uses the footprint flags, not the collision boxes, which may reach further.
    static bool Built(TCell c) { return InMap(c) && SolidBuilt[size_t(c.X) * N + c.Y] != 0; }
    // Flooring sends -0.3 to -1 rather than 0, so points just off the map fall outside InMap.
    static TCell CellAt(float x, float y) { return {int(std::floor(x)), int(std::floor(y))}; }

    // Every cell of an inclusive area rectangle's interior.
    static std::vector<TCell> AreaCells(const TAreaRect& area) {
        std::vector<TCell> cells;
        for (int x = int(area.X0); x < int(std::ceil(area.X1)); ++x)
            for (int y = int(area.Y0); y < int(std::ceil(area.Y1)); ++y)
                cells.push_back({x, y});
        return cells;
    }

    // These are filled once in SetUpTestSuite and only read by the tests.
    static TCityFile* City;
    static std::map<int, TVector> ModelSizes;
    static std::vector<uint8_t> SolidBuilt;
    static std::vector<TBox> SolidBoxes;
};

TCityFile* CityValidator::City = nullptr;
std::map<int, TVector> CityValidator::ModelSizes;
std::vector<uint8_t> CityValidator::SolidBuilt;
std::vector<TBox> CityValidator::SolidBoxes;

// Checks that each texture and model Id is in range and used once, and that each texture file
// exists. It also checks that each tile or building follows the definition it refers to. The
// ASSERTs stop at the first out-of-order record.
TEST_F(CityValidator, DefinitionsAreNumberedWithinTheLoaderLimitsAndTheirFilesExist) {
    std::map<int, std::string> textures, models;
    for (const TCityRecord& r : City->Records()) {
        if (r.Kind == CityRecordKind::Texture) {
            EXPECT_TRUE(r.Id >= 0 && r.Id < CityTextureLimit) << r.Name;
            EXPECT_TRUE(textures.emplace(r.Id, r.Name).second) << "texture " << r.Id << " twice";
            EXPECT_TRUE(std::filesystem::is_regular_file(Data / "textures" / r.Name)) << r.Name;
        } else if (r.Kind == CityRecordKind::Model) {
            EXPECT_TRUE(r.Id >= 0 && r.Id < CityModelLimit) << r.Name;
            EXPECT_TRUE(models.emplace(r.Id, r.Name).second) << "model " << r.Id << " twice";
        } else if (r.Kind == CityRecordKind::Tile) {
            ASSERT_TRUE(textures.count(r.Place.Id)) << "tile before its texture " << r.Place.Id;
        } else if (r.Kind == CityRecordKind::Building) {
            ASSERT_TRUE(models.count(r.Place.Id)) << "building before its model " << r.Place.Id;
        }
    }
    EXPECT_TRUE(models.count(StreetLampModel));
    EXPECT_TRUE(City->HasCellMap());
    // The record total is printed beside the loader's progress constant for reading only. The two
    // are not compared.
    std::cout << "city.tmf: " << City->Count(CityRecordKind::Texture) << " textures, "
              << City->Count(CityRecordKind::Model) << " models, "
              << City->Count(CityRecordKind::Tile) << " tiles, "
              << City->Count(CityRecordKind::Building) << " buildings, "
              << City->Count(CityRecordKind::Block) << " blocks, " << City->Records().size()
              << " records (the loader's progress bar counts " << CityProgressTotal << ")\n";
}

// Besides counting lamps, checks that each cell a lamp covers is walkable pavement.
TEST_F(CityValidator, TheTownHasItsFifteenHundredAndSixtyTwoStreetLamps) {
    size_t lamps = 0;
    for (const TCityRecord& r : City->Records())
        if (r.Kind == CityRecordKind::Building && r.Place.Id == StreetLampModel) {
            ++lamps;
            for (const TCell& cell : Footprint(r))
                EXPECT_TRUE((Word(cell) & CellBits::Walk) != 0)
                    << "lamp off the pavement at " << cell.X << ", " << cell.Y;
        }
    EXPECT_EQ(lamps, 1562u);
}

// Each tile is a square whose side is its rounded SizeA. A gap leaves a count of 0 and an overlap
// a count of 2, and the first bad cell stops the test. This loop includes the row N - 1 that InMap
// leaves out.
TEST_F(CityValidator, GroundTilesCoverEveryCellExactlyOnce) {
    std::vector<uint8_t> cover(size_t(N) * N, 0);
    for (const TCityRecord& r : City->Records()) {
        if (r.Kind != CityRecordKind::Tile)
            continue;
        const int column = PlacementColumn(r.Place), row = PlacementRow(r.Place);
        const int size = RoundHalfEven(r.Place.SizeA);
        ASSERT_TRUE(column >= 0 && row >= 0 && column + size <= N && row + size <= N)
            << "tile outside the grid at " << column << ", " << row;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                ++cover[size_t(column + i) * N + row + j];
    }
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            ASSERT_EQ(cover[size_t(x) * N + y], 1) << "cell " << x << ", " << y;
}

// Several starts may lie on the same loop. A start whose cell is already claimed must walk only
// that loop's cells and marks nothing. Any other start claims every cell it walks. A walk that
// visits the same cell twice also fails, because its second visit finds the cell owned by its own
// loop.
TEST_F(CityValidator, EveryLaneLoopClosesOnItsStartAndLoopsShareNoCell) {
    const TCellMap& map = City->CellMap();
    std::vector<int> owner(size_t(N) * N, -1);
    std::vector<std::vector<TMapCell>> loops;
    std::string lengths;
    size_t marked = 0;
    for (size_t n = 0; n < LaneLoopStartCells.size(); ++n) {
        const TMapCell start = LaneLoopStartCells[n];
        // Each start must be traceable by the game's route tracer before its lane marks are
        // walked.
        ASSERT_NO_THROW(TraceRoute(float(start.A), float(start.B), map)) << "start cell " << n;
        const TMarkWalk walk = WalkMarks(start.A, start.B, map);
        ASSERT_EQ(walk.End, TRouteEnd::Closed) << "loop " << n << " does not return to its start";
        ASSERT_GE(walk.Cells.size(), 16u) << "loop " << n;
        lengths += " " + std::to_string(walk.Cells.size());
        // Read before the walk, so ownership depends only on loops traced earlier.
        const int existing = owner[size_t(start.A) * N + start.B];
        for (const TMapCell& cell : walk.Cells) {
            int& cellOwner = owner[size_t(cell.A) * N + cell.B];
            if (existing >= 0) {
                EXPECT_EQ(cellOwner, existing)
                    << "loop " << n << " leaves the loop it shares a cell with";
                continue;
            }
            EXPECT_EQ(cellOwner, -1) << "loops " << cellOwner << " and " << n << " share cell ["
                                     << cell.A << "][" << cell.B << "]";
            cellOwner = int(n);
            ++marked;
        }
    }
    std::cout << "lane loops (cells):" << lengths << "; " << marked
              << " marked cells in distinct loops\n";
}

TEST_F(CityValidator, MissionStartsLeaveRoomForTheCarAhead) {
    // The car is treated as 1.2 long and 0.5 wide, and 3 cells of road past its nose must also be
    // clear.
    constexpr float HalfLength = 0.6f, HalfWidth = 0.25f, ClearAhead = 3.0f;
    for (const TMissionSetup& mission : MissionSetupTable) {
        const float heading = mission.StartHeading * float(M_PI) / 180.0f;
        const float noseX = -std::cos(heading), noseY = -std::sin(heading); // the nose is local -x
        // Samples every 0.25 from the tail at -0.6 to 3.6 along the heading, on the centre line
        // and both sides. The side offset runs along the perpendicular (-noseY, noseX). At heading
        // 0 the nose points to (-1, 0), so along = 1 lands at StartX - 1.
        for (float along = -HalfLength; along <= HalfLength + ClearAhead; along += 0.25f)
            for (float side : {-HalfWidth, 0.0f, HalfWidth}) {
                const float x = mission.StartX + noseX * along - noseY * side;
                const float y = mission.StartY + noseY * along + noseX * side;
                const TCell cell = CellAt(x, y);
                EXPECT_TRUE(Drivable(cell) && !Built(cell))
                    << "mission " << mission.Mission << ": no room at " << x << ", " << y;
            }
    }
}

// Each target square must hold no footprint and no water. The four cells round the target point
// must be drivable, and every station area cell must be drivable and unbuilt. A flood fill from
// the first place then requires every collected place to share its drivable network.
TEST_F(CityValidator, TargetsStationsAndTheParkingAreaLieOnOneDrivableNetwork) {
    std::vector<std::pair<std::string, TCell>> places;
    for (const TMissionTarget& target : MissionTargetTable) {
        const std::string name = "mission " + std::to_string(target.Mission) + " target at " +
                                 std::to_string(target.X) + ", " + std::to_string(target.Y);
        // The square spans 2 * TargetHalfSize cells each way, with the far edge excluded.
        for (int x = target.X - TargetHalfSize; x < target.X + TargetHalfSize; ++x)
            for (int y = target.Y - TargetHalfSize; y < target.Y + TargetHalfSize; ++y) {
                EXPECT_FALSE(Built({x, y})) << name << ": a building stands in the square";
                EXPECT_FALSE(Word({x, y}) & CellBits::Water) << name << ": water in the square";
            }
        // A target at (100, 50) checks cells (99, 49), (100, 49), (99, 50) and (100, 50).
        for (int x = target.X - 1; x <= target.X; ++x)
            for (int y = target.Y - 1; y <= target.Y; ++y)
                EXPECT_TRUE(Drivable({x, y})) << name << ": centre cell " << x << ", " << y;
        places.emplace_back(name, TCell{target.X, target.Y});
    }
    for (const TMissionSetup& mission : MissionSetupTable)
        places.emplace_back("mission " + std::to_string(mission.Mission) + " start",
                            CellAt(mission.StartX, mission.StartY));
    auto checkArea = [&](const std::string& name, const TAreaRect& area) {
        for (const TCell& cell : AreaCells(area))
            EXPECT_TRUE(Drivable(cell) && !Built(cell))
                << name << " at " << cell.X << ", " << cell.Y;
        // An area is represented in the flood fill by its corner cell.
        places.emplace_back(name, TCell{int(area.X0), int(area.Y0)});
    };
    for (const TAreaRect& area : PetrolStationAreas)
        checkArea("petrol station", area);
    for (const TAreaRect& area : ServiceStationAreas)
        checkArea("service", area);
    checkArea("mafia parking", MafiaParkingArea);
    // Each listed station place must also pass the game's own area test.
    for (const TGroundPlace& place : PetrolStationPlaces)
        EXPECT_TRUE(InPetrolStation(place.X, place.Y));
    for (const TGroundPlace& place : ServiceStationPlaces)
        EXPECT_TRUE(InServiceStation(place.X, place.Y));

    std::vector<uint8_t> reached(size_t(N) * N, 0);
    std::queue<TCell> open;
    open.push(places.front().second);
    // The first place is marked reached without a drivability test. Whether it is drivable comes
    // from the per-place checks above.
    reached[size_t(places.front().second.X) * N + places.front().second.Y] = 1;
    size_t count = 0;
    while (!open.empty()) {
        const TCell c = open.front();
        open.pop();
        // Counts the cells of the connected drivable network that holds the first place.
        ++count;
        for (const TCell next :
             {TCell{c.X + 1, c.Y}, TCell{c.X - 1, c.Y}, TCell{c.X, c.Y + 1}, TCell{c.X, c.Y - 1}}) {
            if (!Drivable(next) || reached[size_t(next.X) * N + next.Y])
                continue;
            reached[size_t(next.X) * N + next.Y] = 1;
            open.push(next);
        }
    }
    for (const auto& [name, cell] : places)
        EXPECT_TRUE(reached[size_t(cell.X) * N + cell.Y]) << name << " is cut off from the streets";
    std::cout << places.size() << " places checked; the drivable network holds " << count
              << " cells\n";
}

TEST_F(CityValidator, TheMafiaAndDirectorCurvesRunAlongStreets) {
    struct TCase {
        const char* File;
        TCell From, To;
        float Slack;
    };
    // The boss curve runs from the mission 18 factory to the parking area. The director curve runs
    // from the mission 26 start to the mission 26 park.
    const TMissionTarget& factory = MissionTarget(18, 0);
    const TMissionSetup race = *MissionSetupOf(26);
    const TMissionTarget& park = MissionTarget(26, 0);
    // The sum is truncated before the integer halving, so Y0 = 10 and Y1 = 15 give row 25 / 2 =
    // 12.
    const TCell parking{int(MafiaParkingArea.X0),
                        int(MafiaParkingArea.Y0 + MafiaParkingArea.Y1) / 2};
    // Slack is the allowed distance of the curve's first knot from its starting cell centre. The
    // end tolerance is a fixed 2.0 below.
    const std::vector<TCase> cases{
        {"city/boss.cur", {factory.X, factory.Y}, parking, 8},
        {"city/director.cur", CellAt(race.StartX, race.StartY), {park.X, park.Y}, 2},
    };
    for (const TCase& c : cases) {
        const auto curve = LoadCurve((Data / c.File).string());
        ASSERT_GE(curve->Points().size(), 2u) << c.File;
        const TCurvePoint& first = curve->Points().front();
        const TCurvePoint& last = curve->Points().back();
        EXPECT_LE(std::hypot(first.X - (c.From.X + 0.5f), first.Y - (c.From.Y + 0.5f)), c.Slack)
            << c.File;
        EXPECT_LE(std::hypot(last.X - (c.To.X + 0.5f), last.Y - (c.To.Y + 0.5f)), 2.0f) << c.File;
        size_t samples = 0;
        // Samples every quarter unit of the curve parameter, and each sampled point must fall in a
        // drivable cell. A point the curve cannot evaluate ends the test.
        for (float t = curve->TMin(); t <= curve->TMax(); t += 0.25f, ++samples) {
            float x = 0, y = 0;
            ASSERT_TRUE(curve->GetPoint(t, x, y));
            EXPECT_TRUE(Drivable(CellAt(x, y)))
                << c.File << " leaves the street at t " << t << " (" << x << ", " << y << ")";
        }
        std::cout << c.File << ": " << curve->Points().size() << " knots, " << curve->TMax()
                  << " cells long\n";
    }
}

// Carriageways and lane marks stay free of anything solid; on squares, yards and quays (drivable
// and walkable) only furniture stands: nothing larger than the fountain or taller than a tub
// tree, so a house can never end up on a square.
TEST_F(CityValidator, NoSolidBuildingStandsOnALaneAndSquaresHoldOnlyFurniture) {
    constexpr float FurnitureHeight = 1.3f;
    constexpr int FurnitureCells = 3;
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N - 1; ++y) {
            if (!Built({x, y}))
                continue;
            const uint32_t word = Word({x, y});
            // First, each footprint cell must carry no lane mark. It also must not be road without
            // walk, so only cells that are both road and walkable may be built on.
            ASSERT_FALSE(word & CellBits::MarkMask)
                << "building on a lane mark at " << x << ", " << y;
            ASSERT_FALSE((word & CellBits::Road) && !(word & CellBits::Walk))
                << "building on a carriageway at " << x << ", " << y;
        }
    size_t furniture = 0;
    for (const TBox& box : SolidBoxes) {
        // The box centre equals the footprint centre, so this is the cell the building stands
        // over.
        const TCell centre = CellAt((box.X0 + box.X1) / 2, (box.Y0 + box.Y1) / 2);
        if (!Drivable(centre))
            continue;
        // Anything centred on a drivable cell, lamps included, counts as furniture and must stay
        // within the size limits.
        ++furniture;
        EXPECT_TRUE(box.Height <= FurnitureHeight && box.Width <= FurnitureCells &&
                    box.Depth <= FurnitureCells)
            << "a " << box.Width << " x " << box.Depth << " building " << box.Height
            << " high on the square at " << centre.X << ", " << centre.Y;
    }
    std::cout << furniture << " pieces of solid furniture on squares, yards and quays\n";
}

// What the car must reach or start from is free of collision boxes, which may reach past their
// footprint cells: every target square, each start (the car with a margin round it and the
// road 5 cells ahead of its nose), the petrol and service areas and the mafia's parking area.
// Street lamps are left out: their box still spans the arm over the road, which a slim post
// of its own size replaces.
TEST_F(CityValidator, NothingSolidStandsInTargetsStartsOrStationAreas) {
    constexpr float Margin = 0.25f, Ahead = 5.0f, HalfLength = 0.6f, HalfWidth = 0.25f;
    for (const TMissionTarget& target : MissionTargetTable) {
        // Because the overlap test is strict, a box whose edge lies exactly on the square's border
        // passes.
        const TBox* box =
            SolidIn(float(target.X - TargetHalfSize), float(target.Y - TargetHalfSize),
                    float(target.X + TargetHalfSize), float(target.Y + TargetHalfSize));
        EXPECT_EQ(box, nullptr) << "mission " << target.Mission << ": something solid at "
                                << (box ? box->X0 : 0) << ", " << (box ? box->Y0 : 0)
                                << " in the target square round " << target.X << ", " << target.Y;
    }
    for (const TMissionSetup& mission : MissionSetupTable) {
        const float heading = mission.StartHeading * float(M_PI) / 180.0f;
        const float noseX = -std::cos(heading), noseY = -std::sin(heading);
        // The grid runs from 0.85 behind the centre to 5.6 ahead of it, and 0.5 to each side, in
        // quarter steps. Each point is probed as a 0.02-wide square, so it is caught by any box
        // that covers it.
        for (float along = -HalfLength - Margin; along <= HalfLength + Ahead; along += 0.25f)
            for (float side = -HalfWidth - Margin; side <= HalfWidth + Margin; side += 0.25f) {
                const float x = mission.StartX + noseX * along - noseY * side;
                const float y = mission.StartY + noseY * along + noseX * side;
                EXPECT_EQ(SolidIn(x - 0.01f, y - 0.01f, x + 0.01f, y + 0.01f), nullptr)
                    << "mission " << mission.Mission << ": something solid at " << x << ", " << y
                    << " round the start or ahead of it";
            }
    }
    auto checkArea = [&](const char* name, const TAreaRect& area) {
        // The area bounds are inclusive cell indices, so 1 is added to reach the far side of the
        // last cell. X0 = 339 and X1 = 344 test 339 to 345, covering cells 339 to 344.
        EXPECT_EQ(SolidIn(area.X0, area.Y0, area.X1 + 1, area.Y1 + 1), nullptr)
            << name << " at " << area.X0 << ", " << area.Y0 << " holds something solid";
    };
    for (const TAreaRect& area : PetrolStationAreas)
        checkArea("petrol station", area);
    for (const TAreaRect& area : ServiceStationAreas)
        checkArea("service", area);
    checkArea("mafia parking", MafiaParkingArea);
}

// The furniture on squares and yards never walls a place off: every target's centre, every
// start and every station area can be reached from every other over drivable cells that no
// collision box touches.
TEST_F(CityValidator, FurnitureLeavesEveryPlaceReachable) {
    // A cell is open when it is drivable and no box, lamps included, reaches more than 0.05 into
    // it. A box grazing the cell's edge therefore does not close it.
    std::vector<uint8_t> open(size_t(N) * N, 0);
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N - 1; ++y)
            open[size_t(x) * N + y] =
                Drivable({x, y}) && !SolidIn(x + 0.05f, y + 0.05f, x + 0.95f, y + 0.95f, true);
    std::vector<std::pair<std::string, TCell>> places;
    for (const TMissionTarget& target : MissionTargetTable)
        places.emplace_back("mission " + std::to_string(target.Mission) + " target at " +
                                std::to_string(target.X) + ", " + std::to_string(target.Y),
                            TCell{target.X - 1, target.Y - 1});
    for (const TMissionSetup& mission : MissionSetupTable)
        places.emplace_back("mission " + std::to_string(mission.Mission) + " start",
                            CellAt(mission.StartX, mission.StartY));
    for (const TAreaRect& area : PetrolStationAreas)
        places.emplace_back("petrol station", TCell{int(area.X0), int(area.Y0)});
    for (const TAreaRect& area : ServiceStationAreas)
        places.emplace_back("service", TCell{int(area.X0), int(area.Y0)});
    places.emplace_back("mafia parking", TCell{int(MafiaParkingArea.X0), int(MafiaParkingArea.Y0)});

    std::vector<uint8_t> reached(size_t(N) * N, 0);
    std::queue<TCell> queue;
    const TCell first = places.front().second;
    // The fill starts here, so the first place must itself be open.
    ASSERT_TRUE(open[size_t(first.X) * N + first.Y]) << places.front().first;
    queue.push(first);
    reached[size_t(first.X) * N + first.Y] = 1;
    while (!queue.empty()) {
        const TCell c = queue.front();
        queue.pop();
        for (const TCell next :
             {TCell{c.X + 1, c.Y}, TCell{c.X - 1, c.Y}, TCell{c.X, c.Y + 1}, TCell{c.X, c.Y - 1}}) {
            if (!InMap(next) || !open[size_t(next.X) * N + next.Y] ||
                reached[size_t(next.X) * N + next.Y])
                continue;
            reached[size_t(next.X) * N + next.Y] = 1;
            queue.push(next);
        }
    }
    for (const auto& [name, cell] : places)
        EXPECT_TRUE(reached[size_t(cell.X) * N + cell.Y]) << name << " is walled off by furniture";
}

// Samples every third cell and compares its surface with the map picture. Cell (x, y) maps to
// pixel column x + 90 and stored row y - 22, which is why y starts at 22. Channels are read in the
// loader's order as red, green and blue.
TEST_F(CityValidator, TheMapPictureShowsTheSameTown) {
    const auto bytes = ReadAll(Data / "bitmaps/city_map.bmp");
    const TBmpParseResult parsed = ParseBmp(bytes);
    ASSERT_EQ(parsed.Status, TBmpParseStatus::Ok);
    const TBmpImage& map = parsed.Image;
    ASSERT_EQ(map.Width, 1024);
    ASSERT_EQ(map.Height, 512);
    int water = 0, road = 0;
    for (int x = 0; x < N; x += 3)
        for (int y = 22; y < N - 1; y += 3) {
            const size_t at = (size_t(y - 22) * map.Width + (x + 90)) * map.BytesPerPixel();
            const int r = map.Pixels[at], g = map.Pixels[at + 1], b = map.Pixels[at + 2];
            const uint32_t surface = Word({x, y}) & CellBits::SurfaceMask;
            // Dark grey means a channel spread under 24 and an average under 130. For example,
            // (90, 92, 95) has spread 5 and sum 277, which is under 390, so it passes. (120, 130,
            // 200) has spread 80, so it does not.
            const bool greyDark =
                std::max({r, g, b}) - std::min({r, g, b}) < 24 && r + g + b < 3 * 130;
            if (surface == CellBits::Water) {
                ++water;
                EXPECT_TRUE(b > r + 40 && b > g)
                    << "water not blue on the map at " << x << ", " << y;
            } else if (surface == CellBits::Road && !Built({x, y})) {
                ++road;
                EXPECT_TRUE(greyDark) << "carriageway not grey on the map at " << x << ", " << y;
            } else if (!(surface & CellBits::Road)) {
                EXPECT_FALSE(greyDark) << "the map shows a street at " << x << ", " << y;
            }
        }
    // The minimum counts fail the test if few samples land on water or road.
    EXPECT_GT(water, 100);
    EXPECT_GT(road, 1000);

    // A PNG of the map, north up, for a person to look at.
    std::vector<uint8_t> rgba;
    // The last stored row is written first, which gives the north-up picture.
    for (int row = map.Height - 1; row >= 0; --row)
        for (int x = 0; x < map.Width; ++x) {
            const size_t at = (size_t(row) * map.Width + x) * map.BytesPerPixel();
            rgba.insert(rgba.end(), {map.Pixels[at], map.Pixels[at + 1], map.Pixels[at + 2], 255});
        }
    const std::filesystem::path png = std::filesystem::path(KESTRANY_TEST_OUTPUT) / "city_map.png";
    // The output directory from KESTRANY_TEST_OUTPUT is created if it does not exist.
    std::filesystem::create_directories(png.parent_path());
    datagen::WritePng(png, map.Width, map.Height, rgba);
    std::cout << "city map picture: " << png.string() << "\n";
}

TEST(StationAreas, BordersAreInclusiveAndEveryPlaceLiesInItsArea) {
    struct TCase {
        float X, Y;
        bool Petrol, Service;
    };
    // Points exactly on a border count as inside. A point 0.01 past the service border at 475 does
    // not, and the origin lies in neither area.
    const std::vector<TCase> cases{
        {341, 141, true, false},      {344.5f, 141, false, false}, {339, 140, true, false},
        {344, 143, true, false},      {257, 401, false, true},     {475, 462, false, true},
        {475.01f, 462, false, false}, {0, 0, false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(InPetrolStation(c.X, c.Y), c.Petrol) << c.X << ", " << c.Y;
        EXPECT_EQ(InServiceStation(c.X, c.Y), c.Service) << c.X << ", " << c.Y;
    }
}

} // namespace
