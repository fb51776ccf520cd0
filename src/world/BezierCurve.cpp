/*
 * Builds a piecewise cubic Bézier path through knots given in rising parameter order. AddPoint
 * appends knots, and Prepare then derives each knot's incoming and outgoing tangents from its
 * neighbours. GetPoint evaluates the segment that holds a parameter. ParseCurve turns file records
 * into knots and calls Prepare itself, so a curve read from a file is ready to evaluate.
 */
#include "world/BezierCurve.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kestrany {

void TBezierCurve::AddPoint(float x, float y, float t) {
    TCurvePoint knot;
    knot.X = x;
    knot.Y = y;
    knot.T = t;
    Knots.push_back(knot);
    // The range follows the first and last knots in the order they were added, so knots must
    // arrive in rising T for GetPoint's search to hold.
    ParamMin = Knots.front().T;
    ParamMax = Knots.back().T;
}

void TBezierCurve::Prepare() {
    const size_t n = Knots.size();
    if (n < 2)
        return;
    const float k = TensionValue;
    TCurvePoint& first = Knots[0];
    // An end knot gets a single tangent pointing a third of the way to its only neighbour; its
    // missing side stays zero.
    first.OutX = (Knots[1].X - first.X) * k;
    first.OutY = (Knots[1].Y - first.Y) * k;
    first.InX = first.InY = 0;
    TCurvePoint& last = Knots[n - 1];
    last.InX = (Knots[n - 2].X - last.X) * k;
    last.InY = (Knots[n - 2].Y - last.Y) * k;
    last.OutX = last.OutY = 0;
    for (size_t i = 1; i + 1 < n; ++i)
        PrepareInnerKnot(i);
}

void TBezierCurve::PrepareInnerKnot(size_t i) {
    TCurvePoint& knot = Knots[i];
    const TCurvePoint& before = Knots[i - 1];
    const TCurvePoint& after = Knots[i + 1];
    knot.InX = knot.InY = knot.OutX = knot.OutY = 0;
    // An inner knot's tangents lie along the line from its previous neighbour to its next one,
    // each scaled by the distance to that side. For example, neighbours (0,0) and (6,0) around
    // (3,0) give In (-1,0) and Out (1,0).
    float dx = after.X - before.X;
    float dy = after.Y - before.Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0)
        return;
    dx /= length;
    dy /= length;
    const float a = std::hypot(knot.X - before.X, knot.Y - before.Y) * TensionValue;
    const float b = std::hypot(knot.X - after.X, knot.Y - after.Y) * TensionValue;
    // A knot that sits on its next neighbour keeps zero tangents.
    if (b == 0)
        return;
    knot.InX = -a * dx;
    knot.InY = -a * dy;
    knot.OutX = b * dx;
    knot.OutY = b * dy;
}

bool TBezierCurve::GetPoint(float t, float& x, float& y) const {
    if (Knots.empty())
        return false;
    if (t <= ParamMin || Knots.size() == 1) {
        x = Knots.front().X;
        y = Knots.front().Y;
        return true;
    }
    if (t >= ParamMax) {
        x = Knots.back().X;
        y = Knots.back().Y;
        return true;
    }
    size_t i = 0;
    // t lies strictly between ParamMin and ParamMax here, so the search stops at a knot with index
    // at least 1 before running off the end. For example, knots at T 0, 10 and 20 with t = 15 give
    // i = 2 and u = 0.5.
    while (t > Knots[i].T)
        ++i;
    const TCurvePoint& a = Knots[i - 1];
    const TCurvePoint& b = Knots[i];
    const float u = (t - a.T) / (b.T - a.T);
    const float w = 1.0f - u;
    const float w2 = w * w, w3 = w2 * w, u2 = u * u, u3 = u2 * u;
    // The inner control points are a's knot plus its outgoing tangent and b's knot plus its
    // incoming tangent.
    x = w3 * a.X + 3 * u * w2 * (a.X + a.OutX) + 3 * u2 * w * (b.X + b.InX) + u3 * b.X;
    y = w3 * a.Y + 3 * u * w2 * (a.Y + a.OutY) + 3 * u2 * w * (b.Y + b.InY) + u3 * b.Y;
    return true;
}

std::unique_ptr<TBezierCurve> LoadCurve(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EInOutError("Curve file " + fileName + " cannot be opened");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (file.bad())
        throw EInOutError("Curve file " + fileName + " cannot be read");
    return ParseCurve(bytes, fileName);
}

std::unique_ptr<TBezierCurve> ParseCurve(const std::vector<std::uint8_t>& bytes,
                                         const std::string& sourceName) {
    // A zero-length input passes this check and gives a curve without knots, which Prepare leaves
    // alone.
    if (bytes.size() % CurveRecordSize != 0)
        throw EInOutError("Curve file " + sourceName + ": last record truncated (" +
                          std::to_string(bytes.size()) + " bytes)");
    auto curve = std::make_unique<TBezierCurve>();
    for (size_t at = 0; at < bytes.size(); at += CurveRecordSize) {
        TCurveFileRecord record;
        std::memcpy(&record, bytes.data() + at, CurveRecordSize); // little-endian host
        // Each cell maps to its centre, and J is mirrored: J = 0 becomes 510.5 and J = 511 becomes
        // 0.5.
        curve->AddPoint(record.I + 0.5f, 511.0f - (record.J + 0.5f), static_cast<float>(record.T));
    }
    curve->Prepare();
    return curve;
}

} // namespace kestrany
