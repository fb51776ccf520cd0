/*
 * Free 3D vector arithmetic on TVector, plus a 2D point-in-triangle test. Each function that
 * writes a result first computes all three components into locals and only then assigns them.
 * VectorNormalize reuses VectorScale, and MatrixMulVector reuses VectorDot once for each matrix
 * row.
 */
#include "engine/Vector.h"

#include <cmath>

namespace kestrany {

TVector MakeVector(float x, float y, float z) {
    return TVector{x, y, z, 0};
}

float VectorDot(const TVector& a, const TVector& b) {
    const double sum = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    return float(sum);
}

void VectorAdd(TVector& out, const TVector& a, const TVector& b) {
    const float x = a.x + b.x, y = a.y + b.y, z = a.z + b.z;
    out.x = x;
    out.y = y;
    out.z = z;
}

void VectorSub(TVector& out, const TVector& a, const TVector& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    out.x = x;
    out.y = y;
    out.z = z;
}

void VectorScale(TVector& out, const TVector& v, float s) {
    const float x = v.x * s, y = v.y * s, z = v.z * s;
    out.x = x;
    out.y = y;
    out.z = z;
}

void VectorNormalize(TVector& out, const TVector& v) {
    const float length =
        float(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
    // Only an exact zero length is skipped, so any nonzero vector is scaled. For example, (3, 0,
    // 4) has length 5 and inverse 0.2, which gives (0.6, 0, 0.8).
    if (length == 0) {
        return;
    }
    const float inverse = 1.0f / length;
    VectorScale(out, v, inverse);
}

void VectorRotateY(TVector& out, const TVector& v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // The copy lets out alias v: out.x is written before out.z is computed, and out.z still needs
    // the original x.
    const TVector source = v;
    // For example, an angle of pi/2 gives c = 0 and s = 1, so (1, 0, 0) becomes (0, 0, -1).
    out.x = source.x * c + source.z * s;
    out.y = source.y;
    out.z = source.z * c - source.x * s;
}

void MatrixMulVector(TVector& out, const TMatrix3x4& m, const TVector& v) {
    // The rows start at stride 4, so entries 3, 7 and 11 are never read.
    const TVector row0{m[0], m[1], m[2], 0}, row1{m[4], m[5], m[6], 0}, row2{m[8], m[9], m[10], 0};
    const float x = VectorDot(row0, v), y = VectorDot(row1, v), z = VectorDot(row2, v);
    out.x = x;
    out.y = y;
    out.z = z;
}

bool PointInTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float px,
                     float py) {
    // The orientation is the cross product of the edges p1->p2 and p2->p3, and its sign decides
    // whether inside means every strict side test is false or every one is true. For example, with
    // (0,0), (1,0), (0,1) the orientation is 1, and for the point (0.2, 0.2) the tests e1, e2 and
    // e3 compare 0 > 0.2, -0.8 > -0.2 and -0.2 > 0, so all are false and the point is inside.
    const float orientation = (x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2);
    const bool e1 = (y2 - y1) * (px - x1) > (x2 - x1) * (py - y1);
    const bool e2 = (y3 - y2) * (px - x2) > (x3 - x2) * (py - y2);
    const bool e3 = (y1 - y3) * (px - x3) > (x1 - x3) * (py - y3);
    if (orientation >= 0) {
        return !e1 && !e2 && !e3;
    }
    return e1 && e2 && e3;
}

} // namespace kestrany
