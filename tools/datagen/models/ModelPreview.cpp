#include "models/ModelPreview.h"

#include <algorithm>
#include <cmath>

#include "common/Canvas.h"

namespace datagen {

namespace {

struct ScreenTriangle {
    std::array<double, 6> Xy;  // screen points
    std::array<double, 6> Tex; // texture pixels
    double Depth;
    double Light;
    const PreviewTexture* Texture;
    std::array<uint8_t, 3> Colour;
};

Vec3 Roll(Vec3 p, float degrees) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    return {p.X, static_cast<float>(p.Y * c - p.Z * s), static_cast<float>(p.Y * s + p.Z * c)};
}

// Cairo wants premultiplied native-endian ARGB.
cairo_surface_t* SurfaceOf(const PreviewTexture& t) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.Width, t.Height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < t.Height; ++y)
        for (int x = 0; x < t.Width; ++x) {
            const uint8_t* p = &t.Rgba[(static_cast<size_t>(y) * t.Width + x) * 4];
            reinterpret_cast<uint32_t*>(data + y * stride)[x] =
                0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace

void ModelPreview::AddTexture(const std::string& file, PreviewTexture texture) {
    Textures[file] = std::move(texture);
}

std::vector<uint8_t> ModelPreview::Render(const PreviewView& view, int width, int height,
                                          std::array<uint8_t, 3> background) const {
    const double yaw = view.Yaw * M_PI / 180, pitch = view.Pitch * M_PI / 180;
    // camera basis: forward looks from the eye into the scene
    const double fx = std::sin(yaw) * std::cos(pitch), fy = std::cos(yaw) * std::cos(pitch),
                 fz = -std::sin(pitch);
    const double rx = std::cos(yaw), ry = -std::sin(yaw); // screen right, horizontal
    // up = right x forward
    const double ux = ry * fz, uy = -rx * fz, uz = rx * fy - ry * fx;
    const double lx = -0.4, ly = -0.5, lz = 0.77; // light from above, front left

    std::vector<ScreenTriangle> tris;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const PreviewItem& item : Items) {
        std::map<std::string, const Material3ds*> materials;
        for (const Material3ds& m : item.Model->Materials)
            materials[m.Name] = &m;
        for (const Object3ds& o : item.Model->Objects) {
            const Material3ds* m =
                materials.count(o.MaterialName) ? materials[o.MaterialName] : nullptr;
            const PreviewTexture* tex = nullptr;
            if (m && Textures.count(m->TextureFile))
                tex = &Textures.at(m->TextureFile);
            for (const auto& f : o.Faces) {
                std::array<Vec3, 3> p;
                for (int k = 0; k < 3; ++k) {
                    p[k] = Roll(o.Vertices[f[k]], item.RollDegrees);
                    p[k] = {p[k].X + item.Offset.X, p[k].Y + item.Offset.Y, p[k].Z + item.Offset.Z};
                }
                const double ax = p[1].X - p[0].X, ay = p[1].Y - p[0].Y, az = p[1].Z - p[0].Z;
                const double bx = p[2].X - p[0].X, by = p[2].Y - p[0].Y, bz = p[2].Z - p[0].Z;
                double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
                const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
                if (len < 1e-12 || nx * fx + ny * fy + nz * fz >= 0)
                    continue; // degenerate or facing away
                nx /= len, ny /= len, nz /= len;
                ScreenTriangle t{};
                double depth = 0;
                for (int k = 0; k < 3; ++k) {
                    t.Xy[2 * k] = p[k].X * rx + p[k].Y * ry;
                    t.Xy[2 * k + 1] = -(p[k].X * ux + p[k].Y * uy + p[k].Z * uz);
                    depth += p[k].X * fx + p[k].Y * fy + p[k].Z * fz;
                    minX = std::min(minX, t.Xy[2 * k]), maxX = std::max(maxX, t.Xy[2 * k]);
                    minY = std::min(minY, t.Xy[2 * k + 1]), maxY = std::max(maxY, t.Xy[2 * k + 1]);
                    if (tex && !o.TexCoords.empty()) {
                        t.Tex[2 * k] = o.TexCoords[f[k]].U * tex->Width;
                        t.Tex[2 * k + 1] = (1 - o.TexCoords[f[k]].V) * tex->Height;
                    }
                }
                t.Depth = depth;
                t.Light = 0.45 + 0.55 * std::max(0.0, nx * lx + ny * ly + nz * lz);
                t.Texture = (tex && !o.TexCoords.empty()) ? tex : nullptr;
                t.Colour = m ? m->Diffuse : std::array<uint8_t, 3>{255, 255, 255};
                tris.push_back(t);
            }
        }
    }
    std::sort(tris.begin(), tris.end(),
              [](const auto& a, const auto& b) { return a.Depth > b.Depth; });

    Canvas canvas(width, height);
    canvas.Clear(Colour::Rgb(background[0], background[1], background[2]));
    cairo_t* cr = canvas.Context();
    const double scale =
        0.9 * std::min(width / std::max(1e-6, maxX - minX), height / std::max(1e-6, maxY - minY));
    const double ox = width / 2.0 - scale * (minX + maxX) / 2,
                 oy = height / 2.0 - scale * (minY + maxY) / 2;
    std::map<const PreviewTexture*, cairo_surface_t*> surfaces;
    for (const auto& [name, texture] : Textures)
        surfaces[&texture] = SurfaceOf(texture);

    for (const ScreenTriangle& t : tris) {
        double s[6];
        for (int k = 0; k < 3; ++k)
            s[2 * k] = ox + scale * t.Xy[2 * k], s[2 * k + 1] = oy + scale * t.Xy[2 * k + 1];
        auto path = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, s[0], s[1]);
            cairo_line_to(cr, s[2], s[3]);
            cairo_line_to(cr, s[4], s[5]);
            cairo_close_path(cr);
        };
        bool textured = false;
        if (t.Texture) {
            // affine map texture -> screen from the three corners
            const double* u = t.Tex.data();
            cairo_matrix_t tex{u[2] - u[0], u[3] - u[1], u[4] - u[0], u[5] - u[1], u[0], u[1]};
            cairo_matrix_t scr{s[2] - s[0], s[3] - s[1], s[4] - s[0], s[5] - s[1], s[0], s[1]};
            if (cairo_matrix_invert(&scr) == CAIRO_STATUS_SUCCESS) {
                // pattern space (texture) from user space (screen): tex * inverse(scr)
                cairo_matrix_t m;
                cairo_matrix_multiply(&m, &scr, &tex);
                cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surfaces[t.Texture]);
                cairo_pattern_set_matrix(pattern, &m);
                cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
                cairo_set_source(cr, pattern);
                path();
                cairo_set_line_width(cr, 0.6);
                cairo_fill_preserve(cr);
                cairo_stroke(cr); // covers the hairline seams between neighbours
                cairo_pattern_destroy(pattern);
                textured = true;
            }
        }
        if (!textured) {
            cairo_set_source_rgb(cr, t.Colour[0] / 255.0, t.Colour[1] / 255.0, t.Colour[2] / 255.0);
            path();
            cairo_fill(cr);
        }
        path();
        cairo_set_source_rgba(cr, 0, 0, 0, 1 - t.Light);
        cairo_fill(cr);
    }
    for (auto& [texture, surface] : surfaces)
        cairo_surface_destroy(surface);
    return canvas.Rgba();
}

} // namespace datagen
