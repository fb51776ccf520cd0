/*
 * Checks the vector and matrix helpers against hand-worked numbers. Arithmetic writes only x, y
 * and z of the destination and keeps its w. Calls whose output is also an input read before
 * writing. Normalizing a zero vector leaves the output untouched, and rotation about Y keeps y. A
 * parameterized suite classifies points against triangles of both windings, edges included.
 */
#include "engine/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrany {
namespace {

// Absolute tolerance for results that pass through sin, cos or a division, where float rounding
// leaves small errors.
constexpr float Eps = 1e-6f;

void ExpectXyz(const TVector& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, Eps);
    EXPECT_NEAR(v.y, y, Eps);
    EXPECT_NEAR(v.z, z, Eps);
}

TEST(Vector, ArithmeticKeepsTheDestinationsFourthSlot) {
    const TVector a{1, 2, 3, 0}, b{4, -5, 0.5f, 0};
    TVector out{0, 0, 0, 7};
    VectorAdd(out, a, b);
    ExpectXyz(out, 5, -3, 3.5f);
    EXPECT_EQ(out.w, 7);
    VectorSub(out, a, b);
    ExpectXyz(out, -3, 7, 2.5f);
    VectorScale(out, a, -2);
    ExpectXyz(out, -2, -4, -6);
    EXPECT_EQ(out.w, 7);
    EXPECT_FLOAT_EQ(VectorDot(a, b), 4 - 10 + 1.5f);
}

TEST(Vector, InPlaceCallsReadBeforeWriting) {
    TVector v{1, 2, 3, 0};
    VectorAdd(v, v, v);
    ExpectXyz(v, 2, 4, 6);
    TVector r{1, 0, 0, 0};
    // With x' = x cos a + z sin a and z' = z cos a - x sin a (the forms the RotateY test pins
    // down), (1, 0, 0) at a quarter turn gives (0, 0, -1).
    VectorRotateY(r, r, std::numbers::pi_v<float> / 2);
    ExpectXyz(r, 0, 0, -1);
    // Each row ends in 99, yet the expected (2, 1, 3) shows that column adds nothing for a vector
    // whose w is 0.
    const TMatrix3x4 swapXY{0, 1, 0, 99, 1, 0, 0, 99, 0, 0, 1, 99};
    TVector m{1, 2, 3, 0};
    MatrixMulVector(m, swapXY, m);
    ExpectXyz(m, 2, 1, 3);
}

TEST(Vector, NormalizeLeavesAZeroVectorsDestinationUntouched) {
    TVector out{9, 8, 7, 6};
    VectorNormalize(out, MakeVector(0, 0, 0));
    EXPECT_EQ(out.x, 9);
    EXPECT_EQ(out.y, 8);
    EXPECT_EQ(out.z, 7);
    // The length of (3, 0, 4) is 5, so the unit vector is (0.6, 0, 0.8).
    VectorNormalize(out, MakeVector(3, 0, 4));
    ExpectXyz(out, 0.6f, 0, 0.8f);
    EXPECT_EQ(out.w, 6);
}

TEST(Vector, RotateYNeverChangesY) {
    TVector out;
    VectorRotateY(out, MakeVector(0, 5, 1), 1.0f);
    EXPECT_EQ(out.y, 5);
    EXPECT_NEAR(out.x, std::sin(1.0f), Eps);
    EXPECT_NEAR(out.z, std::cos(1.0f), Eps);
}

struct TriangleCase {
    const char* Name;
    float X1, Y1, X2, Y2, X3, Y3, Px, Py;
    bool Inside;
};

class PointInTriangleTest : public testing::TestWithParam<TriangleCase> {};

TEST_P(PointInTriangleTest, Classifies) {
    const TriangleCase& c = GetParam();
    EXPECT_EQ(PointInTriangle(c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.Px, c.Py), c.Inside) << c.Name;
}

// An edge point is inside for counter-clockwise corners and outside for clockwise ones, and
// collinear corners take the counter-clockwise rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointInTriangleTest,
    testing::Values(TriangleCase{"ccw inside", 0, 0, 4, 0, 0, 4, 1, 1, true},
                    TriangleCase{"ccw outside", 0, 0, 4, 0, 0, 4, 3, 3, false},
                    TriangleCase{"ccw on edge counts inside", 0, 0, 4, 0, 0, 4, 2, 0, true},
                    TriangleCase{"cw inside", 0, 0, 0, 4, 4, 0, 1, 1, true},
                    TriangleCase{"cw outside", 0, 0, 0, 4, 4, 0, -1, 1, false},
                    TriangleCase{"cw on edge counts outside", 0, 0, 0, 4, 4, 0, 2, 0, false},
                    TriangleCase{"degenerate treated as ccw", 0, 0, 1, 1, 2, 2, 1, 1, true}));

} // namespace
} // namespace kestrany
