// Builds the objects of a generated model from simple shapes.
//
// Every face is wound counter-clockwise seen from outside, so it survives the game's back-face
// culling. Texture coordinates address a region of the object's texture (an atlas), given as
// (u0, v0)-(u1, v1); v = 0 is the bottom row of the bitmap.
#pragma once

#include "common/Model3ds.h"

namespace datagen {

struct UvRect {
    float U0 = 0, V0 = 0, U1 = 1, V1 = 1;
};

class MeshBuilder {
public:
    MeshBuilder(std::string name, std::string materialName);

    // A quad a-b-c-d, counter-clockwise seen from the side it faces; uv corners follow a..d as
    // (u0,v0) (u1,v0) (u1,v1) (u0,v1).
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv = {});
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 ta = {}, Vec2 tb = {}, Vec2 tc = {});

    // An axis-aligned box; each of the six sides gets the same uv rectangle unless `sides`
    // gives them in the order -x, +x, -y, +y, -z, +z.
    void Box(Vec3 min, Vec3 max, UvRect uv = {});
    void Box(Vec3 min, Vec3 max, const UvRect sides[6], bool withBottom = true);

    // A closed cylinder along the y axis, centred at `centre`; `capUv` maps the end discs,
    // `sideUv` the mantle.
    void CylinderY(Vec3 centre, float radius, float width, int segments, UvRect sideUv,
                   UvRect capUv);

    // A vertical cylinder (z up) from z0 to z1.
    void CylinderZ(Vec3 base, float radius, float height, int segments, UvRect sideUv, UvRect capUv,
                   bool capped = true);

    // A rough ellipsoid of 8 longitude by 5 latitude quads (tree crowns, clipped shrubs).
    void Ellipsoid(Vec3 centre, Vec3 radius, UvRect uv);

    const Object3ds& Object() const { return Result; }
    Object3ds Take() { return std::move(Result); }

private:
    uint16_t Vertex(Vec3 p, Vec2 t);
    Object3ds Result;
};

} // namespace datagen
