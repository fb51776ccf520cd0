#include "game/targets/LocatorSprite.h"

#include "engine/GameHelpers.h"
#include "engine/Resources.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kestrany {

namespace {

constexpr float Reach = 1000; // the far end of the line from the car, in pixels
constexpr float Margin = 20;  // the arrows' rectangle lies this far inside the screen
constexpr float Left = Margin, Right = 640 - Margin, Bottom = Margin, Top = 480 - Margin;

struct TEdge {
    TScreenPoint A, B;
};

constexpr std::array<TEdge, 4> MarginEdges{{
    {{Left, Bottom}, {Right, Bottom}},
    {{Left, Top}, {Right, Top}},
    {{Left, Bottom}, {Left, Top}},
    {{Right, Bottom}, {Right, Top}},
}};

float SquaredDistance(TScreenPoint a, TScreenPoint b) {
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// p lies on the segment a-b (p is already on its line): no farther from either end than the ends
// are from each other.
bool OnSegment(TScreenPoint p, TScreenPoint a, TScreenPoint b) {
    const float length = SquaredDistance(a, b);
    return SquaredDistance(p, a) <= length && SquaredDistance(p, b) <= length;
}

} // namespace

TLocatorPlace PlaceLocator(TScreenPoint car, TScreenPoint target) {
    float dx = target.X - car.X, dy = target.Y - car.Y;
    const float length = std::hypot(dx, dy);
    if (length != 0) {
        dx *= Reach / length;
        dy *= Reach / length;
    }
    TLocatorPlace place;
    // The picture points up; a counter-clockwise turn by (direction - 90) makes it point along
    // the direction.
    place.Angle = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float> - 90;
    const TScreenPoint far{car.X + dx, car.Y + dy};
    for (const TEdge& edge : MarginEdges) {
        const TLineIntersection cross =
            LineIntersection(car.X, car.Y, far.X, far.Y, edge.A.X, edge.A.Y, edge.B.X, edge.B.Y);
        if (cross.None) {
            continue;
        }
        const TScreenPoint p{cross.X, cross.Y};
        if (OnSegment(p, car, far) && OnSegment(p, edge.A, edge.B)) {
            place.Centre = TScreenPoint{std::nearbyint(p.X), std::nearbyint(p.Y)};
            break;
        }
    }
    return place;
}

TLocatorSprite::TLocatorSprite()
    : TSprite(Resources.GetTexture("sipka_target"), 0, 0, LargeSize, LargeSize, 255) {}

void TLocatorSprite::Place(const TLocatorPlace& place) {
    Angle = place.Angle;
    if (place.Centre) {
        SetCenter(int(place.Centre->X), int(place.Centre->Y));
    }
}

void TLocatorSprite::SetProminence(std::uint8_t alpha, int size) {
    const int centreX = X + Width / 2, centreY = Y + Height / 2;
    Alpha = alpha;
    Width = Height = size;
    SetCenter(centreX, centreY);
}

} // namespace kestrany
