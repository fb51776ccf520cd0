// TVector: the engine's 3D vector, and the few pure functions every module does its geometry
// with. World coordinates have x and y on the ground and z up.
//
// The fourth slot `w` travels with the vector (it keeps the 16-byte layout of a single-precision
// physics vector) but no function reads or computes it: each function writes only x, y and z of
// its result, so an in-place call keeps the destination's w. Every function reads all of its
// inputs before writing, so source and destination may be the same object.
#pragma once

namespace kestrany {

struct TVector {
    float x = 0, y = 0, z = 0, w = 0;
};

// A 3x4 rotation matrix in the physics library's layout: three rows of four, the fourth entry of
// each row ignored.
using TMatrix3x4 = float[12];

TVector MakeVector(float x, float y, float z);                    // (x, y, z), w 0
float VectorDot(const TVector& a, const TVector& b);              // summed in double, rounded once
void VectorAdd(TVector& out, const TVector& a, const TVector& b); // out := a + b
void VectorSub(TVector& out, const TVector& a, const TVector& b); // out := a - b
void VectorScale(TVector& out, const TVector& v, float s);        // out := v * s
void VectorNormalize(TVector& out, const TVector& v);             // out untouched when v is zero
void VectorRotateY(TVector& out, const TVector& v, float angle);  // about +y, radians
void MatrixMulVector(TVector& out, const TMatrix3x4& m, const TVector& v); // rows . v

// Whether (px, py) lies in the plane triangle. Points on an edge count as inside for a
// counter-clockwise (or degenerate) triangle and as outside for a clockwise one.
bool PointInTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float px,
                     float py);

} // namespace kestrany
