// A picture being drawn: an RAII cairo image surface with the helpers every painter needs.
//
// The canvas owns its surface and context. Shapes are built with the path helpers (or with
// raw cairo calls on `Context()`), then filled, stroked or outlined; text uses the DejaVu
// faces of `FontLibrary`. `Rgba()` hands the pixels to the writers (straight alpha, top row
// first), so pictures, textures and the contact sheet all take the same route.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <cairo.h>

#include "common/Colour.h"
#include "common/FontLibrary.h"
#include "common/Random.h"

namespace datagen {

struct GradientStop {
    double Offset; // 0..1 along the gradient
    Colour Value;  // the colour at that offset
};

enum class TextAlign { Left, Centre, Right };

class Canvas {
public:
    Canvas(int width, int height); // fully transparent
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return W; }
    int Height() const { return H; }
    cairo_t* Context() const { return Cr; }             // raw cairo for shapes the helpers lack
    cairo_surface_t* Surface() const { return Target; } // raw pixels, e.g. to read them back

    // --- paths (added to the current path) -------------------------------------------------
    void Rectangle(double x, double y, double w, double h);
    void RoundedRectangle(double x, double y, double w, double h, double radius);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Polygon(std::initializer_list<double> xy); // x0, y0, x1, y1, ... closed
    void Polygon(const std::vector<double>& xy);

    // --- painting (each consumes the current path unless it says Preserve) --------------------
    void Clear(const Colour& colour); // the whole canvas, no blending
    void Fill(const Colour& colour);
    void FillPreserve(const Colour& colour);
    void Stroke(const Colour& colour, double width);
    void FillAndOutline(const Colour& fill, const Colour& outline, double width);
    void FillLinear(double x0, double y0, double x1, double y1,
                    std::initializer_list<GradientStop> stops, bool preserve = false);
    void FillRadial(double cx, double cy, double r0, double r1,
                    std::initializer_list<GradientStop> stops, bool preserve = false);

    // --- text (y is the baseline) --------------------------------------------------------------
    void SetFont(Typeface typeface, double pixelSize);
    double TextWidth(const std::string& utf8) const;
    void TextPath(const std::string& utf8, double x, double y, TextAlign align = TextAlign::Left);
    void Text(const std::string& utf8, double x, double y, const Colour& colour,
              TextAlign align = TextAlign::Left);
    void OutlinedText(const std::string& utf8, double x, double y, const Colour& fill,
                      const Colour& outline, double outlineWidth,
                      TextAlign align = TextAlign::Left);
    // Breaks the text at spaces into lines no wider than maxWidth; returns the y after the last.
    double WrappedText(const std::string& utf8, double x, double y, double maxWidth,
                       double lineHeight, const Colour& colour);

    // --- texture and composition -------------------------------------------------------------
    // -------------------------------------------------------------------------- Adds luminance
    // grain of the given strength (0..1) to every pixel that has colour.
    void AddGrain(Random& rng, double strength);
    // Paints another canvas scaled into the rectangle (x, y, w, h) with good filtering.
    void Draw(const Canvas& source, double x, double y, double w, double h, double alpha = 1.0);

    // Straight-alpha RGBA bytes, top row first (what the writers and the contact sheet take).
    std::vector<uint8_t> Rgba() const;

private:
    void SetSource(const Colour& colour) const;
    int W, H;
    cairo_surface_t* Target;
    cairo_t* Cr;
};

} // namespace datagen
