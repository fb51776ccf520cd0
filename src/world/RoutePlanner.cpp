#include "world/RoutePlanner.h"

#include "world/CellMap.h"
#include "world/MeshGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

namespace kestrany {

namespace {

// Cost of one cell by its surface class, the lowest class bit of the word deciding (as for the
// car's speed factor). Dearer classes are those where a car is slow or meets people.
struct TSurfaceCost {
    std::uint32_t Bit;
    float Cost;
};
constexpr std::array<TSurfaceCost, 8> SurfaceCosts{{
    {0x01, 8.0f},             // lawns, flower beds, gravel paths
    {CellBits::Water, -1.0f}, // river, harbour, canal: never
    {0x04, 1.6f},             // cobbled squares
    {0x08, 3.0f},
    {0x10, 1.6f}, // pavements, squares, quays, yards (the road bit is higher, see below)
    {0x20, 6.0f}, // meadows, railway, gardens
    {CellBits::Road, 1.0f},
    {0x80, 3.0f},
}};
constexpr float PavementCost = 3.0f; // a walk cell that is not also a square or yard
constexpr float Diagonal = 1.41421356f;

struct TStep {
    int DX, DY;
    float Length;
};
constexpr std::array<TStep, 8> Steps{{
    {1, 0, 1},
    {-1, 0, 1},
    {0, 1, 1},
    {0, -1, 1},
    {1, 1, Diagonal},
    {1, -1, Diagonal},
    {-1, 1, Diagonal},
    {-1, -1, Diagonal},
}};

// The world direction of a cell's lowest mark; the map's b grows southwards, the world's y
// northwards.
std::optional<std::pair<int, int>> MarkDirection(std::uint32_t marks) {
    for (const TDirectionMark& mark : DirectionMarks) {
        if (marks & mark.Mask) {
            return std::pair{mark.DA, -mark.DB};
        }
    }
    return std::nullopt;
}

int CellOf(float v) {
    return int(std::floor(v));
}

// The nearest open cell to (x, y) within `slack` cells (the cell itself first).
std::optional<std::pair<int, int>> NearestOpen(const TDriveGrid& grid, int x, int y, int slack) {
    std::optional<std::pair<int, int>> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (int dx = -slack; dx <= slack; ++dx) {
        for (int dy = -slack; dy <= slack; ++dy) {
            const int distance = dx * dx + dy * dy;
            if (distance < bestDistance && !grid.IsBlocked(x + dx, y + dy)) {
                best = std::pair{x + dx, y + dy};
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

TDriveGrid::TDriveGrid()
    : Costs(std::size_t(Size) * Size, Blocked), MarkBits(std::size_t(Size) * Size, 0) {}

float TDriveGrid::SurfaceCost(std::uint32_t word) {
    for (const TSurfaceCost& surface : SurfaceCosts) {
        if (word & surface.Bit) {
            if (surface.Bit == CellBits::Walk && !(word & CellBits::Road)) {
                return PavementCost;
            }
            return surface.Cost;
        }
    }
    return Blocked;
}

TDriveGrid TDriveGrid::FromCity(std::span<const std::uint32_t> words, const TMeshGrid& buildings) {
    TDriveGrid grid;
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            const std::uint32_t word = words[std::size_t(x) * Size + std::size_t(Size - 1 - y)];
            grid.SetCost(x, y, SurfaceCost(word));
            grid.SetMarks(x, y, word & CellBits::MarkMask);
        }
    }
    // The boxes stand where the building pass puts them: centred on the object, its extent
    // wide. An object is known by the cells that name it their owner (its origin cell may have
    // been covered by a later object).
    for (int layer = 0; layer < TMeshGrid::Layers; ++layer) {
        std::vector<bool> seen(std::size_t(Size) * Size, false);
        for (int cell = 0; cell < Size * Size; ++cell) {
            const int owner = buildings.Cell(layer, cell / Size, cell % Size).Owner;
            if (owner < 0 || seen[std::size_t(owner)]) {
                continue;
            }
            seen[std::size_t(owner)] = true;
            const TMeshCell& object = buildings.Cell(layer, owner / Size, owner % Size);
            if (layer == 1 || object.Solid) {
                const float hx = object.Extent.x / 2, hy = object.Extent.y / 2;
                grid.Block(object.Centre.x - hx, object.Centre.y - hy, object.Centre.x + hx,
                           object.Centre.y + hy);
            }
        }
    }
    grid.AddWallMargins();
    return grid;
}

float TDriveGrid::Cost(int x, int y) const {
    return Inside(x, y) ? Costs[Index(x, y)] : Blocked;
}

std::uint32_t TDriveGrid::Marks(int x, int y) const {
    return Inside(x, y) ? std::uint32_t(MarkBits[Index(x, y)]) << 8 : 0;
}

void TDriveGrid::SetCost(int x, int y, float cost) {
    if (Inside(x, y)) {
        Costs[Index(x, y)] = cost < 0 ? Blocked : cost;
    }
}

void TDriveGrid::SetMarks(int x, int y, std::uint32_t marks) {
    if (Inside(x, y)) {
        MarkBits[Index(x, y)] = std::uint16_t((marks & CellBits::MarkMask) >> 8);
    }
}

void TDriveGrid::Block(float x0, float y0, float x1, float y1) {
    // A box that merely touches a cell's border does not block it.
    constexpr float Touch = 0.05f;
    for (int x = CellOf(x0 + Touch); x <= CellOf(x1 - Touch); ++x) {
        for (int y = CellOf(y0 + Touch); y <= CellOf(y1 - Touch); ++y) {
            SetCost(x, y, Blocked);
        }
    }
}

void TDriveGrid::AddWallMargins() {
    std::vector<float> margins(Costs.size(), 0);
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            if (IsBlocked(x, y)) {
                continue;
            }
            float& margin = margins[Index(x, y)];
            for (int dx = -2; dx <= 2 && margin < BesideBlockedCost; ++dx) {
                for (int dy = -2; dy <= 2; ++dy) {
                    if (IsBlocked(x + dx, y + dy)) {
                        const bool beside = std::abs(dx) <= 1 && std::abs(dy) <= 1;
                        margin = std::max(margin, beside ? BesideBlockedCost : NearBlockedCost);
                    }
                }
            }
        }
    }
    for (std::size_t i = 0; i < Costs.size(); ++i) {
        Costs[i] += margins[i];
    }
}

float TDriveGrid::WrongWayPenalty(int x, int y, int dx, int dy) const {
    const auto direction = MarkDirection(Marks(x, y));
    if (!direction) {
        return 0;
    }
    return direction->first * dx + direction->second * dy < 0 ? WrongWayCost : 0;
}

std::vector<TGroundPoint> PlanRoute(const TDriveGrid& grid, TGroundPoint from, TGroundPoint to,
                                    int goalSlack) {
    const int fx = CellOf(from.X), fy = CellOf(from.Y);
    const int tx = CellOf(to.X), ty = CellOf(to.Y);
    if (!TDriveGrid::Inside(fx, fy) || !TDriveGrid::Inside(tx, ty)) {
        return {};
    }
    const auto goal = NearestOpen(grid, tx, ty, goalSlack);
    const auto start =
        grid.IsBlocked(fx, fy) ? NearestOpen(grid, fx, fy, 2) : std::optional{std::pair{fx, fy}};
    if (!goal || !start) {
        return {};
    }
    constexpr int Size = TDriveGrid::Size;
    const auto index = [](int x, int y) { return x * Size + y; };
    const int goalIndex = index(goal->first, goal->second);
    std::vector<float> spent(std::size_t(Size) * Size, std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(std::size_t(Size) * Size, -1);
    const auto estimate = [&](int x, int y) {
        return std::hypot(float(x - goal->first), float(y - goal->second));
    };
    using TOpen = std::pair<float, int>; // (spent + estimate, cell)
    std::priority_queue<TOpen, std::vector<TOpen>, std::greater<>> open;
    const int startIndex = index(start->first, start->second);
    spent[std::size_t(startIndex)] = 0;
    open.push({estimate(start->first, start->second), startIndex});
    while (!open.empty()) {
        const auto [priority, cell] = open.top();
        open.pop();
        const int x = cell / Size, y = cell % Size;
        if (priority > spent[std::size_t(cell)] + estimate(x, y) + 1e-3f) {
            continue; // an older, dearer entry of a cell already improved
        }
        if (cell == goalIndex) {
            break;
        }
        for (const TStep& step : Steps) {
            const int nx = x + step.DX, ny = y + step.DY;
            if (grid.IsBlocked(nx, ny)) {
                continue;
            }
            // A diagonal step may not cut the corner of a blocked cell.
            if (step.DX != 0 && step.DY != 0 &&
                (grid.IsBlocked(x + step.DX, y) || grid.IsBlocked(x, y + step.DY))) {
                continue;
            }
            const float cost = step.Length * (grid.Cost(x, y) + grid.Cost(nx, ny)) / 2 +
                               grid.WrongWayPenalty(x, y, step.DX, step.DY) +
                               grid.WrongWayPenalty(nx, ny, step.DX, step.DY);
            const int next = index(nx, ny);
            const float total = spent[std::size_t(cell)] + cost;
            if (total < spent[std::size_t(next)]) {
                spent[std::size_t(next)] = total;
                cameFrom[std::size_t(next)] = cell;
                open.push({total + estimate(nx, ny), next});
            }
        }
    }
    if (!std::isfinite(spent[std::size_t(goalIndex)])) {
        return {};
    }
    std::vector<TGroundPoint> route;
    for (int cell = goalIndex; cell != -1; cell = cameFrom[std::size_t(cell)]) {
        route.push_back({float(cell / Size) + 0.5f, float(cell % Size) + 0.5f});
    }
    std::reverse(route.begin(), route.end());
    return route;
}

float RouteLength(std::span<const TGroundPoint> route) {
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        length += std::hypot(route[i].X - route[i - 1].X, route[i].Y - route[i - 1].Y);
    }
    return length;
}

} // namespace kestrany
