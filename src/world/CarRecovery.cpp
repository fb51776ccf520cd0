#include "world/CarRecovery.h"

#include "world/CellMap.h"
#include "world/MeshGrid.h"
#include "world/Vehicle.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kestrany {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

// Street axes a cell without a mark may lie along, as one of their two ways (world x, y).
struct TAxis {
    int DX, DY;
};
constexpr std::array<TAxis, 4> StreetAxes{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
constexpr int AxisTieCells = 2;            // runs this close to the longest count as equally long
constexpr double AcrossStreetDegrees = 30; // the two ways this close: the nose is across

// Classes below the carriageway's bit: any of them set makes another class the cell's.
constexpr std::uint32_t ClassesBeforeRoad = CellBits::Road - 1;

// The car's heading for a nose pointing along (dx, dy): the tail's angle.
float HeadingOfNose(int dx, int dy) {
    double angle = std::atan2(double(dy), double(dx)) * DegreesPerRadian + 180.0;
    while (angle >= 360.0) {
        angle -= 360.0;
    }
    return float(angle);
}

// Difference of two angles in degrees, 0..180.
double AngleBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

class TRoadSearch {
public:
    TRoadSearch(std::span<const std::uint32_t> words, const TCellBlocked& blocked)
        : Words(words), Blocked(blocked) {}

    bool IsOpenRoad(int x, int y) const {
        return IsCarriageway(GroundCellWord(Words, x, y)) && !(Blocked && Blocked(x, y));
    }

    // Carriageway cells in a straight line through (x, y), itself included; `only` 1 or -1
    // counts one way only.
    int RunLength(int x, int y, const TAxis& axis, int only = 0) const {
        int run = 1;
        for (int way : {1, -1}) {
            if (only != 0 && way != only) {
                continue;
            }
            for (int i = 1; i <= StreetAxisReach; ++i) {
                if (!IsCarriageway(
                        GroundCellWord(Words, x + way * i * axis.DX, y + way * i * axis.DY))) {
                    break;
                }
                ++run;
            }
        }
        return run;
    }

    float HeadingAt(int x, int y, float carHeading) const {
        const std::uint32_t word = GroundCellWord(Words, x, y);
        for (const TDirectionMark& mark : DirectionMarks) {
            if (word & mark.Mask) {
                return HeadingOfNose(mark.DA, -mark.DB); // map rows grow southwards
            }
        }
        return HeadingAlongStreet(x, y, carHeading);
    }

private:
    // Of the axes about as long as the longest, the one nearest to the car's nose; along it,
    // the way nearer to the nose, or, with the nose about across the street, the way that
    // keeps the cell on the right-hand side of the carriageway (the town drives on the right).
    float HeadingAlongStreet(int x, int y, float carHeading) const {
        std::array<int, StreetAxes.size()> runs{};
        int longest = 0;
        for (std::size_t i = 0; i < StreetAxes.size(); ++i) {
            runs[i] = RunLength(x, y, StreetAxes[i]);
            longest = std::max(longest, runs[i]);
        }
        const double nose = carHeading + 180.0;
        const TAxis* best = nullptr;
        double bestTurn = 1e9;
        for (std::size_t i = 0; i < StreetAxes.size(); ++i) {
            const TAxis& axis = StreetAxes[i];
            const double turn = std::min(AngleBetween(NoseAngle(axis.DX, axis.DY), nose),
                                         AngleBetween(NoseAngle(-axis.DX, -axis.DY), nose));
            if (runs[i] + AxisTieCells >= longest && turn < bestTurn) {
                bestTurn = turn;
                best = &axis;
            }
        }
        const TAxis& axis = *best;
        const double forward = AngleBetween(NoseAngle(axis.DX, axis.DY), nose);
        const double backward = AngleBetween(NoseAngle(-axis.DX, -axis.DY), nose);
        int way = forward <= backward ? 1 : -1;
        if (std::fabs(forward - backward) < AcrossStreetDegrees) {
            way = RightHandWay(x, y, axis).value_or(way);
        }
        return HeadingOfNose(way * axis.DX, way * axis.DY);
    }

    // +1 or -1: the way along `axis` that has more carriageway on the driver's left than on
    // the right of the cell; nothing in the middle of the street.
    std::optional<int> RightHandWay(int x, int y, const TAxis& axis) const {
        const TAxis right{axis.DY, -axis.DX}; // the driver's right going along +axis
        const int toRight = RunLength(x, y, right, 1) - 1;
        const int toLeft = RunLength(x, y, right, -1) - 1;
        if (toRight == toLeft) {
            return std::nullopt;
        }
        return toRight < toLeft ? 1 : -1;
    }

    static double NoseAngle(int dx, int dy) { return HeadingOfNose(dx, dy) + 180.0; }

    std::span<const std::uint32_t> Words;
    const TCellBlocked& Blocked;
};

} // namespace

bool IsCarriageway(std::uint32_t word) {
    return (word & CellBits::Road) != 0 && (word & ClassesBeforeRoad) == 0;
}

TCellBlocked SolidObjectsOf(const TMeshGrid& buildings) {
    return [&buildings](int x, int y) {
        for (int layer = 0; layer < TMeshGrid::Layers; ++layer) {
            const int owner = buildings.Cell(layer, x, y).Owner;
            if (owner < 0) {
                continue;
            }
            const TMeshCell& object =
                buildings.Cell(layer, owner / TMeshGrid::Size, owner % TMeshGrid::Size);
            if (layer == 1 || object.Solid) {
                return true;
            }
        }
        return false;
    };
}

std::uint32_t GroundCellWord(std::span<const std::uint32_t> cellMapWords, int x, int y) {
    const int row = TCellMap::Size - 2 - y;
    if (!TCellMap::Inside(x, row) || !TCellMap::Inside(x, y)) {
        return 0;
    }
    return cellMapWords[std::size_t(x) * TCellMap::Size + std::size_t(row)];
}

std::optional<TRoadPlace> FindRoadPlace(std::span<const std::uint32_t> cellMapWords, float x,
                                        float y, float heading, const TCellBlocked& blocked) {
    if (cellMapWords.size() != std::size_t(TCellMap::Size) * TCellMap::Size) {
        throw std::invalid_argument("The road search needs a whole 512 x 512 cell map");
    }
    const TRoadSearch search(cellMapWords, blocked);
    const int cx = int(std::floor(x)), cy = int(std::floor(y));
    std::optional<TRoadPlace> best;
    float bestDistance = float(RecoveryReach) * RecoveryReach + 1;
    for (int gx = cx - RecoveryReach; gx <= cx + RecoveryReach; ++gx) {
        for (int gy = cy - RecoveryReach; gy <= cy + RecoveryReach; ++gy) {
            const float dx = gx + 0.5f - x, dy = gy + 0.5f - y;
            const float distance = dx * dx + dy * dy;
            if (distance < bestDistance && search.IsOpenRoad(gx, gy)) {
                bestDistance = distance;
                best = TRoadPlace{gx + 0.5f, gy + 0.5f, 0};
            }
        }
    }
    if (best) {
        best->Heading = search.HeadingAt(int(best->X), int(best->Y), heading);
    }
    return best;
}

TRoadPlace RecoveryPlace(std::span<const std::uint32_t> cellMapWords, const TVehicle& car,
                         const TCellBlocked& blocked) {
    return FindRoadPlace(cellMapWords, car.X, car.Y, car.Heading, blocked)
        .value_or(TRoadPlace{car.X, car.Y, car.Heading});
}

void PutOnWheels(TVehicle& car, const TRoadPlace& place) {
    car.PlaceAtRest(place.X, place.Y, place.Heading);
}

} // namespace kestrany
