/*
 * Renders placed models as flat-lit, textured triangles in an orthographic view. Render walks
 * every item's objects, finds each object's material and texture by name, rotates and offsets the
 * vertices, drops back faces and projects the rest into ScreenTriangles. The projected bounds then
 * set a scale that fits the whole scene. The triangles are rasterised at twice the size with a
 * depth buffer and averaged down 2 x 2. Textures and items must be added before Render, and an
 * item only points at its model, which has to outlive the call.
 */
#include "models/ModelPreview.h"

#include <algorithm>
#include <cmath>

#include <limits>

namespace datagen {

namespace {

// Xy and Tex hold an x, y pair for each vertex. Texture is null for untextured faces, which use
// Colour instead.
struct ScreenTriangle {
    std::array<double, 6> Xy;  // screen points
    std::array<double, 6> Tex; // texture pixels
    std::array<double, 3> Depth;
    double Light;
    const PreviewTexture* Texture;
    std::array<uint8_t, 3> Colour;
};

// Rotates about x: at 90 degrees, +y turns to +z.
Vec3 Roll(Vec3 p, float degrees) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    return {p.X, static_cast<float>(p.Y * c - p.Z * s), static_cast<float>(p.Y * s + p.Z * c)};
}

// Truncates the coordinates and clamps them to the picture, so u equal to Width still reads the
// last column; alpha is ignored.
std::array<uint8_t, 3> TexelAt(const PreviewTexture& t, double u, double v) {
    const int x = std::clamp(static_cast<int>(u), 0, t.Width - 1);
    const int y = std::clamp(static_cast<int>(v), 0, t.Height - 1);
    const uint8_t* p = &t.Rgba[(static_cast<size_t>(y) * t.Width + x) * 4];
    return {p[0], p[1], p[2]};
}

} // namespace

void ModelPreview::AddTexture(const std::string& file, PreviewTexture texture) {
    Textures[file] = std::move(texture);
}

std::vector<uint8_t> ModelPreview::Render(const PreviewView& view, int width, int height,
                                          std::array<uint8_t, 3> background) const {
    // With yaw 0 and pitch 0, forward is (0, 1, 0), right is (1, 0) and up is (0, 0, 1); a
    // positive pitch tips forward downwards, looking from above.
    const double yaw = view.Yaw * M_PI / 180, pitch = view.Pitch * M_PI / 180;
    // camera basis: forward looks from the eye into the scene
    const double fx = std::sin(yaw) * std::cos(pitch), fy = std::cos(yaw) * std::cos(pitch),
                 fz = -std::sin(pitch);
    const double rx = std::cos(yaw), ry = -std::sin(yaw); // screen right, horizontal
    // up = right x forward
    const double ux = ry * fz, uy = -rx * fz, uz = rx * fy - ry * fx;
    // This vector is not normalised (its length is about 1.001), so a face pointing straight up
    // gets 0.45 + 0.55 * 0.77 = 0.87 of its colour.
    const double lx = -0.4, ly = -0.5, lz = 0.77; // light from above, front left

    std::vector<ScreenTriangle> tris;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const PreviewItem& item : Items) {
        // When two materials share a name, the last one wins.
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
                // The normal is (p1 - p0) x (p2 - p0), and a face is kept only when that normal
                // points back towards the eye, so the winding decides which side is visible.
                if (len < 1e-12 || nx * fx + ny * fy + nz * fz >= 0)
                    continue; // degenerate or facing away
                nx /= len, ny /= len, nz /= len;
                ScreenTriangle t{};
                for (int k = 0; k < 3; ++k) {
                    t.Xy[2 * k] = p[k].X * rx + p[k].Y * ry;
                    // Screen y is negated so that model-up becomes a smaller row, top row first.
                    t.Xy[2 * k + 1] = -(p[k].X * ux + p[k].Y * uy + p[k].Z * uz);
                    // Depth is the distance along forward; smaller values are nearer.
                    t.Depth[k] = p[k].X * fx + p[k].Y * fy + p[k].Z * fz;
                    minX = std::min(minX, t.Xy[2 * k]), maxX = std::max(maxX, t.Xy[2 * k]);
                    minY = std::min(minY, t.Xy[2 * k + 1]), maxY = std::max(maxY, t.Xy[2 * k + 1]);
                    if (tex && !o.TexCoords.empty()) {
                        t.Tex[2 * k] = o.TexCoords[f[k]].U * tex->Width;
                        // V is flipped because texture rows are stored top first.
                        t.Tex[2 * k + 1] = (1 - o.TexCoords[f[k]].V) * tex->Height;
                    }
                }
                t.Light = 0.45 + 0.55 * std::max(0.0, nx * lx + ny * ly + nz * lz);
                t.Texture = (tex && !o.TexCoords.empty()) ? tex : nullptr;
                // A textured face ignores Diffuse; an object with no matching material draws
                // white.
                t.Colour = m ? m->Diffuse : std::array<uint8_t, 3>{255, 255, 255};
                tris.push_back(t);
            }
        }
    }
    // Rasterise at twice the size with a depth buffer, then average down.
    constexpr int Super = 2;
    const int w = width * Super, h = height * Super;
    std::vector<float> depth(static_cast<size_t>(w) * h, std::numeric_limits<float>::infinity());
    std::vector<std::array<uint8_t, 3>> colour(static_cast<size_t>(w) * h, background);
    // Fits the projected bounds into 90% of the picture along the tighter axis. For 120 x 160 (240
    // x 320 supersampled) and bounds 0.3 wide and 0.5 tall, the scale is 0.9 * min(800, 640) =
    // 576, and the next line centres the bounds.
    const double scale =
        0.9 * std::min(w / std::max(1e-6, maxX - minX), h / std::max(1e-6, maxY - minY));
    const double ox = w / 2.0 - scale * (minX + maxX) / 2, oy = h / 2.0 - scale * (minY + maxY) / 2;
    for (const ScreenTriangle& t : tris) {
        double sx[3], sy[3];
        for (int k = 0; k < 3; ++k)
            sx[k] = ox + scale * t.Xy[2 * k], sy[k] = oy + scale * t.Xy[2 * k + 1];
        const double area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
        // Skips a face that has no area on screen, such as one seen edge-on.
        if (std::fabs(area) < 1e-12)
            continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
        const int x1 =
            std::min(w - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
        const int y1 =
            std::min(h - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // Sub-areas divided by the signed area give barycentric weights for either screen
                // winding; the small tolerance keeps pixels that lie exactly on a shared edge.
                const double b0 =
                    ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
                const double b1 =
                    ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
                const double b2 = 1 - b0 - b1;
                if (b0 < -1e-9 || b1 < -1e-9 || b2 < -1e-9)
                    continue;
                const size_t at = static_cast<size_t>(y) * w + x;
                const float d =
                    static_cast<float>(b0 * t.Depth[0] + b1 * t.Depth[1] + b2 * t.Depth[2]);
                // The nearer surface wins; at equal depth the triangle drawn first stays.
                if (d >= depth[at])
                    continue;
                depth[at] = d;
                std::array<uint8_t, 3> c = t.Colour;
                if (t.Texture) {
                    const double u = b0 * t.Tex[0] + b1 * t.Tex[2] + b2 * t.Tex[4];
                    const double v = b0 * t.Tex[1] + b1 * t.Tex[3] + b2 * t.Tex[5];
                    c = TexelAt(*t.Texture, u, v);
                }
                for (int k = 0; k < 3; ++k)
                    colour[at][k] = static_cast<uint8_t>(std::min(255.0, c[k] * t.Light));
            }
    }
    // Alpha stays at 255; only channels 0 to 2 are written below.
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) {
                int sum = 0;
                for (int dy = 0; dy < Super; ++dy)
                    for (int dx = 0; dx < Super; ++dx)
                        sum += colour[static_cast<size_t>(y * Super + dy) * w + x * Super + dx][k];
                // Each output channel is the integer average of its 2 x 2 block, rounded down.
                out[(static_cast<size_t>(y) * width + x) * 4 + k] =
                    static_cast<uint8_t>(sum / (Super * Super));
            }
    return out;
}

} // namespace datagen
