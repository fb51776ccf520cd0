/*
 * Tests the ground texture grid and the building mesh grid. A placed object's cells all point back
 * to its origin cell, a visibility scan reports each origin once, and Rebuild renews the physics
 * boxes for solid objects near the camera. City records are turned into grid entries through
 * PlaceTile, PlaceBuilding and PlaceBlock. The street lamp and station area helpers are checked on
 * their own.
 */
#include "VehicleTestRig.h"
#include "world/CityFile.h"
#include "world/CityFileBytes.h"
#include "world/CityPlacement.h"
#include "world/MeshGrid.h"
#include "world/StationAreas.h"
#include "world/TextureGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace kestrany {
namespace {

// Grids under a camera that sees every cell of its square around (TargetX, TargetY).
class GridTest : public ::testing::Test {
protected:
    // Camera and physics come before the grids because both grids take them by reference in their
    // initializers, and members are built in declaration order.
    TCamera camera;
    TPhysicsWorld physics;
    TTextureGrid ground{camera};
    TMeshGrid buildings{camera, physics};

    void SetUp() override {
        for (TPlane& plane : camera.Planes) {
            plane = TPlane{0, 0, 0, 1};
        }
        LookAt(20, 20);
    }
    void LookAt(float x, float y) { camera.SetTarget(x, y); }

    static int Count(const std::vector<int>& list, int value) {
        return int(std::count(list.begin(), list.end(), value));
    }
    // dGeomBoxGetLengths gives the full side lengths of the box, not half-extents.
    static std::array<double, 3> BoxSides(const TGeomOwner& box) {
        dVector3 sides;
        dGeomBoxGetLengths(box.get(), sides);
        return {sides[0], sides[1], sides[2]};
    }
};

TEST_F(GridTest, ATileIsFoundOnceWhicheverCellTheScanMeetsFirst) {
    // A size-4 tile at column 2, row 3 covers columns 2–5 and rows 3–6. Cell(5, 6) points to the
    // origin and Cell(6, 7) lies outside the tile. The centre is (2 + 2, 3 + 2) = (4, 5), and the
    // radius is sqrt(32), which is 4·√2.
    ground.AddTile(5, 2, 3, 0, 4);
    const int origin = TTextureGrid::CellIndex(2, 3);
    for (float x : {20.0f, 24.0f}) { // the square starts left of the tile, then inside it
        for (float y : {20.0f, 25.0f}) {
            LookAt(x, y);
            // The tile's sixteen cells share one origin, yet each view has to list it exactly
            // once.
            EXPECT_EQ(Count(ground.FindVisible(), origin), 1) << x << " " << y;
        }
    }
    const TGroundCell& tile = ground.Origin(origin);
    EXPECT_EQ(ground.Cell(5, 6).Owner, origin);
    EXPECT_EQ(ground.Cell(6, 7).Owner, -1);
    EXPECT_FLOAT_EQ(tile.Centre.x, 4);
    EXPECT_FLOAT_EQ(tile.Centre.y, 5);
    EXPECT_NEAR(tile.Radius, std::sqrt(32.0f), 1e-5);
}

TEST_F(GridTest, TileCornersFollowTheRotationAndBadRotationsAreRangeErrors) {
    // Each step of rotation shifts the four texture corners by one place.
    const std::array<std::array<TTexCorner, 4>, 4> expected{{
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
        {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}},
    }};
    for (int rotation = 0; rotation < 4; ++rotation) {
        ground.AddTile(1, 10 + rotation, 10, rotation, 1);
        const auto& corners = ground.Cell(10 + rotation, 10).Corners;
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(corners[c].U, expected[rotation][c].U) << rotation << " " << c;
            EXPECT_EQ(corners[c].V, expected[rotation][c].V) << rotation << " " << c;
        }
    }
    // Rotations outside 0–3 throw, but only for a tile inside the grid.
    EXPECT_THROW(ground.AddTile(1, 30, 30, 4, 1), std::out_of_range);
    EXPECT_THROW(ground.AddTile(1, 30, 30, -1, 1), std::out_of_range);
    ground.AddTile(1, 600, 30, 9, 1); // outside the grid: ignored before the rotation matters
}

TEST_F(GridTest, ObjectsOverTheGridEdgeAreDrawnWithoutReadingOutside) {
    // The tile and the building reach past the last cell of the grid, and the scan near the corner
    // has to find each of them once without reading outside.
    ground.AddTile(3, 509, 509, 0, 8);
    buildings.AddMesh(TModel{4, 6, 6, 2, 0}, 508, 508, true, 0, 0);
    LookAt(505, 505);
    EXPECT_EQ(ground.FindVisible().size(), 1u);
    buildings.Rebuild();
    EXPECT_EQ(buildings.VisibleModels().size(), 1u);
}

TEST_F(GridTest, AnOddRotationSwapsTheExtentsAndTheBoxSides) {
    // Rotation 1 turns the 2x4 model into width 4 and depth 2 at (10, 12), covering columns 10–13
    // and rows 12–13. The centre is (12, 13), with z 1.5, which is half of height 3.
    buildings.AddMesh(TModel{9, 2, 4, 3, 0}, 10, 12, true, 1, 0);
    const TMeshCell& object = buildings.Cell(0, 10, 12);
    EXPECT_EQ(object.Width, 4);
    EXPECT_EQ(object.Depth, 2);
    EXPECT_EQ(buildings.Cell(0, 13, 13).Owner, TMeshGrid::CellIndex(10, 12));
    EXPECT_EQ(buildings.Cell(0, 10, 14).Owner, -1);
    EXPECT_FLOAT_EQ(object.Centre.x, 12);
    EXPECT_FLOAT_EQ(object.Centre.y, 13);
    EXPECT_FLOAT_EQ(object.Centre.z, 1.5f);

    buildings.Rebuild();
    ASSERT_EQ(buildings.Boxes().size(), 1u);
    const auto sides = BoxSides(buildings.Boxes()[0]);
    EXPECT_DOUBLE_EQ(sides[0], 4);
    EXPECT_DOUBLE_EQ(sides[1], 2);
    EXPECT_DOUBLE_EQ(sides[2], 12); // four times the model's height
    // The box carries the Building category.
    EXPECT_EQ(GeomCategory(buildings.Boxes()[0].get()), Category::Building);
}

TEST_F(GridTest, OverlappingObjectsAndObjectsHiddenByAnEarlierOne) {
    const TModel square{1, 4, 4, 2, 0};
    buildings.AddMesh(square, 10, 10, false, 0, 0);
    buildings.AddMesh(square, 12, 12, false, 0, 0);
    // Cell (13, 13) is shared by both squares and goes to the later one, while (11, 11) stays with
    // the first.
    EXPECT_EQ(buildings.Cell(0, 13, 13).Owner, TMeshGrid::CellIndex(12, 12));
    EXPECT_EQ(buildings.Cell(0, 11, 11).Owner, TMeshGrid::CellIndex(10, 10));
    EXPECT_EQ(buildings.Cell(0, 10, 10).Width, 4); // the earlier origin keeps its data

    buildings.AddMesh(square, 30, 30, false, 0, 0);
    buildings.AddMesh(TModel{2, 1, 1, 1, 0}, 31, 31, false, 0, 0); // all inside the first
    buildings.Rebuild();
    const auto& visible = buildings.VisibleModels();
    EXPECT_EQ(Count(visible, TMeshGrid::CellIndex(10, 10)), 1);
    EXPECT_EQ(Count(visible, TMeshGrid::CellIndex(12, 12)), 1);
    EXPECT_EQ(Count(visible, TMeshGrid::CellIndex(30, 30)), 1);
    // The 1x1 model lies wholly inside the square at (30, 30) and is never listed.
    EXPECT_EQ(Count(visible, TMeshGrid::CellIndex(31, 31)), 0);
    EXPECT_TRUE(buildings.Boxes().empty()); // none of them is solid
}

TEST_F(GridTest, BoxesExistOnlyNearTheCameraAndAreRenewedEveryPass) {
    buildings.AddMesh(TModel{1, 2, 2, 1, 0}, 15, 15, true, 0, 0);
    buildings.AddMesh(TModel{1, 2, 2, 1, 0}, 300, 300, true, 0, 0);
    buildings.AddBlock(MakeVector(2, 3, 10), 5.5f, 6.25f);
    // Three passes each leave two boxes, and the space holds three geoms each time, so the old
    // boxes are replaced and do not pile up. The house at (300, 300) is too far from the camera to
    // get a box.
    for (int pass = 0; pass < 3; ++pass) {
        buildings.Rebuild();
        EXPECT_EQ(buildings.Boxes().size(), 2u) << pass;
        EXPECT_EQ(dSpaceGetNumGeoms(physics.Space()), 3) << pass; // two boxes + the ground
    }
    const TGeomOwner& block = buildings.Boxes().front(); // the scan meets column 5 first
    const dReal* centre = dGeomGetPosition(block.get());
    // The block's centre is (5.5 + 2/2, 6.25 + 3/2, 10/2) = (6.5, 7.75, 5), and its height is 4 *
    // 10 = 40.
    EXPECT_NEAR(centre[0], 6.5, 1e-6);
    EXPECT_NEAR(centre[1], 7.75, 1e-6);
    EXPECT_NEAR(centre[2], 5.0, 1e-6);
    EXPECT_DOUBLE_EQ(BoxSides(block)[2], 40);
    LookAt(300, 300);
    buildings.Rebuild();
    EXPECT_EQ(buildings.Boxes().size(), 1u);
}

TEST(StreetLamps, TheLightHangsOnTheSideTheLampFaces) {
    struct Case {
        int FileRotation, Rotation;
        float X, Y;
    };
    const TPlacement base{StreetLampModel, 100, 200, 1, 2, 0};
    // A lamp's rotation is its file rotation plus 2, mod 4. Each case moves the light 0.1 or 1.1
    // from the cell towards the side the lamp faces; y is given as 511 minus the file position.
    const Case cases[] = {
        {2, 0, 100 - 0.1f, 511 - 200.5f},
        {3, 1, 100.5f, 511 - (200 - 1.1f + 2)},
        {0, 2, 101.1f, 511 - 200.5f},
        {1, 3, 100.5f, 511 - (200 + 1.1f + 1)},
    };
    for (const Case& c : cases) {
        TPlacement place = base;
        place.Rotation = c.FileRotation;
        const TStreetLamp lamp = StreetLampFor(place);
        EXPECT_EQ(lamp.Rotation, c.Rotation) << c.FileRotation;
        EXPECT_NEAR(lamp.X, c.X, 1e-4) << c.FileRotation;
        EXPECT_NEAR(lamp.Y, c.Y, 1e-4) << c.FileRotation;
        EXPECT_FLOAT_EQ(lamp.Z, 1.34f);
    }
    TCityRecord lampRecord{CityRecordKind::Building, 0, "", base, 1};
    lampRecord.Place.Rotation = 1;
    EXPECT_EQ(BuildingRotation(lampRecord), 1); // the two half turns cancel
    TCityRecord house = lampRecord;
    house.Place.Id = 3;
    // A house takes the same half turn: (1 + 2) mod 4 = 3.
    EXPECT_EQ(BuildingRotation(house), 3);
}

// A street lamp's model reaches over the pavement with its bracket; a car hits only its post,
// standing at the centre of the cell whichever way the lamp faces, while a house of the same
// extents keeps its whole box.
TEST_F(GridTest, AStreetLampIsHitOnlyAtItsPost) {
    // Each rotation builds a fresh grid so that the boxes of one rotation never mix with the next.
    const TModel lamp{14, 1.36f, 0.54f, 1.42f, 0};
    for (int rotation = 0; rotation < 4; ++rotation) {
        TMeshGrid grid{camera, physics};
        TCityRecord record{CityRecordKind::Building, 0, "", {StreetLampModel, 20, 491, 1, 1, 0}, 1};
        record.Place.Rotation = rotation;
        PlaceBuilding(grid, record, lamp);
        record.Place = {3, 24, 491, 1, 1, rotation};
        PlaceBuilding(grid, record, lamp);
        grid.Rebuild();
        ASSERT_EQ(grid.Boxes().size(), 2u) << rotation;
        const auto post = BoxSides(grid.Boxes()[0]);
        EXPECT_NEAR(post[0], StreetLampPostWidth, 1e-6) << rotation;
        EXPECT_NEAR(post[1], StreetLampPostWidth, 1e-6) << rotation;
        // The post keeps the model's full height, 4 * 1.42, and a fixed square width. It always
        // stands at the cell centre: x is 20 + 0.5, and y is 511 - 491 - 1 + 0.5 = 19.5.
        EXPECT_NEAR(post[2], 1.42f * 4, 1e-5) << rotation;
        const dReal* centre = dGeomGetPosition(grid.Boxes()[0].get());
        EXPECT_NEAR(centre[0], 20.5, 1e-6) << rotation;
        EXPECT_NEAR(centre[1], 511 - 491 - 1 + 0.5, 1e-6) << rotation;
        const auto house = BoxSides(grid.Boxes()[1]);
        // Only the product of the house's sides is checked, because an odd rotation swaps its two
        // sides.
        EXPECT_NEAR(house[0] * house[1], 1.36 * 0.54, 1e-5) << rotation;
    }
}

TEST_F(GridTest, RecordsPlaceTilesBuildingsAndBlocksAndSkipOtherKinds) {
    TCityBytes file;
    file.Placement(CityRecordKind::Tile, 7, 20, 489, 2, 2, 0); // world row 511-489-2 = 20
    file.Int(CityRecordKind::Ignored).Int(101).Int(102);       // eight bytes, not records
    file.Int(777);                                             // unknown: nothing read
    file.Placement(CityRecordKind::Building, 3, 24, 489, 2, 2, 3).Int(0x101);
    file.Placement(CityRecordKind::Block, 0, 10.5f, 490.25f, 1, 2, 0);
    const TCityFile city = TCityFile::Parse(file.Bytes, "test.tmf");
    // Five records: tile, ignored, unknown, building and block. The ignored and unknown kinds are
    // skipped by the loop below.
    ASSERT_EQ(city.Records().size(), 5u);

    const TModel house{11, 2, 2, 1, 0};
    for (const TCityRecord& record : city.Records()) {
        if (record.Kind == CityRecordKind::Tile) {
            PlaceTile(ground, record.Place, 42);
        } else if (record.Kind == CityRecordKind::Building) {
            PlaceBuilding(buildings, record, house);
        } else if (record.Kind == CityRecordKind::Block) {
            PlaceBlock(buildings, record.Place);
        }
    }
    // PlaceTile takes its texture from the argument, 42, and not from the record's id of 7.
    EXPECT_EQ(ground.Cell(20, 20).Texture, 42);
    EXPECT_EQ(ground.Cell(21, 21).Owner, TTextureGrid::CellIndex(20, 20));
    const TMeshCell& building = buildings.Cell(0, 24, 20);
    EXPECT_EQ(building.Mesh, 11u);
    EXPECT_EQ(building.Rotation, 1);                    // (3 + 2) mod 4
    EXPECT_TRUE(building.Solid);                        // low byte of 0x101
    const TMeshCell& block = buildings.Cell(1, 10, 18); // world y 511 - 490.25 - 2 = 18.75
    // The block's centre is not rounded to the cell: 10.5 + 1/2 = 11 and 18.75 + 2/2 = 19.75.
    EXPECT_FLOAT_EQ(block.Centre.x, 11.0f);
    EXPECT_FLOAT_EQ(block.Centre.y, 19.75f);
}

TEST(StationAreas, EdgesAreInside) {
    struct Case {
        float X, Y;
        bool Petrol, Service;
    };
    // Corner points such as (339, 140), (344, 143) and (262, 405) count as inside, while 338.9,
    // 344.5 and 262.1 fall just outside.
    const Case cases[] = {
        {341, 141, true, false},     {344.5f, 141, false, false}, {339, 140, true, false},
        {344, 143, true, false},     {338.9f, 141, false, false}, {257, 401, false, true},
        {262, 405, false, true},     {262.1f, 405, false, false}, {475, 462, false, true},
        {125, 131.5f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InPetrolStation(c.X, c.Y), c.Petrol) << c.X << " " << c.Y;
        EXPECT_EQ(InServiceStation(c.X, c.Y), c.Service) << c.X << " " << c.Y;
    }
}

} // namespace
} // namespace kestrany
