/*
 * Checks how a route is traced over a cell map's direction marks, whose columns run 0..511.
 * WalkMarks returns the cells it visited and how the walk ended. FollowMarks turns the same walk
 * into a Bezier curve with a knot at every fourth step. TraceRoute starts from a position, refuses
 * a start that is unmarked or off the map, and returns a prepared curve. Each test builds a fresh
 * TCellMap, writes marks with At(a, b), where b grows southwards, and compares the result with
 * cells or knots traced by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/RouteTracing.h"

using namespace kestrany;
namespace CB = kestrany::CellBits;

namespace {

// An expected knot: its world position and the curve parameter T, which counts walk steps.
struct TKnotAt {
    float X, Y, T;
};

// A clockwise ring round a w x h block whose lower-left ring cell is [a][b] (b grows south):
// the same layout the city uses, one mark per cell.
void MarkRing(TCellMap& map, int a, int b, int w, int h) {
    // Each side marks w - 1 or h - 1 cells, so each of the four corners gets exactly one mark; for
    // w = h = 4 that makes the 12 cells the loop test counts.
    for (int i = 0; i < w - 1; ++i)
        map.At(a + i, b - (h - 1)) = CB::MarkEast; // top row
    for (int j = 0; j < h - 1; ++j)
        map.At(a + w - 1, b - (h - 1) + j) = CB::MarkSouth;
    for (int i = w - 1; i > 0; --i)
        map.At(a + i, b) = CB::MarkWest;
    for (int j = 0; j < h - 1; ++j)
        map.At(a, b - j) = CB::MarkNorth;
}

// A size mismatch stops only this helper, because ASSERT returns from the void function; the
// calling test goes on.
void ExpectKnots(const TBezierCurve& curve, const std::vector<TKnotAt>& expected) {
    ASSERT_EQ(curve.Points().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(curve.Points()[i].X, expected[i].X) << "knot " << i;
        EXPECT_FLOAT_EQ(curve.Points()[i].Y, expected[i].Y) << "knot " << i;
        EXPECT_FLOAT_EQ(curve.Points()[i].T, expected[i].T) << "knot " << i;
    }
}

} // namespace

TEST(RouteTracing, SquareLoopClosesAfterTwelveStepsWithKnotsEveryFourth) {
    TCellMap map;
    MarkRing(map, 10, 20, 4, 4); // ring cells a 10..13, b 17..20
    TBezierCurve curve;
    // Cell [a][b] gives the knot (a + 0.5, 510.5 - b), so [10][19] is (10.5, 491.5). Step 11
    // reaches the start [10][20] again, which ends the walk as Closed.
    EXPECT_EQ(FollowMarks(10, 20, curve, map), TRouteEnd::Closed);
    // north from [10][20]: step 0 reaches [10][19], step 4 [12][17], step 8 [13][20]
    ExpectKnots(curve, {{10.5f, 491.5f, 0}, {12.5f, 493.5f, 4}, {13.5f, 490.5f, 8}});
    const TMarkWalk walk = WalkMarks(10, 20, map);
    // The twelve cells are the whole ring, and the last one is the start itself, so a closed walk
    // records its return.
    EXPECT_EQ(walk.Cells.size(), 12u);
    EXPECT_EQ(walk.Cells.back(), (TMapCell{10, 20}));
}

TEST(RouteTracing, WalksEndAsTheMarksSay) {
    struct TCase {
        const char* Name;
        std::vector<std::pair<TMapCell, uint32_t>> Marks;
        TMapCell Start;
        TRouteEnd End;
        std::vector<TMapCell> Cells;
    };
    // Stuck takes two forms here. A walk that enters an unmarked cell records that cell twice:
    // once on entry and once for the step that cannot move. A start whose move would leave the
    // map, or whose diagonal has no marked neighbour, records its own cell once.
    const std::vector<TCase> cases{
        {"lowest mark wins: north before east",
         {{{5, 5}, CB::MarkNorth | CB::MarkEast}, {{5, 4}, 0}},
         {5, 5},
         TRouteEnd::Stuck,
         {{5, 4}, {5, 4}}},
        {"dead end: enters the unmarked cell, one step without moving",
         {{{5, 5}, CB::MarkEast}, {{6, 5}, CB::MarkEast}},
         {5, 5},
         TRouteEnd::Stuck,
         {{6, 5}, {7, 5}, {7, 5}}},
        {"diagonal without matching neighbours stops on its cell",
         {{{5, 5}, CB::MarkNorthEast}},
         {5, 5},
         TRouteEnd::Stuck,
         {{5, 5}}},
        {"diagonal moves east then north where the neighbours carry those marks",
         {{{5, 5}, CB::MarkNorthEast}, {{6, 5}, CB::MarkEast}, {{6, 4}, CB::MarkNorth}},
         {5, 5},
         TRouteEnd::Stuck,
         {{6, 4}, {6, 3}, {6, 3}}},
        {"diagonal takes only the axis whose neighbour is marked",
         {{{5, 5}, CB::MarkSouthWest}, {{4, 5}, 0}, {{5, 6}, CB::MarkSouth}},
         {5, 5},
         TRouteEnd::Stuck,
         {{5, 6}, {5, 7}, {5, 7}}},
        {"a mark off the map's edge ends the walk there",
         {{{0, 7}, CB::MarkWest}},
         {0, 7},
         TRouteEnd::Stuck,
         {{0, 7}}},
        {"a diagonal at the corner never reads outside",
         {{{511, 0}, CB::MarkNorthEast}},
         {511, 0},
         TRouteEnd::Stuck,
         {{511, 0}}},
    };
    // A fresh map per case keeps one case's marks out of the next.
    for (const TCase& c : cases) {
        TCellMap map;
        for (const auto& [cell, mark] : c.Marks)
            map.At(cell.A, cell.B) = mark;
        const TMarkWalk walk = WalkMarks(c.Start.A, c.Start.B, map);
        EXPECT_EQ(walk.End, c.End) << c.Name;
        EXPECT_EQ(walk.Cells, c.Cells) << c.Name;
    }
}

TEST(RouteTracing, DeadEndAddsTheLastCellForTheStepThatIsAMultipleOfFour) {
    TCellMap map;
    for (int a = 0; a < 4; ++a)
        map.At(a, 9) = CB::MarkEast; // steps 0..3 reach [1..4][9]; step 4 stays on [4][9]
    TBezierCurve curve;
    // Steps 0..3 move east onto [1][9]..[4][9]. Step 4 finds [4][9] unmarked and stays, but 4 is a
    // multiple of four, so it still adds a knot at (4.5, 501.5).
    EXPECT_EQ(FollowMarks(0, 9, curve, map), TRouteEnd::Stuck);
    ExpectKnots(curve, {{1.5f, 501.5f, 0}, {4.5f, 501.5f, 4}});
}

TEST(RouteTracing, TraceRouteRefusesAStartWithoutMark) {
    TCellMap map;
    try {
        // The message shows the position truncated to 12, 30. The empty map has no mark there, so
        // ERouteError is thrown.
        TraceRoute(12.7f, 30.2f, map);
        FAIL() << "no exception";
    } catch (const ERouteError& error) {
        EXPECT_STREQ(error.what(), "No direction mark at position 12, 30");
    }
    // Column 512 and negative positions lie outside the map and raise std::out_of_range, not
    // ERouteError.
    EXPECT_THROW(TraceRoute(512.0f, 3.0f, map), std::out_of_range);
    EXPECT_THROW(TraceRoute(-1.5f, 3.0f, map), std::out_of_range);
}

TEST(RouteTracing, TraceRoutePreparesTheCurve) {
    TCellMap map;
    MarkRing(map, 40, 60, 6, 5);
    // (40.2, 60.9) truncates to [40][60], the ring's lower-left cell, which carries a north mark.
    const auto curve = TraceRoute(40.2f, 60.9f, map);
    ASSERT_GE(curve->Points().size(), 3u);
    const TCurvePoint& inner = curve->Points()[1];
    // A nonzero out tangent on an inner knot shows the curve came back prepared, not just filled
    // with knots.
    EXPECT_TRUE(inner.OutX != 0 || inner.OutY != 0) << "tangents were not prepared";
}

TEST(RouteTracing, AnEndlessLaneIsCutAfterTheStepLimitWithANotice) {
    TCellMap map;
    // a loop that never returns to the start: the start cell leads into a ring it is not on
    MarkRing(map, 100, 100, 10, 10);
    // [99][100] leads east into the ring's lower-left cell [100][100]. The ring never leads back
    // to [99][100], so the walk circles until the step limit.
    map.At(99, 100) = CB::MarkEast;
    std::vector<std::string> notices;
    TBezierCurve curve;
    EXPECT_EQ(
        FollowMarks(99, 100, curve, map, [&](const std::string& text) { notices.push_back(text); }),
        TRouteEnd::TooLong);
    EXPECT_EQ(notices, std::vector<std::string>{"Track too long 99, 100"});
    // Knots sit at steps 0, 4, 8 and so on up to the limit, giving RouteStepLimit / 4 + 1 of them;
    // the last one's T is the limit.
    EXPECT_EQ(curve.Points().size(), size_t(RouteStepLimit / 4 + 1));
    EXPECT_FLOAT_EQ(curve.TMax(), float(RouteStepLimit));
}
