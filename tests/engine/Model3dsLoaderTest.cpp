/*
 * Tests the 3DS parser, model centring and scaling, normal computation and loading from disk,
 * against files built in memory with the assettest chunk writer. Parse3ds returns materials and
 * objects with vertices, texture coordinates, faces and a material index, plus flags for a found
 * primary chunk and a version above 3. Objects name their material, matched exactly and with case,
 * and -1 means none was found. Any structure that contradicts itself must end in EInOutError.
 * CentreAndScale and ComputeNormals work on a model that is already in memory.
 */
#include "AssetBytes.h"

#include "engine/FileReading.h"
#include "engine/Model3dsLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kestrany {
namespace {

using assettest::ChunkWriter;
using assettest::Make3ds;
using assettest::Material;
using assettest::Object;
using Bytes = std::vector<uint8_t>;

// A unit square in the z = 0 plane, made of two triangles that share the diagonal 0–2.
const std::vector<assettest::Vertex> Square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<std::array<uint16_t, 3>> SquareFaces = {{0, 1, 2}, {0, 2, 3}};

// Parses from bytes in memory; the file name is a fixed label.
T3dsParseResult Parse(const Bytes& bytes) {
    return Parse3ds(bytes, "test.3ds");
}

TEST(Model3dsLoaderTest, ReadsMaterialsAndObjectsWithTheirMaterials) {
    const Bytes file = Make3ds([](ChunkWriter& w) {
        Material(w, "Red", 200, 10, 20);
        Material(w, "Paint", 1, 2, 3, "paint.bmp");
        Object(w, "body", Square, SquareFaces, "Paint", true);
        Object(w, "trim", Square, SquareFaces, "Red");
        Object(w, "glass", Square, SquareFaces, "red"); // another case: no match
    });
    const T3dsParseResult result = Parse(file);
    ASSERT_TRUE(result.HasPrimary);
    EXPECT_FALSE(result.VersionAbove3);
    const T3DSModel& model = result.Model;
    ASSERT_EQ(model.Materials.size(), 2u);
    EXPECT_EQ(model.Materials[0].Name, "Red");
    EXPECT_EQ(model.Materials[0].Color, (std::array<uint8_t, 3>{200, 10, 20}));
    EXPECT_EQ(model.Materials[0].TextureFile, "");
    EXPECT_EQ(model.Materials[1].Name, "Paint");
    EXPECT_EQ(model.Materials[1].TextureFile, "paint.bmp");

    ASSERT_EQ(model.Objects.size(), 3u);
    const T3DObject& body = model.Objects[0];
    EXPECT_EQ(body.Name, "body");
    // Material ids are positions in Materials, so "Paint", read second, is 1. body is the only
    // object built with the trailing true, and the only one expected to carry texture.
    EXPECT_EQ(body.MaterialId, 1);
    EXPECT_TRUE(body.HasTexture);
    ASSERT_EQ(body.Verts.size(), 4u);
    EXPECT_FLOAT_EQ(body.Verts[2].x, 1);
    EXPECT_FLOAT_EQ(body.Verts[2].y, 1);
    ASSERT_EQ(body.TexVerts.size(), 4u);
    EXPECT_FLOAT_EQ(body.TexVerts[1].u, 1);
    ASSERT_EQ(body.Faces.size(), 2u);
    // Faces are held with 32-bit indices in the model.
    EXPECT_EQ(body.Faces[1], (std::array<uint32_t, 3>{0, 2, 3}));

    EXPECT_EQ(model.Objects[1].MaterialId, 0);
    EXPECT_FALSE(model.Objects[1].HasTexture);
    // "red" differs from "Red" only in case and still finds no material.
    EXPECT_EQ(model.Objects[2].MaterialId, -1);
}

TEST(Model3dsLoaderTest, ObjectWithoutMaterialChunkUsesTheFirstMaterialIfThereIsOne) {
    const auto withMaterial = Parse(Make3ds([](ChunkWriter& w) {
        Material(w, "Only", 1, 2, 3);
        Object(w, "plain", Square, SquareFaces, "");
    }));
    // An object with no material name takes material 0 when one exists and -1 when there are none.
    EXPECT_EQ(withMaterial.Model.Objects.at(0).MaterialId, 0);
    const auto withoutMaterials =
        Parse(Make3ds([](ChunkWriter& w) { Object(w, "plain", Square, SquareFaces, ""); }));
    EXPECT_EQ(withoutMaterials.Model.Objects.at(0).MaterialId, -1);
}

TEST(Model3dsLoaderTest, PrimaryChunkAndVersion) {
    const Bytes notAModel = {0x4D, 0x4C, 6, 0, 0, 0};
    EXPECT_FALSE(Parse(notAModel).HasPrimary);
    // A version above 3 only sets the flag; the objects are still read.
    const Bytes version4 =
        Make3ds([](ChunkWriter& w) { Object(w, "a", Square, SquareFaces, ""); }, 4);
    const auto result = Parse(version4);
    EXPECT_TRUE(result.VersionAbove3);
    EXPECT_EQ(result.Model.Objects.size(), 1u); // loading goes on
}

TEST(Model3dsLoaderTest, SkipsUnknownChunksOfAnySize) {
    const Bytes file = Make3ds([](ChunkWriter& w) {
        w.Open(0x1234);
        // A 300000-byte chunk of unknown id, and the chunk after the object, are both stepped over
        // by their lengths, leaving only the object "after".
        w.Out.Raw(std::vector<uint8_t>(300000, 0xAB).data(), 300000);
        w.Close();
        Object(w, "after", Square, SquareFaces, "");
        w.Open(0xB000); // keyframer
        w.Out.U32(99);
        w.Close();
    });
    const auto result = Parse(file);
    ASSERT_EQ(result.Model.Objects.size(), 1u);
    EXPECT_EQ(result.Model.Objects[0].Name, "after");
}

TEST(Model3dsLoaderTest, LongNamesAreCutTo255Bytes) {
    // 400-byte names are cut to 255 bytes in both places, and the lookup compares the cut names,
    // so the object still finds material 0.
    const std::string longName(400, 'n');
    const auto result = Parse(Make3ds([&](ChunkWriter& w) {
        Material(w, longName, 1, 2, 3);
        Object(w, longName, Square, SquareFaces, longName);
    }));
    EXPECT_EQ(result.Model.Materials.at(0).Name.size(), 255u);
    EXPECT_EQ(result.Model.Objects.at(0).Name.size(), 255u);
    EXPECT_EQ(result.Model.Objects.at(0).MaterialId, 0);
}

// Files whose structure lies: each must end in EInOutError, never a crash or a hang.
struct CorruptCase {
    const char* Name;
    Bytes File;
};

// Wraps body in the 0x4D4D chunk and nothing else, so a case can build broken structure directly.
Bytes Primary(const std::function<void(ChunkWriter&)>& body) {
    ChunkWriter w;
    w.Open(0x4D4D);
    body(w);
    w.Close();
    return w.Out.Bytes;
}

// Writes value as four little-endian bytes at at; .at throws when the patch would run past the
// end.
Bytes Patched(Bytes bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
    }
    return bytes;
}

TEST(Model3dsLoaderTest, CorruptFilesRaiseAnInputError) {
    const Bytes good = Make3ds([](ChunkWriter& w) { Object(w, "a", Square, SquareFaces, ""); });
    const std::vector<CorruptCase> cases = {
        {"shorter than a header", {0x4D, 0x4D, 6}},
        {"primary longer than the file", Patched(good, 2, static_cast<uint32_t>(good.size() + 1))},
        {"primary shorter than its header", Patched(good, 2, 5)},
        {"zero-length sub-chunk", Primary([](ChunkWriter& w) { w.Raw(0x3D3D, 0); })},
        {"sub-chunk past its parent", Primary([](ChunkWriter& w) {
             w.Open(0x3D3D);
             // The inner chunk claims 100 bytes but its parent closes after 2 payload bytes. The
             // 200-byte chunk after it keeps the file long enough, so only the parent's bound can
             // catch the overrun.
             w.Raw(0x4000, 100, {'a', 0});
             w.Close();
             w.Raw(0x1111, 200, std::vector<uint8_t>(200, 0));
         })},
        {"vertex count past the chunk", Primary([](ChunkWriter& w) {
             w.Open(0x4000), w.Out.CString("o"), w.Open(0x4100);
             // 1000 vertices are declared but only one float follows.
             w.Open(0x4110), w.Out.U16(1000), w.Out.F32(1), w.Close();
             w.Close(), w.Close();
         })},
        {"face count past the chunk", Primary([](ChunkWriter& w) {
             w.Open(0x4000), w.Out.CString("o"), w.Open(0x4100);
             w.Open(0x4120), w.Out.U16(65535), w.Close();
             w.Close(), w.Close();
         })},
        {"face index past the vertices", Make3ds([](ChunkWriter& w) {
             // Index 4 points past the 4 vertices 0–3.
             Object(w, "a", Square, {{0, 1, 4}}, "");
         })},
        {"faces without vertices", Make3ds([](ChunkWriter& w) {
             Object(w, "a", {}, {{0, 0, 0}}, "");
         })},
        {"object name without terminator", Primary([](ChunkWriter& w) {
             // Length 9 = 6 header bytes + 3 name bytes, with no terminator among them.
             w.Raw(0x4000, 9, {'a', 'b', 'c'});
         })},
        {"material name without terminator", Primary([](ChunkWriter& w) {
             w.Open(0xAFFF), w.Raw(0xA000, 8, {'x', 'y'}), w.Close();
         })},
        {"colour chunk without its colour", Primary([](ChunkWriter& w) {
             // Length 7 leaves a single payload byte.
             w.Open(0xAFFF), w.Open(0xA020), w.Raw(0x0011, 7, {5}), w.Close(), w.Close();
         })},
        {"version chunk without a version", Primary([](ChunkWriter& w) { w.Raw(0x0002, 6); })},
        {"nesting without end", Primary([](ChunkWriter& w) {
             for (int i = 0; i < 100; ++i) {
                 w.Open(0x3D3D);
             }
             for (int i = 0; i < 100; ++i) {
                 w.Close();
             }
         })},
    };
    for (const CorruptCase& c : cases) {
        EXPECT_THROW(Parse(c.File), EInOutError) << c.Name;
    }
}

TEST(Model3dsLoaderTest, CentresOnTheBoxAndScales) {
    T3DSModel model;
    model.Objects.resize(2);
    model.Objects[0].Verts = {{-2, 0, 1}, {0, 2, 1}};
    model.Objects[1].Verts = {{4, 1, 3}};
    // x runs from -2 to 4, so the centre is 1 and the extent 6, giving 6 · 0.5 = 3, and -2 moves
    // to (-2 - 1) · 0.5 = -1.5. y (0 to 2) and z (1 to 3) each give an extent of 1.
    const TVector size = CentreAndScale(model, 0.5f);
    EXPECT_FLOAT_EQ(size.x, 3);
    EXPECT_FLOAT_EQ(size.y, 1);
    EXPECT_FLOAT_EQ(size.z, 1);
    EXPECT_FLOAT_EQ(model.Objects[0].Verts[0].x, -1.5f);
    EXPECT_FLOAT_EQ(model.Objects[1].Verts[0].x, 1.5f);
    EXPECT_FLOAT_EQ(model.Objects[0].Verts[0].y, -0.5f);
    EXPECT_FLOAT_EQ(model.Objects[0].Verts[1].y, 0.5f);
    EXPECT_FLOAT_EQ(model.Objects[0].Verts[0].z, -0.5f);
    EXPECT_FLOAT_EQ(model.Objects[1].Verts[0].z, 0.5f);
}

TEST(Model3dsLoaderTest, ModelWithoutVerticesHasNoExtent) {
    T3DSModel model;
    // With no vertices the size is zero on every axis.
    const TVector size = CentreAndScale(model, 2);
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(size.y, 0);
    EXPECT_EQ(size.z, 0);
}

void ExpectVertex(const T3DVertex& actual, float x, float y, float z, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-6) << what;
    EXPECT_NEAR(actual.y, y, 1e-6) << what;
    EXPECT_NEAR(actual.z, z, 1e-6) << what;
}

// Two faces folded along the y axis: one in the ground plane, one standing in the x = 0 plane.
// Each face's normal is (P - R) x (R - Q); shared vertices get the normalised average.
TEST(Model3dsLoaderTest, NormalsAverageTheFacesAtEachVertex) {
    T3DObject object;
    object.Verts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 5, 5}};
    object.Faces = {{0, 1, 2}, {0, 2, 3}};
    // For face 0, P - R = (0, -1, 0) and R - Q = (-1, 1, 0) give (0, 0, -1). For face 1, (0, 0,
    // -1) × (0, -1, 1) = (-1, 0, 0). Vertices 0 and 2 average to (-1, 0, -1) / √2. Vertex 4
    // belongs to no face and gets (0, 0, 1).
    ComputeNormals(object);
    ASSERT_EQ(object.Normals.size(), 5u);
    ExpectVertex(object.Normals[1], 0, 0, -1, "ground face only");
    ExpectVertex(object.Normals[3], -1, 0, 0, "standing face only");
    const float half = std::sqrt(0.5f);
    ExpectVertex(object.Normals[0], -half, 0, -half, "shared");
    ExpectVertex(object.Normals[2], -half, 0, -half, "shared");
    ExpectVertex(object.Normals[4], 0, 0, 1, "unused vertex");
}

TEST(Model3dsLoaderTest, DegenerateFacesGiveAFiniteNormal) {
    T3DObject object;
    // Three equal vertices give a zero cross product, so normalising it directly would divide by
    // zero.
    object.Verts = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    object.Faces = {{0, 1, 2}};
    ComputeNormals(object);
    for (const T3DVertex& normal : object.Normals) {
        EXPECT_TRUE(std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z));
    }
}

TEST(Model3dsLoaderTest, MissingFileIsAnInputError) {
    TVector size;
    EXPECT_THROW(Load3DS("/nonexistent/model.3ds", size, "", 1), EInOutError);
}

} // namespace
} // namespace kestrany
