/*
 * Wraps one cairo ARGB32 image surface and its context as a drawing canvas. Path helpers add
 * sub-paths to the context's current path. The painting methods set a colour or gradient source
 * and then fill or stroke, consuming the path unless they preserve it. Text is placed by measuring
 * its advance width. AddGrain and Rgba work on the surface's raw premultiplied pixels after a
 * flush, so pending drawing lands first.
 */
#include "common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace datagen {

namespace {

void AddStops(cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops) {
    for (const auto& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.Offset, stop.Value.R, stop.Value.G,
                                          stop.Value.B, stop.Value.A);
}

// Rounds to the nearest integer and clamps to 0..255, so 255.6 becomes 255 and -0.4 becomes 0.
uint8_t ClampByte(double value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

Canvas::Canvas(int width, int height) : W(width), H(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("canvas size must be positive");
    Target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    Cr = cairo_create(Target);
    // A failed surface leaves the context in an error state too, so this one check covers both
    // creations.
    if (cairo_status(Cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo could not create a canvas");
    cairo_set_line_join(Cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(Cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(Cr);
    cairo_surface_destroy(Target);
}

void Canvas::SetSource(const Colour& colour) const {
    cairo_set_source_rgba(Cr, colour.R, colour.G, colour.B, colour.A);
}

void Canvas::Rectangle(double x, double y, double w, double h) {
    cairo_rectangle(Cr, x, y, w, h);
}

void Canvas::RoundedRectangle(double x, double y, double w, double h, double radius) {
    // The radius is capped at half the width and height so the four corner arcs never overlap; a
    // 10 x 4 box with radius 5 gets radius 2.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(Cr);
    cairo_arc(Cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(Cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(Cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(Cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(Cr);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
    // The unit circle is traced under a scaled transform that is then restored, so the stored path
    // is an ellipse in canvas units and a later stroke keeps an unscaled pen.
    cairo_save(Cr);
    cairo_translate(Cr, cx, cy);
    cairo_scale(Cr, rx, ry);
    cairo_new_sub_path(Cr);
    cairo_arc(Cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(Cr);
}

void Canvas::Polygon(std::initializer_list<double> xy) {
    Polygon(std::vector<double>(xy));
}

void Canvas::Polygon(const std::vector<double>& xy) {
    cairo_new_sub_path(Cr);
    // Values are taken in pairs and an odd trailing value is ignored; the first line_to after a
    // new sub-path acts as a move.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        cairo_line_to(Cr, xy[i], xy[i + 1]);
    cairo_close_path(Cr);
}

void Canvas::Clear(const Colour& colour) {
    cairo_save(Cr);
    // The SOURCE operator replaces pixels instead of blending, so a transparent colour erases.
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    SetSource(colour);
    cairo_paint(Cr);
    cairo_restore(Cr);
}

void Canvas::Fill(const Colour& colour) {
    SetSource(colour);
    cairo_fill(Cr);
}

void Canvas::FillPreserve(const Colour& colour) {
    SetSource(colour);
    cairo_fill_preserve(Cr);
}

void Canvas::Stroke(const Colour& colour, double width) {
    SetSource(colour);
    cairo_set_line_width(Cr, width);
    cairo_stroke(Cr);
}

void Canvas::FillAndOutline(const Colour& fill, const Colour& outline, double width) {
    FillPreserve(fill);
    Stroke(outline, width);
}

void Canvas::FillLinear(double x0, double y0, double x1, double y1,
                        std::initializer_list<GradientStop> stops, bool preserve) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    cairo_set_source(Cr, pattern);
    // The pattern is released right after painting; cairo keeps its own reference while the
    // pattern is the source.
    preserve ? cairo_fill_preserve(Cr) : cairo_fill(Cr);
    cairo_pattern_destroy(pattern);
}

void Canvas::FillRadial(double cx, double cy, double r0, double r1,
                        std::initializer_list<GradientStop> stops, bool preserve) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    AddStops(pattern, stops);
    cairo_set_source(Cr, pattern);
    preserve ? cairo_fill_preserve(Cr) : cairo_fill(Cr);
    cairo_pattern_destroy(pattern);
}

void Canvas::SetFont(Typeface typeface, double pixelSize) {
    cairo_set_font_face(Cr, FontLibrary::Instance().CairoFace(typeface));
    cairo_set_font_size(Cr, pixelSize);
}

double Canvas::TextWidth(const std::string& utf8) const {
    cairo_text_extents_t extents;
    cairo_text_extents(Cr, utf8.c_str(), &extents);
    return extents.x_advance;
}

void Canvas::TextPath(const std::string& utf8, double x, double y, TextAlign align) {
    const double width = TextWidth(utf8);
    // Alignment shifts the start by the advance width: centring text 40 wide at x 100 starts it at
    // 80.
    const double shift = align == TextAlign::Centre  ? width / 2
                         : align == TextAlign::Right ? width
                                                     : 0.0;
    cairo_move_to(Cr, x - shift, y);
    cairo_text_path(Cr, utf8.c_str());
}

void Canvas::Text(const std::string& utf8, double x, double y, const Colour& colour,
                  TextAlign align) {
    TextPath(utf8, x, y, align);
    Fill(colour);
}

void Canvas::OutlinedText(const std::string& utf8, double x, double y, const Colour& fill,
                          const Colour& outline, double outlineWidth, TextAlign align) {
    TextPath(utf8, x, y, align);
    SetSource(outline);
    // The stroke is centred on the glyph outline and the fill then covers its inner half, so
    // doubling the width leaves outlineWidth showing outside.
    cairo_set_line_width(Cr, outlineWidth * 2);
    cairo_stroke_preserve(Cr);
    Fill(fill);
}

double Canvas::WrappedText(const std::string& utf8, double x, double y, double maxWidth,
                           double lineHeight, const Colour& colour) {
    std::istringstream words(utf8);
    std::string line;
    // Reading with >> splits at any whitespace and drops repeats. A word wider than maxWidth still
    // gets a line of its own, since only a non-empty line is broken.
    for (std::string word; words >> word;) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(candidate) > maxWidth) {
            Text(line, x, y, colour);
            y += lineHeight;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) {
        Text(line, x, y, colour);
        y += lineHeight;
    }
    return y;
}

void Canvas::AddGrain(Random& rng, double strength) {
    cairo_surface_flush(Target);
    unsigned char* data = cairo_image_surface_get_data(Target);
    const int stride = cairo_image_surface_get_stride(Target);
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x) {
            const uint32_t pixel = row[x];
            const int alpha = pixel >> 24;
            // The noise is drawn before the transparent-pixel check, so every pixel takes one
            // random number. It is scaled by alpha because the stored channels are premultiplied.
            const double noise = (rng.Uniform() - 0.5) * 2 * strength * alpha;
            if (alpha == 0)
                continue;
            auto channel = [&](int shift) {
                const int value = static_cast<int>((pixel >> shift) & 0xFF);
                // Each channel is clamped to 0..alpha, which keeps the premultiplied pixel valid.
                return static_cast<uint32_t>(
                    std::clamp<long>(std::lround(value + noise), 0, alpha));
            };
            row[x] = (static_cast<uint32_t>(alpha) << 24) | (channel(16) << 16) |
                     (channel(8) << 8) | channel(0);
        }
    }
    // Tells cairo the pixels were changed directly, so later drawing and reads see them.
    cairo_surface_mark_dirty(Target);
}

void Canvas::Draw(const Canvas& source, double x, double y, double w, double h, double alpha) {
    cairo_surface_flush(source.Target);
    cairo_save(Cr);
    cairo_translate(Cr, x, y);
    cairo_scale(Cr, w / source.W, h / source.H);
    // bilinear/box filtering with padded edges: the sharper filters ring and fade the edges
    cairo_rectangle(Cr, 0, 0, source.W, source.H);
    // Clipping to the scaled source rectangle stops the padded extend from smearing edge pixels
    // across the rest of the canvas.
    cairo_clip(Cr);
    cairo_set_source_surface(Cr, source.Target, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(Cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(Cr, alpha);
    cairo_restore(Cr);
}

std::vector<uint8_t> Canvas::Rgba() const {
    cairo_surface_flush(Target);
    const unsigned char* data = cairo_image_surface_get_data(Target);
    const int stride = cairo_image_surface_get_stride(Target);
    std::vector<uint8_t> rgba(static_cast<size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x) {
            const uint32_t pixel = row[x];
            const int alpha = pixel >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * W + x) * 4];
            // cairo stores premultiplied colour; the bitmaps want it straight
            const auto straight = [&](int shift) {
                const int value = (pixel >> shift) & 0xFF;
                // Undoes premultiplication: a channel of 64 at alpha 128 gives 64 * 255 / 128 =
                // 127.5, rounded to 128. Fully transparent pixels come out as zeros.
                return alpha == 0 ? uint8_t{0} : ClampByte(value * 255.0 / alpha);
            };
            // Cairo packs each pixel as a 32-bit word with blue in the low byte, so shifts of 16,
            // 8 and 0 give red, green and blue.
            out[0] = straight(16);
            out[1] = straight(8);
            out[2] = straight(0);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return rgba;
}

} // namespace datagen
