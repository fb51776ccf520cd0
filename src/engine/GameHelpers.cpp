/*
 * Pure helpers on headings, angle differences, rectangles, wrapping counters, line intersection
 * and surface classes of cell-map words.
 */
#include "engine/GameHelpers.h"

#include <array>
#include <numbers>

namespace kestrany {

namespace {

// Surface classes in the order they are tested: the first set bit wins.
constexpr std::array<TSurfaceFactors, 8> SurfaceClasses{{
    {0x01, 0.5f, 0.7f},
    {0x02, 0.2f, 1.0f},
    {0x04, 0.9f, 1.0f},
    {0x08, 0.9f, 0.4f},
    {0x10, 0.9f, 0.9f},
    {0x20, 0.7f, 1.2f},
    {0x40, 1.0f, 1.1f},
    {0x80, 1.0f, 1.0f},
}};

} // namespace

// Only negative angles are lifted: -π/2 gives -90 then 270, while 3π stays 540.
float RadToHeading(float radians) {
    float degrees = radians * 180.0f / std::numbers::pi_v<float>;
    while (degrees < 0) {
        degrees += 360.0f;
    }
    return degrees;
}

// Folds once each way: 350 - 10 = 340 becomes -20. A difference beyond ±540 stays outside ±180.
float AngleDiff(float a, float b) {
    float d = a - b;
    if (d > 180.0f) {
        d -= 360.0f;
    }
    if (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

// A rectangle given with x0 > x1 or y0 > y1 contains no point.
bool InRect(float px, float py, float x0, float y0, float x1, float y1) {
    return x0 <= px && px <= x1 && y0 <= py && py <= y1;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// With low 1 and high 3, value 3 becomes 1; a value that already lies below low is only
// incremented.
void CycleNext(int& value, int low, int high) {
    ++value;
    if (value > high) {
        value = low;
    }
}

// With low 1 and high 3, value 1 becomes 3.
void CyclePrev(int& value, int low, int high) {
    --value;
    if (value < low) {
        value = high;
    }
}

// Treats both inputs as infinite lines in slope-intercept form, so the point may lie outside the
// given segments. Example: a through (0,0)-(2,2) and b through (0,2)-(2,0) give ka 1, kb -1, qa 0,
// qb 2, so x = 2 / 2 = 1 and y = 1.
TLineIntersection LineIntersection(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                                   float bx2, float by2) {
    const bool aVertical = ax1 == ax2, bVertical = bx1 == bx2;
    if (aVertical && bVertical) {
        return {};
    }
    const auto slope = [](float x1, float y1, float x2, float y2) { return (y2 - y1) / (x2 - x1); };
    if (aVertical || bVertical) {
        // The vertical line fixes x, and the other line's equation gives y there.
        const float x = aVertical ? ax1 : bx1;
        const float k = aVertical ? slope(bx1, by1, bx2, by2) : slope(ax1, ay1, ax2, ay2);
        const float q = aVertical ? by1 - k * bx1 : ay1 - k * ax1;
        return {x, k * x + q, false};
    }
    const float ka = slope(ax1, ay1, ax2, ay2), kb = slope(bx1, by1, bx2, by2);
    // Exact comparison, so nearly parallel lines return a very distant point rather than None.
    if (ka == kb) {
        return {};
    }
    const float qa = ay1 - ka * ax1, qb = by1 - kb * bx1;
    const float x = (qb - qa) / (ka - kb);
    return {x, ka * x + qa, false};
}

// Table order decides: word 0x06 has bits 0x02 and 0x04 set and returns the 0x02 class.
TSurfaceFactors SurfaceFactors(std::uint32_t cellWord) {
    for (const TSurfaceFactors& surface : SurfaceClasses) {
        if (cellWord & surface.Bit) {
            return surface;
        }
    }
    return {};
}

} // namespace kestrany
