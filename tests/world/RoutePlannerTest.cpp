// Route planning on small hand-made towns: the cheapest way, lanes' one-way marks, buildings'
// collision boxes, goals that cannot be reached, and the costs read from a cell map.
#include "world/RoutePlanner.h"
#include "engine/Camera.h"
#include "world/CellMap.h"
#include "world/MeshGrid.h"
#include "world/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kestrany {
namespace {

// A town drawn as text, top row north: '.' road, '#' blocked, '~' lawn, '>' '<' '^' 'v' road
// cells with a lane mark. The drawing's lower-left character is ground cell (x0, y0).
TDriveGrid Town(const std::vector<std::string>& rows, int x0 = 100, int y0 = 100) {
    TDriveGrid grid;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = y0 + int(rows.size() - 1 - r);
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int x = x0 + int(c);
            const char cell = rows[r][c];
            grid.SetCost(x, y, cell == '#' ? TDriveGrid::Blocked : cell == '~' ? 8.0f : 1.0f);
            const std::uint32_t mark = cell == '>'   ? CellBits::MarkEast
                                       : cell == '<' ? CellBits::MarkWest
                                       : cell == '^' ? CellBits::MarkNorth
                                       : cell == 'v' ? CellBits::MarkSouth
                                                     : 0;
            grid.SetMarks(x, y, mark);
        }
    }
    return grid;
}

TGroundPoint Centre(int x, int y) {
    return {x + 0.5f, y + 0.5f};
}

bool Visits(const std::vector<TGroundPoint>& route, int x, int y) {
    for (const TGroundPoint& p : route) {
        if (int(std::floor(p.X)) == x && int(std::floor(p.Y)) == y) {
            return true;
        }
    }
    return false;
}

// Each step of a route goes to one of the eight neighbours, never into a blocked cell and never
// across the corner of one.
void ExpectDrivable(const TDriveGrid& grid, const std::vector<TGroundPoint>& route) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const int x = int(std::floor(route[i].X)), y = int(std::floor(route[i].Y));
        EXPECT_FALSE(grid.IsBlocked(x, y)) << "step " << i << " at " << x << ", " << y;
        if (i == 0) {
            continue;
        }
        const int px = int(std::floor(route[i - 1].X)), py = int(std::floor(route[i - 1].Y));
        EXPECT_LE(std::abs(x - px), 1);
        EXPECT_LE(std::abs(y - py), 1);
        if (x != px && y != py) {
            EXPECT_FALSE(grid.IsBlocked(x, py) || grid.IsBlocked(px, y))
                << "corner cut at step " << i;
        }
    }
}

TEST(RoutePlanner, TakesTheShortestWayAndGoesRoundWalls) {
    const TDriveGrid grid = Town({
        ".........",
        ".#######.",
        ".#.....#.",
        ".#.###.#.",
        ".........",
    });
    // Along the bottom street: a straight line of nine cells.
    auto route = PlanRoute(grid, Centre(100, 100), Centre(108, 100));
    ASSERT_EQ(route.size(), 9u);
    EXPECT_FLOAT_EQ(RouteLength(route), 8.0f);
    ExpectDrivable(grid, route);

    // Into the courtyard: only through the gaps at its bottom corners, the short way round.
    route = PlanRoute(grid, Centre(100, 104), Centre(104, 102));
    ASSERT_FALSE(route.empty());
    ExpectDrivable(grid, route);
    EXPECT_TRUE(Visits(route, 102, 101) || Visits(route, 106, 101));
    EXPECT_FLOAT_EQ(RouteLength(route), 10.0f); // down, east, up through the gap, east
    EXPECT_EQ(route.front().X, 100.5f);
    EXPECT_EQ(route.back().Y, 102.5f);
}

TEST(RoutePlanner, PrefersRoadToLawnUnlessTheLawnSavesMuch) {
    const TDriveGrid grid = Town({
        ".....",
        ".~~~.",
        ".....",
    });
    // Three lawn cells (24) against a two-cell detour on the road: the road wins.
    const auto route = PlanRoute(grid, Centre(100, 101), Centre(104, 101));
    ASSERT_FALSE(route.empty());
    for (int x = 101; x <= 103; ++x) {
        EXPECT_FALSE(Visits(route, x, 101)) << "crossed the lawn at " << x;
    }
}

TEST(RoutePlanner, KeepsToTheLanesDirectionWhileThereIsAnotherWay) {
    // A one-way street eastwards on the bottom row, a two-way street round the block above.
    const std::vector<std::string> rows = {
        ".......",
        ".#####.",
        ".#####.",
        ">>>>>>>",
    };
    const TDriveGrid grid = Town(rows);
    // Eastwards along the marks: straight.
    auto route = PlanRoute(grid, Centre(100, 100), Centre(106, 100));
    EXPECT_EQ(route.size(), 7u);
    // Westwards: round the block, not against the marks.
    route = PlanRoute(grid, Centre(106, 100), Centre(100, 100));
    ASSERT_FALSE(route.empty());
    ExpectDrivable(grid, route);
    EXPECT_TRUE(Visits(route, 103, 103)) << "took the one-way street against its marks";
    for (int x = 101; x <= 105; ++x) {
        EXPECT_FALSE(Visits(route, x, 100));
    }

    // With the way round closed, the marks give way: the only route is taken.
    std::vector<std::string> closed = rows;
    closed[0][3] = '#';
    const TDriveGrid deadEnd = Town(closed);
    route = PlanRoute(deadEnd, Centre(106, 100), Centre(100, 100));
    ASSERT_EQ(route.size(), 7u);
    EXPECT_TRUE(Visits(route, 103, 100));
}

TEST(RoutePlanner, UnreachableGoalsGiveNoRoute) {
    const TDriveGrid grid = Town({
        "...#...",
        "...#...",
        "...#...",
    });
    struct TCase {
        const char* What;
        TGroundPoint From, To;
        int Slack;
    };
    const TCase cases[] = {
        {"across a wall", Centre(100, 101), Centre(106, 101), 3},
        {"off the grid", Centre(100, 101), {600.0f, 101.0f}, 3},
        {"into the void beyond the town", Centre(100, 101), Centre(100, 140), 3},
        {"onto the wall without slack", Centre(100, 101), Centre(103, 101), 0},
    };
    for (const TCase& c : cases) {
        EXPECT_TRUE(PlanRoute(grid, c.From, c.To, c.Slack).empty()) << c.What;
    }
    // A goal on the wall itself is moved to the nearest open cell on the near side.
    const auto route = PlanRoute(grid, Centre(100, 101), Centre(103, 101), 1);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(int(route.back().X), 102);
}

TEST(RoutePlanner, ACarTouchingAWallStillGetsARoute) {
    const TDriveGrid grid = Town({
        "#####",
        "#...#",
        "#####",
    });
    const auto route = PlanRoute(grid, {100.9f, 101.5f}, Centre(103, 101));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(int(route.front().X), 101);
    EXPECT_EQ(int(route.back().X), 103);
}

TEST(RoutePlanner, TheTownsGridReadsSurfacesMarksAndCollisionBoxes) {
    std::vector<std::uint32_t> words(std::size_t(TCellMap::Size) * TCellMap::Size, 0);
    const auto word = [&](int x, int y) -> std::uint32_t& {
        return words[std::size_t(x) * TCellMap::Size + std::size_t(511 - y)];
    };
    for (int x = 10; x < 30; ++x) {
        for (int y = 10; y < 20; ++y) {
            word(x, y) = CellBits::Road;
        }
    }
    word(12, 12) = CellBits::Water;
    word(14, 12) = CellBits::Walk;
    word(15, 12) = CellBits::Walk | CellBits::Road;
    word(16, 12) = CellBits::Road | CellBits::MarkEast;
    TCamera camera;
    TPhysicsWorld physics;
    TMeshGrid buildings{camera, physics};
    buildings.AddMesh(TModel{1, 2, 2, 2, 0}, 20, 15, true, 0, 0);  // solid: a box
    buildings.AddMesh(TModel{1, 2, 2, 2, 0}, 24, 15, false, 0, 0); // no box: drivable
    buildings.AddBlock(MakeVector(1, 3, 10), 27.0f, 11.0f);

    const TDriveGrid grid = TDriveGrid::FromCity(words, buildings);
    EXPECT_TRUE(grid.IsBlocked(12, 12)) << "water";
    EXPECT_TRUE(grid.IsBlocked(9, 15)) << "bare ground beyond the town";
    EXPECT_LT(grid.Cost(15, 12), grid.Cost(14, 12)) << "a square is cheaper than a pavement";
    EXPECT_EQ(grid.Marks(16, 12), CellBits::MarkEast);
    EXPECT_GT(grid.WrongWayPenalty(16, 12, -1, 0), 0);
    EXPECT_EQ(grid.WrongWayPenalty(16, 12, 1, 0), 0);
    for (int x = 20; x <= 21; ++x) {
        for (int y = 15; y <= 16; ++y) {
            EXPECT_TRUE(grid.IsBlocked(x, y)) << "the solid building at " << x << ", " << y;
        }
    }
    EXPECT_FALSE(grid.IsBlocked(22, 15));
    EXPECT_GT(grid.Cost(22, 15), grid.Cost(26, 18)) << "a cell beside a wall costs more";
    EXPECT_FALSE(grid.IsBlocked(24, 15)) << "a building without a box";
    EXPECT_TRUE(grid.IsBlocked(27, 11));
    EXPECT_TRUE(grid.IsBlocked(27, 13));
    EXPECT_FALSE(grid.IsBlocked(27, 14));
    EXPECT_FALSE(grid.IsBlocked(28, 12));
}

} // namespace
} // namespace kestrany
