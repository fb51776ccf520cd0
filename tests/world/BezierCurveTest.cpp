/*
 * Tests the Bézier curve built from knots: evaluation and clamping by parameter, tangents made
 * from each knot's neighbours, degenerate knots, and loading curve files of whole records. Each
 * in-memory case goes through CurveThrough, which adds the knots and calls Prepare before any
 * point is read, since tangents exist only after Prepare. File cases write raw 32-bit words with
 * WriteBytes and hand the path to LoadCurve, whose result is already prepared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "world/BezierCurve.h"

using namespace kestrany;

namespace {

// Writes each word as four bytes in the host's byte order; `extra` trailing bytes leave a record
// cut short, so a load can be checked to refuse torn files.
std::filesystem::path WriteBytes(const std::string& name, const std::vector<int32_t>& words,
                                 int extra = 0) {
    const std::filesystem::path path = std::filesystem::path(KESTRANY_TEST_OUTPUT) / name;
    // The output folder may not exist on a fresh build.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(words.data()), std::streamsize(words.size() * 4));
    for (int i = 0; i < extra; ++i)
        out.put('\x7f');
    return path;
}

TBezierCurve CurveThrough(const std::vector<TCurvePoint>& knots) {
    TBezierCurve curve;
    for (const TCurvePoint& k : knots)
        curve.AddPoint(k.X, k.Y, k.T);
    curve.Prepare();
    return curve;
}

} // namespace

// With knots a (2,3) at 10 and b (8,11) at 14, tangents lie along the chord at a third of it each,
// so parameter 12 gives the chord's midpoint (5,7).
TEST(BezierCurve, EvaluatesAndClampsByParameter) {
    struct TCase {
        const char* Name;
        std::vector<TCurvePoint> Knots;
        float T;
        float X, Y;
    };
    const TCurvePoint a{2, 3, 0, 0, 0, 0, 10}, b{8, 11, 0, 0, 0, 0, 14}, c{20, 11, 0, 0, 0, 0, 22};
    const std::vector<TCase> cases{
        {"one knot, any parameter", {a}, 57, 2, 3},
        {"two knots, middle parameter is the chord's midpoint", {a, b}, 12, 5, 7},
        {"at TMin the first knot", {a, b, c}, 10, 2, 3},
        {"below TMin the first knot", {a, b, c}, -100, 2, 3},
        {"at TMax the last knot", {a, b, c}, 22, 20, 11},
        {"above TMax the last knot", {a, b, c}, 1e6f, 20, 11},
        {"an inner knot exactly", {a, b, c}, 14, 8, 11},
    };
    for (const TCase& test : cases) {
        const TBezierCurve curve = CurveThrough(test.Knots);
        float x = -1, y = -1;
        ASSERT_TRUE(curve.GetPoint(test.T, x, y)) << test.Name;
        EXPECT_NEAR(x, test.X, 1e-5f) << test.Name;
        EXPECT_NEAR(y, test.Y, 1e-5f) << test.Name;
    }
}

// An empty curve reports failure and keeps whatever the caller put in x and y, so callers can
// preset a fallback.
TEST(BezierCurve, EmptyCurveLeavesThePointAlone) {
    TBezierCurve curve;
    curve.Prepare();
    float x = 7, y = 9;
    EXPECT_FALSE(curve.GetPoint(0, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    EXPECT_EQ(curve.TMin(), 0);
    EXPECT_EQ(curve.TMax(), 0);
}

// Traced: the first knot's out-tangent is a third of (3,0), so (1,0); the last knot's in-tangent
// is a third of (0,6) pointing back, so (0,-2); the inner knot's tangents follow the unit chord
// from p0 to p2, with length 1 (a third of 3) in and 2 (a third of 6) out.
TEST(BezierCurve, TangentsFollowTheNeighbours) {
    // ends: a third of the chord; inner: parallel to the neighbours' chord, a third of each side
    const TBezierCurve curve =
        CurveThrough({{0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 4}, {3, 6, 0, 0, 0, 0, 8}});
    const auto& p = curve.Points();
    EXPECT_FLOAT_EQ(p[0].OutX, 1);
    EXPECT_FLOAT_EQ(p[0].OutY, 0);
    EXPECT_FLOAT_EQ(p[2].InX, 0);
    EXPECT_FLOAT_EQ(p[2].InY, -2);
    const float ux = 3 / std::sqrt(45.0f), uy = 6 / std::sqrt(45.0f); // chord from p0 to p2
    EXPECT_NEAR(p[1].InX, -1 * ux, 1e-6f);
    EXPECT_NEAR(p[1].InY, -1 * uy, 1e-6f);
    EXPECT_NEAR(p[1].OutX, 2 * ux, 1e-6f);
    EXPECT_NEAR(p[1].OutY, 2 * uy, 1e-6f);
}

// When the neighbours' chord or one side has zero length there is no direction to use, so the
// inner knot keeps zero tangents.
TEST(BezierCurve, DegenerateInnerKnotsGetNoTangents) {
    struct TCase {
        const char* Name;
        std::vector<TCurvePoint> Knots;
    };
    const std::vector<TCase> cases{
        {"neighbours coincide",
         {{1, 1, 0, 0, 0, 0, 0}, {4, 5, 0, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 0, 2}}},
        {"knot coincides with its successor",
         {{1, 1, 0, 0, 0, 0, 0}, {4, 5, 0, 0, 0, 0, 1}, {4, 5, 0, 0, 0, 0, 2}}},
    };
    for (const TCase& test : cases) {
        const TCurvePoint inner = CurveThrough(test.Knots).Points()[1];
        EXPECT_EQ(inner.InX, 0) << test.Name;
        EXPECT_EQ(inner.InY, 0) << test.Name;
        EXPECT_EQ(inner.OutX, 0) << test.Name;
        EXPECT_EQ(inner.OutY, 0) << test.Name;
    }
}

TEST(BezierCurve, LoadsWholeRecordsOnly) {
    // Six words make two whole records of three words each; the expectations fix how stored cell
    // coordinates become world coordinates and parameters.
    const auto two = LoadCurve(WriteBytes("curves/two.cur", {10, 20, 8, 12, 20, 16}).string());
    ASSERT_EQ(two->Points().size(), 2u);
    EXPECT_FLOAT_EQ(two->Points()[0].X, 10.5f);
    EXPECT_FLOAT_EQ(two->Points()[0].Y, 490.5f);
    EXPECT_FLOAT_EQ(two->Points()[0].T, 8);
    // Both loaded knots share Y and lie 2 apart in X, so a third of the chord gives 2/3, showing
    // LoadCurve has prepared the curve.
    EXPECT_FLOAT_EQ(two->Points()[0].OutX, 2.0f / 3.0f); // prepared
    EXPECT_FLOAT_EQ(two->TMax(), 16);

    // Same two records plus one stray byte: a partial record is an input error, not silently
    // dropped.
    EXPECT_THROW(LoadCurve(WriteBytes("curves/torn.cur", {10, 20, 8, 12, 20, 16}, 1).string()),
                 EInOutError);
    EXPECT_THROW(
        LoadCurve((std::filesystem::path(KESTRANY_TEST_OUTPUT) / "curves/missing.cur").string()),
        EInOutError);
    // A zero-length file is valid and yields a curve with no points.
    EXPECT_TRUE(LoadCurve(WriteBytes("curves/empty.cur", {}).string())->Points().empty());
}
