// TBezierCurve: the piecewise cubic path an AI car drives, through knots with their own
// parameters, in the city's ground plane (cell units). LoadCurve reads a .cur file of 12-byte
// knot records (cell i, cell j, parameter). Whoever creates a curve owns it; the curve owns its
// knots. Evaluation is by parameter, single precision throughout, as the traffic code expects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileReading.h"

namespace kestrany {

struct TCurvePoint {
    float X = 0, Y = 0;       // the knot
    float InX = 0, InY = 0;   // knot -> second control point of the segment ending here
    float OutX = 0, OutY = 0; // knot -> first control point of the segment starting here
    float T = 0;              // curve parameter of the knot
};

class TBezierCurve {
public:
    void AddPoint(float x, float y, float t);         // a knot with zero tangents
    void Prepare();                                   // tangents of every knot
    bool GetPoint(float t, float& x, float& y) const; // false (x, y untouched) when empty

    float Tension() const { return TensionValue; } // 1/3, fixed
    float TMin() const { return ParamMin; }        // T of the first knot; 0 when empty
    float TMax() const { return ParamMax; }        // T of the last knot; 0 when empty
    const std::vector<TCurvePoint>& Points() const { return Knots; }

private:
    void PrepareInnerKnot(size_t i);

    float TensionValue = 1.0f / 3.0f;
    float ParamMin = 0;
    float ParamMax = 0;
    std::vector<TCurvePoint> Knots;
};

// One knot record of a curve file: cell [I][J] and parameter T.
struct TCurveFileRecord {
    int32_t I, J, T;
};

inline constexpr size_t CurveRecordSize = 12;

// Reads and prepares a curve file. Missing file or a length that is not a whole number of
// records: EInOutError. An empty file gives a curve without knots.
std::unique_ptr<TBezierCurve> LoadCurve(const std::string& fileName);

// The same from a curve file's bytes; `sourceName` only names them in the error.
std::unique_ptr<TBezierCurve> ParseCurve(const std::vector<std::uint8_t>& bytes,
                                         const std::string& sourceName);

} // namespace kestrany
