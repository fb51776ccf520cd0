/*
 * Table tests for small numeric helpers: conversion from radians to heading, signed difference of
 * headings, rectangle containment, interpolation, counters that wrap, line intersection and the
 * surface-class factor lookup. Each row pairs an input with its expected output, and a failure
 * prints the input.
 */
#include "engine/GameHelpers.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kestrany {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

TEST(GameHelpers, AngleConversionsFoldAsTheCarsAndTrafficExpect) {
    struct Case {
        float Radians, Degrees;
    };
    // Negative angles are raised by whole turns but large ones are not lowered: -π/2 → 270, -5π =
    // -900° → 180, 3π → 540.
    for (const Case& c : {Case{0, 0}, Case{Pi / 2, 90}, Case{-Pi / 2, 270}, Case{-5 * Pi, 180},
                          Case{3 * Pi, 540}}) { // no upper wrap
        EXPECT_NEAR(RadToHeading(c.Radians), c.Degrees, 1e-3f) << c.Radians;
    }
    struct DiffCase {
        float A, B, Diff;
    };
    // AngleDiff gives a - b brought into [-180, 180]: 10 - 350 = -340 becomes 20. Both -180 and
    // 180 come back unchanged, so neither end of the range is folded onto the other.
    for (const DiffCase& c :
         {DiffCase{10, 350, 20}, DiffCase{350, 10, -20}, DiffCase{90, 270, -180},
          DiffCase{270, 90, 180}, DiffCase{45, 30, 15}}) {
        EXPECT_FLOAT_EQ(AngleDiff(c.A, c.B), c.Diff) << c.A << " - " << c.B;
    }
}

TEST(GameHelpers, InRectIncludesItsBoundsAndAnInvertedRectHoldsNothing) {
    struct Case {
        float Px, Py, X0, Y0, X1, Y1;
        bool Inside;
    };
    // Bounds are inclusive, so the corner (0, 2) is inside. A rectangle given with its larger
    // corner first holds nothing, so callers must pass the lower corner first.
    for (const Case& c : {Case{1, 1, 0, 0, 2, 2, true}, Case{0, 2, 0, 0, 2, 2, true},
                          Case{2.01f, 1, 0, 0, 2, 2, false}, Case{1, -0.01f, 0, 0, 2, 2, false},
                          Case{1, 1, 2, 0, 0, 2, false}, Case{1, 1, 0, 2, 2, 0, false}}) {
        EXPECT_EQ(InRect(c.Px, c.Py, c.X0, c.Y0, c.X1, c.Y1), c.Inside)
            << c.Px << "," << c.Py << " in " << c.X0 << "," << c.Y0 << ".." << c.X1 << "," << c.Y1;
    }
    EXPECT_FLOAT_EQ(Lerp(2, 6, 0.25f), 3);
    // t is not clamped: t = 1.5 extrapolates to 2 + 1.5 · 4 = 8.
    EXPECT_FLOAT_EQ(Lerp(2, 6, 1.5f), 8);
}

TEST(GameHelpers, CountersWrapAtBothEnds) {
    struct Case {
        int Start, Low, High, Next, Prev;
    };
    for (const Case& c :
         {Case{3, 0, 5, 4, 2}, Case{5, 0, 5, 0, 4}, Case{0, 0, 5, 1, 5}, Case{7, 7, 7, 7, 7}}) {
        int next = c.Start, prev = c.Start;
        CycleNext(next, c.Low, c.High);
        CyclePrev(prev, c.Low, c.High);
        EXPECT_EQ(next, c.Next) << c.Start;
        EXPECT_EQ(prev, c.Prev) << c.Start;
    }
}

TEST(GameHelpers, LineIntersectionHandlesVerticalAndParallelLines) {
    struct Case {
        const char* Name;
        float Ax1, Ay1, Ax2, Ay2, Bx1, By1, Bx2, By2;
        bool None;
        float X, Y;
    };
    for (const Case& c : {
             // The lines are treated as infinite: in "first vertical", line B's points end at x =
             // 1, yet the crossing is reported at (3, 4) on y = x + 1. Two vertical lines or equal
             // slopes give None, and X and Y are not checked then.
             Case{"crossing diagonals", 0, 0, 2, 2, 0, 2, 2, 0, false, 1, 1},
             Case{"first vertical", 3, 0, 3, 5, 0, 1, 1, 2, false, 3, 4},
             Case{"second vertical", 0, 1, 1, 2, 3, 0, 3, 5, false, 3, 4},
             Case{"both vertical", 1, 0, 1, 5, 2, 0, 2, 5, true, 0, 0},
             Case{"parallel", 0, 0, 1, 1, 0, 1, 1, 2, true, 0, 0},
             Case{"horizontal and slope", 0, 2, 5, 2, 0, 0, 1, 2, false, 1, 2},
         }) {
        const TLineIntersection r =
            LineIntersection(c.Ax1, c.Ay1, c.Ax2, c.Ay2, c.Bx1, c.By1, c.Bx2, c.By2);
        EXPECT_EQ(r.None, c.None) << c.Name;
        if (!c.None) {
            EXPECT_NEAR(r.X, c.X, 1e-5f) << c.Name;
            EXPECT_NEAR(r.Y, c.Y, 1e-5f) << c.Name;
        }
    }
}

TEST(GameHelpers, SurfaceFactorsTakeTheLowestClassBit) {
    struct Case {
        std::uint32_t Word, Bit;
        float Speed, Second;
    };
    // Only the lowest set bit of the low byte counts: 0xFF00 finds none and gives 1, 1; 0x06 picks
    // 0x02; 0x1C0 picks 0x40. The bit 0x80 on its own gives 1, 1.
    for (const Case& c :
         {Case{0x00, 0, 1.0f, 1.0f}, Case{0xFF00, 0, 1.0f, 1.0f}, Case{0x01, 0x01, 0.5f, 0.7f},
          Case{0x06, 0x02, 0.2f, 1.0f}, Case{0x18, 0x08, 0.9f, 0.4f}, Case{0x30, 0x10, 0.9f, 0.9f},
          Case{0xA0, 0x20, 0.7f, 1.2f}, Case{0x1C0, 0x40, 1.0f, 1.1f},
          Case{0x80, 0x80, 1.0f, 1.0f}}) {
        const TSurfaceFactors f = SurfaceFactors(c.Word);
        EXPECT_EQ(f.Bit, c.Bit) << std::hex << c.Word;
        EXPECT_FLOAT_EQ(f.Speed, c.Speed) << std::hex << c.Word;
        EXPECT_FLOAT_EQ(f.Second, c.Second) << std::hex << c.Word;
    }
}

} // namespace
} // namespace kestrany
