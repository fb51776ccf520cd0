/*
 * Turns the cell map's direction marks into a drivable curve. TraceRoute checks the start point,
 * and FollowMarks runs WalkMarks and samples its cells into the curve. WalkMarks moves one cell
 * per StepByMark until the walk returns to its start, cannot move or passes RouteStepLimit. Each
 * step follows only the lowest mark bit of the current cell's word. Diagonal marks move axis by
 * axis, checked against the neighbours' marks.
 */
#include "world/RouteTracing.h"

#include "engine/Report.h"

#include <stdexcept>

namespace kestrany {

namespace {

// Keeps the mark bits and isolates the lowest set one by two's complement: marks 0b0110 give
// 0b0010, and a word with no marks gives 0.
uint32_t LowestMark(uint32_t word) {
    const uint32_t marks = word & CellBits::MarkMask;
    return marks & (~marks + 1);
}

// The word of a neighbour, or 0 (no marks) beyond the map's edge.
uint32_t WordOrNothing(const TCellMap& map, int a, int b) {
    return TCellMap::Inside(a, b) ? map.At(a, b) : 0;
}

// A diagonal mark moves along each axis only where the neighbour carries that axis's mark.
void StepDiagonal(const TCellMap& map, int da, int db, int& a, int& b) {
    const uint32_t horizontal = da > 0 ? CellBits::MarkEast : CellBits::MarkWest;
    const uint32_t vertical = db > 0 ? CellBits::MarkSouth : CellBits::MarkNorth;
    // The horizontal move happens first, so the vertical check looks from the already shifted
    // column. If neither neighbour carries its axis's mark the cell stays put, which WalkMarks
    // reads as stuck.
    if (WordOrNothing(map, a + da, b) & horizontal)
        a += da;
    if (WordOrNothing(map, a, b + db) & vertical)
        b += db;
}

void StepByMark(const TCellMap& map, int& a, int& b) {
    const uint32_t mark = LowestMark(map.At(a, b));
    for (const TDirectionMark& direction : DirectionMarks) {
        if (direction.Mask != mark)
            continue;
        if (direction.DA != 0 && direction.DB != 0)
            StepDiagonal(map, direction.DA, direction.DB, a, b);
        else if (TCellMap::Inside(a + direction.DA, b + direction.DB)) {
            a += direction.DA;
            b += direction.DB;
        }
        // Only the first direction whose mask equals the lowest mark is used; a mark matching none
        // leaves the cell unchanged.
        return;
    }
}

} // namespace

TMarkWalk WalkMarks(int startA, int startB, const TCellMap& map) {
    TMarkWalk walk;
    int a = startA, b = startB;
    for (int step = 0;; ++step) {
        const int previousA = a, previousB = b;
        StepByMark(map, a, b);
        // The cell is recorded before the end checks, so a stuck walk ends with its unchanged cell
        // repeated and a closed walk ends on the start cell.
        walk.Cells.push_back({a, b});
        // The limit is tested before the other ends, so the 20001st step reports TooLong even if
        // that step was stuck or closing.
        if (step + 1 > RouteStepLimit) {
            walk.End = TRouteEnd::TooLong;
            return walk;
        }
        // A walk that could not move has not closed a loop, even when it stands on its start.
        if (a == previousA && b == previousB) {
            walk.End = TRouteEnd::Stuck;
            return walk;
        }
        if (a == startA && b == startB) {
            walk.End = TRouteEnd::Closed;
            return walk;
        }
    }
}

TRouteEnd FollowMarks(int startA, int startB, TBezierCurve& curve, const TCellMap& map,
                      const TRouteNotice& notice) {
    const TMarkWalk walk = WalkMarks(startA, startB, map);
    // Knots go at cells 0, 4, 8 and so on of the walk, each at the cell's centre. The second index
    // is mirrored across the 512-cell map (B 10 gives 511 - 10.5 = 500.5), and the step number is
    // the knot's parameter.
    for (size_t step = 0; step < walk.Cells.size(); step += 4)
        curve.AddPoint(walk.Cells[step].A + 0.5f, 511.0f - (walk.Cells[step].B + 0.5f),
                       static_cast<float>(step));
    // Only an overlong walk is reported; stuck and closed walks return quietly with whatever knots
    // were added.
    if (walk.End == TRouteEnd::TooLong) {
        const std::string text =
            "Track too long " + std::to_string(startA) + ", " + std::to_string(startB);
        if (notice)
            notice(text);
        else
            Report(text, "Error");
    }
    return walk.End;
}

std::unique_ptr<TBezierCurve> TraceRoute(float x, float y, const TCellMap& map,
                                         const TRouteNotice& notice) {
    // Written as a negated range test so that a NaN coordinate also fails and throws.
    if (!(x >= 0 && x < TCellMap::Size && y >= 0 && y < TCellMap::Size))
        throw std::out_of_range("Route start " + std::to_string(x) + ", " + std::to_string(y) +
                                " outside the map");
    const int a = static_cast<int>(x), b = static_cast<int>(y);
    // Checked here so that a start cell without marks throws instead of returning a curve from a
    // walk that never moved.
    if ((map.At(a, b) & CellBits::MarkMask) == 0)
        throw ERouteError("No direction mark at position " + std::to_string(a) + ", " +
                          std::to_string(b));
    auto curve = std::make_unique<TBezierCurve>();
    FollowMarks(a, b, *curve, map, notice);
    // Prepare runs only after every knot has been added.
    curve->Prepare();
    return curve;
}

} // namespace kestrany
