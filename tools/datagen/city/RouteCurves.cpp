/*
 * Finds the cheapest street path across the ground's cell grid using Dijkstra's algorithm and
 * turns it into curve knots. PlanRoute prices each step by the lane of the cell it enters and
 * rebuilds the path from the previous-cell table. It keeps every second cell plus the last one as
 * knots. WriteCurveFile then stores those knots as raw 32-bit triples.
 */
#include "city/RouteCurves.h"

#include <algorithm>
#include <queue>
#include <stdexcept>
#include <string>

#include "common/BmpWriter.h"
#include "common/ByteWriter.h"

namespace datagen::city {

namespace {

constexpr int N = TCityGround::Size;
constexpr int KnotSpacing = 2;

// A step against the lane's own direction, or across the lanes, costs more than one with it.
int StepCost(const TGroundCell& cell, int dx, int dy) {
    int along = 0;
    switch (cell.Lane) {
    case 'E':
        along = dx;
        break;
    case 'W':
        along = -dx;
        break;
    case 'N':
        along = dy;
        break;
    case 'S':
        along = -dy;
        break;
    default:
        return 2;
    }
    // Worked costs for an 'E' cell: entering it with dx = 1 costs 1, with dy = ±1 costs 3, and
    // with dx = -1 costs 6. A cell with no lane letter costs 2 from any direction.
    return along > 0 ? 1 : along < 0 ? 6 : 3;
}

} // namespace

std::vector<TRouteKnot> PlanRoute(const TCityGround& ground, int fromX, int fromY, int toX, int toY,
                                  const TCellRect& keepOut) {
    constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<int> cost(size_t(N) * N, INT32_MAX), previous(size_t(N) * N, -1);
    using TEntry = std::pair<int, int>; // cost, cell index
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> queue;
    // Cells are indexed x * N + y, so index / N and index % N give back x and y.
    const int start = fromX * N + fromY, goal = toX * N + toY;
    cost[size_t(start)] = 0;
    queue.push({0, start});
    while (!queue.empty()) {
        const auto [c, index] = queue.top();
        queue.pop();
        // Outdated queue entries are left in place rather than updated, so any entry whose cost is
        // above its cell's best known cost is skipped.
        if (c > cost[size_t(index)])
            continue;
        if (index == goal)
            break;
        const int x = index / N, y = index % N;
        for (const auto& step : Steps) {
            const int nx = x + step[0], ny = y + step[1];
            // The start cell is never tested, but every cell entered, the goal included, must be
            // inside the grid, drivable and outside keepOut.
            if (!TCityGround::Inside(nx, ny) || !ground.IsDrivable(nx, ny) ||
                keepOut.Contains(nx, ny))
                continue;
            const int next = nx * N + ny, total = c + StepCost(ground.At(nx, ny), step[0], step[1]);
            if (total < cost[size_t(next)]) {
                cost[size_t(next)] = total;
                previous[size_t(next)] = index;
                queue.push({total, next});
            }
        }
    }
    // The goal keeps -1 when no step reached it, and also when the goal is the start cell itself.
    if (previous[size_t(goal)] < 0)
        throw std::logic_error("No street route from " + std::to_string(fromX) + ", " +
                               std::to_string(fromY) + " to " + std::to_string(toX) + ", " +
                               std::to_string(toY));
    std::vector<int> path;
    for (int index = goal; index >= 0; index = previous[size_t(index)])
        path.push_back(index);
    std::reverse(path.begin(), path.end());
    std::vector<TRouteKnot> knots;
    // Knots fall on steps 0, 2, 4 and so on, and the last step is always added. A 6-cell path
    // gives steps 0, 2, 4 and 5.
    for (size_t step = 0; step < path.size(); ++step)
        if (step % KnotSpacing == 0 || step + 1 == path.size()) {
            const int x = path[step] / N, y = path[step] % N;
            knots.push_back({x, N - 2 - y, static_cast<int32_t>(step)});
        }
    return knots;
}

// Writes only the knots, three 32-bit integers each in I, J, T order, with no count or header
// before them.
void WriteCurveFile(const std::filesystem::path& file, const std::vector<TRouteKnot>& knots) {
    ByteWriter out;
    for (const TRouteKnot& knot : knots) {
        out.I32(knot.I);
        out.I32(knot.J);
        out.I32(knot.T);
    }
    WriteFileBytes(file, out.Bytes);
}

} // namespace datagen::city
