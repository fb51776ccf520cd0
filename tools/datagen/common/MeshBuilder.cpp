/*
 * Accumulates one Object3ds from simple shapes. Every shape is broken into Quad and Triangle
 * calls, which add new vertices through Vertex and record index triples. No vertex is shared
 * between faces, so each vertex carries its own texture coordinate. Object lets callers inspect
 * the result, and Take moves it out of the builder.
 */
#include "common/MeshBuilder.h"

#include <cmath>
#include <stdexcept>

namespace datagen {

MeshBuilder::MeshBuilder(std::string name, std::string materialName) {
    Result.Name = std::move(name);
    Result.MaterialName = std::move(materialName);
}

uint16_t MeshBuilder::Vertex(Vec3 p, Vec2 t) {
    // Indices are 16-bit, so the limit is 65535 vertices (indices 0 to 65534). At four vertices
    // per quad, that is 16383 quads.
    if (Result.Vertices.size() >= 65535)
        throw std::length_error("mesh " + Result.Name + " has too many vertices");
    Result.Vertices.push_back(p);
    Result.TexCoords.push_back(t);
    return static_cast<uint16_t>(Result.Vertices.size() - 1);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 ta, Vec2 tb, Vec2 tc) {
    const uint16_t ia = Vertex(a, ta), ib = Vertex(b, tb), ic = Vertex(c, tc);
    Result.Faces.push_back({ia, ib, ic});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv) {
    const uint16_t ia = Vertex(a, {uv.U0, uv.V0});
    const uint16_t ib = Vertex(b, {uv.U1, uv.V0});
    const uint16_t ic = Vertex(c, {uv.U1, uv.V1});
    const uint16_t id = Vertex(d, {uv.U0, uv.V1});
    // The quad is split along its a-c diagonal into a-b-c and a-c-d, and both triangles keep the
    // quad's winding.
    Result.Faces.push_back({ia, ib, ic});
    Result.Faces.push_back({ia, ic, id});
}

void MeshBuilder::Box(Vec3 min, Vec3 max, UvRect uv) {
    // All six sides, including the bottom, get the same rectangle.
    const UvRect sides[6] = {uv, uv, uv, uv, uv, uv};
    Box(min, max, sides);
}

void MeshBuilder::Box(Vec3 lo, Vec3 hi, const UvRect sides[6], bool withBottom) {
    // -x side, seen from -x: y runs right to left
    Quad({lo.X, hi.Y, lo.Z}, {lo.X, lo.Y, lo.Z}, {lo.X, lo.Y, hi.Z}, {lo.X, hi.Y, hi.Z}, sides[0]);
    // On the +x side seen from +x, y runs left to right and z upwards, so corner a is the
    // bottom-left and gets (u0, v0).
    Quad({hi.X, lo.Y, lo.Z}, {hi.X, hi.Y, lo.Z}, {hi.X, hi.Y, hi.Z}, {hi.X, lo.Y, hi.Z}, sides[1]);
    // On the -y side x runs left to right; on the +y side on the next line, x runs right to left.
    Quad({lo.X, lo.Y, lo.Z}, {hi.X, lo.Y, lo.Z}, {hi.X, lo.Y, hi.Z}, {lo.X, lo.Y, hi.Z}, sides[2]);
    Quad({hi.X, hi.Y, lo.Z}, {lo.X, hi.Y, lo.Z}, {lo.X, hi.Y, hi.Z}, {hi.X, hi.Y, hi.Z}, sides[3]);
    // When the -z side is skipped, sides[4] is never used.
    if (withBottom)
        Quad({lo.X, hi.Y, lo.Z}, {hi.X, hi.Y, lo.Z}, {hi.X, lo.Y, lo.Z}, {lo.X, lo.Y, lo.Z},
             sides[4]);
    Quad({lo.X, lo.Y, hi.Z}, {hi.X, lo.Y, hi.Z}, {hi.X, hi.Y, hi.Z}, {lo.X, hi.Y, hi.Z}, sides[5]);
}

void MeshBuilder::CylinderY(Vec3 c, float r, float width, int segments, UvRect sideUv,
                            UvRect capUv) {
    // The two end discs sit width/2 on either side of the centre along y.
    const float y0 = c.Y - width / 2, y1 = c.Y + width / 2;
    const float step = 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
    // The cap coordinates trace an ellipse inscribed in capUv. For (0,0)-(1,1) the centre is (0.5,
    // 0.5), and angle 0 maps to (1, 0.5).
    const float cu = (capUv.U0 + capUv.U1) / 2, cv = (capUv.V0 + capUv.V1) / 2;
    const float ru = (capUv.U1 - capUv.U0) / 2, rv = (capUv.V1 - capUv.V0) / 2;
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        const Vec3 p0{c.X + r * std::cos(a0), 0, c.Z + r * std::sin(a0)};
        const Vec3 p1{c.X + r * std::cos(a1), 0, c.Z + r * std::sin(a1)};
        // Segment i gets its share of the side rectangle: with 4 segments over u 0..1, segment 1
        // spans 0.25 to 0.5. The last segment ends at angle 2π, where the first begins, so the
        // texture wraps around exactly once.
        const float u0 = sideUv.U0 + (sideUv.U1 - sideUv.U0) * i / segments;
        const float u1 = sideUv.U0 + (sideUv.U1 - sideUv.U0) * (i + 1) / segments;
        // mantle: outward normal (cos a, 0, sin a)
        Quad({p0.X, y1, p0.Z}, {p1.X, y1, p1.Z}, {p1.X, y0, p1.Z}, {p0.X, y0, p0.Z},
             {u0, sideUv.V0, u1, sideUv.V1});
        // the -y disc faces -y, the +y disc faces +y
        const Vec2 t0{cu + ru * std::cos(a0), cv + rv * std::sin(a0)};
        const Vec2 t1{cu + ru * std::cos(a1), cv + rv * std::sin(a1)};
        Triangle({c.X, y0, c.Z}, {p0.X, y0, p0.Z}, {p1.X, y0, p1.Z}, {cu, cv}, t0, t1);
        // This triangle lists p1 before p0, the reverse of the previous one, so the two discs face
        // opposite ways. Each segment adds 10 vertices.
        Triangle({c.X, y1, c.Z}, {p1.X, y1, p1.Z}, {p0.X, y1, p0.Z}, {cu, cv}, t1, t0);
    }
}

void MeshBuilder::CylinderZ(Vec3 base, float r, float height, int segments, UvRect sideUv,
                            UvRect capUv, bool capped) {
    const float step = 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
    const float z0 = base.Z, z1 = base.Z + height;
    const float cu = (capUv.U0 + capUv.U1) / 2, cv = (capUv.V0 + capUv.V1) / 2;
    const float ru = (capUv.U1 - capUv.U0) / 2, rv = (capUv.V1 - capUv.V0) / 2;
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        const float x0 = base.X + r * std::cos(a0), y0 = base.Y + r * std::sin(a0);
        const float x1 = base.X + r * std::cos(a1), y1 = base.Y + r * std::sin(a1);
        const float u0 = sideUv.U0 + (sideUv.U1 - sideUv.U0) * i / segments;
        const float u1 = sideUv.U0 + (sideUv.U1 - sideUv.U0) * (i + 1) / segments;
        // The bottom edge runs from angle a0 to a1 and then up, which is counter-clockwise seen
        // from outside the cylinder.
        Quad({x0, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y0, z1},
             {u0, sideUv.V0, u1, sideUv.V1});
        // Only the top disc at z1 is built; the bottom at base.Z stays open.
        if (capped) {
            const Vec2 t0{cu + ru * std::cos(a0), cv + rv * std::sin(a0)};
            const Vec2 t1{cu + ru * std::cos(a1), cv + rv * std::sin(a1)};
            Triangle({base.X, base.Y, z1}, {x0, y0, z1}, {x1, y1, z1}, {cu, cv}, t0, t1);
        }
    }
}

void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radius, UvRect uv) {
    // Latitude runs from -π/2 at j = 0 to π/2 at j = 5, so the first and last rings collapse to
    // the poles and their quads have two coincident corners. Index i = 8 lands on the same
    // longitude as i = 0, which closes the surface. The result is 40 quads and 160 vertices.
    const int slices = 8, stacks = 5;
    auto point = [&](int i, int j) {
        const double lon = 2 * M_PI * i / slices, lat = M_PI * j / stacks - M_PI / 2;
        return Vec3{centre.X + radius.X * float(std::cos(lat) * std::cos(lon)),
                    centre.Y + radius.Y * float(std::cos(lat) * std::sin(lon)),
                    centre.Z + radius.Z * float(std::sin(lat))};
    };
    for (int i = 0; i < slices; ++i)
        for (int j = 0; j < stacks; ++j)
            Quad(point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), uv);
}

} // namespace datagen
