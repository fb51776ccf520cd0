// Any bytes through the curve file parser: it must build a prepared curve or raise its input
// error, and the curve must give a finite point anywhere between its first and last parameter.
#include "engine/FileReading.h"
#include "world/BezierCurve.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void CheckFinitePoint(const kestrany::TBezierCurve& curve, float t) {
    float x = 0, y = 0;
    if (!curve.GetPoint(t, x, y) || !std::isfinite(x) || !std::isfinite(y))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const auto curve = ParseCurve(bytes, "fuzz.cur");
        if (curve->Points().size() != size / CurveRecordSize)
            std::abort();
        if (curve->Points().empty())
            return 0;
        constexpr int Steps = 16;
        for (int step = 0; step <= Steps; ++step) {
            const float u = static_cast<float>(step) / Steps;
            CheckFinitePoint(*curve, curve->TMin() + (curve->TMax() - curve->TMin()) * u);
        }
        for (const TCurvePoint& knot : curve->Points())
            CheckFinitePoint(*curve, knot.T);
    } catch (const EInOutError&) {
    }
    return 0;
}
