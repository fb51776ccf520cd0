/*
 * Implements the fixed layout of the 512 x 512 car atlas and the projection of model points into
 * it. ToPixel turns a point into fractions along, across and up the body and places them inside
 * the view's rectangle, shrunk by the margin. ToUv and UvOf divide by Size and flip the vertical
 * axis, because pixel rows count from the top while V grows upward.
 */
#include "models/CarAtlas.h"

#include <stdexcept>

namespace datagen {

namespace {

// Each region keeps this margin so that filtering never blends two regions.
constexpr double Margin = 2;

// Shrinks a rectangle by 2 pixels on every side; the Side view {0,0,512,176} becomes
// {2,2,510,174}.
PixelRect Inset(PixelRect r) {
    return {r.X0 + Margin, r.Y0 + Margin, r.X1 - Margin, r.Y1 - Margin};
}

} // namespace

CarAtlas::CarAtlas(const CarBody& body) : L(body.Length), W(body.Width), H(body.Height) {}

// x runs 0..1 from the nose and half runs -1..1 across the width. With L 1.10, x 0.5 gives model x
// 0, and half 1 gives y = W/2.
Vec3 CarAtlas::ModelPoint(float x, float half, float z) const {
    return {-L / 2 + x * L, half * W / 2, z * H};
}

PixelRect CarAtlas::ViewRect(AtlasView view) {
    switch (view) {
    case AtlasView::Side:
        return {0, 0, 512, 176};
    case AtlasView::Top:
        return {0, 176, 512, 352};
    case AtlasView::Front:
        return {0, 352, 144, 512};
    case AtlasView::Rear:
        return {144, 352, 288, 512};
    }
    throw std::invalid_argument("unknown atlas view");
}

PixelRect CarAtlas::RimRect() {
    return {288, 352, 448, 512};
}
PixelRect CarAtlas::TreadRect() {
    return {448, 352, 480, 512};
}

PixelRect CarAtlas::SwatchRect(Finish finish) {
    int slot = 0;
    switch (finish) {
    case Finish::Dark:
        slot = 0;
        break;
    case Finish::Chrome:
        slot = 1;
        break;
    case Finish::Rubber:
        slot = 2;
        break;
    case Finish::Wood:
        slot = 3;
        break;
    case Finish::Ribbed:
        slot = 4;
        break;
    default:
        throw std::invalid_argument("finish has no swatch");
    }
    // Swatches are 32 x 32 squares stacked in columns 480..512 from row 352; slot 4 covers rows
    // 480..512.
    return {480, 352.0 + 32 * slot, 512, 352.0 + 32 * (slot + 1)};
}

Pixel CarAtlas::ToPixel(AtlasView view, Vec3 p) const {
    const PixelRect r = Inset(ViewRect(view));
    const double along = (p.X + L / 2) / L;  // 0 at the nose
    const double up = p.Z / H;               // 0 at the bottom
    const double across = (p.Y + W / 2) / W; // 0 at the car's left (-y)
    switch (view) {
    case AtlasView::Side:
        // Rows count downward, so height is subtracted from the bottom edge: the nose's bottom
        // lands at pixel (2, 174).
        return {r.X0 + along * r.Width(), r.Y1 - up * r.Height()};
    case AtlasView::Top:
        return {r.X0 + along * r.Width(), r.Y1 - across * r.Height()};
    // seen from ahead, the car's left (-y) is on the viewer's right
    case AtlasView::Front:
        return {r.X1 - across * r.Width(), r.Y1 - up * r.Height()};
    case AtlasView::Rear:
        return {r.X0 + across * r.Width(), r.Y1 - up * r.Height()};
    }
    throw std::invalid_argument("unknown atlas view");
}

Vec2 CarAtlas::ToUv(AtlasView view, Vec3 p) const {
    const Pixel px = ToPixel(view, p);
    // V = 1 - Y/Size, so row 174 maps to about 0.66.
    return {static_cast<float>(px.X / Size), static_cast<float>(1.0 - px.Y / Size)};
}

UvRect CarAtlas::UvOf(const PixelRect& rect) {
    const PixelRect r = Inset(rect);
    return {static_cast<float>(r.X0 / Size), static_cast<float>(1.0 - r.Y1 / Size),
            static_cast<float>(r.X1 / Size), static_cast<float>(1.0 - r.Y0 / Size)};
}

} // namespace datagen
