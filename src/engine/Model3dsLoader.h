// The 3DS model loader: 3D Studio .3ds files into one GL display list per model.
//
// Split in three so that everything but GL can be tested and fuzzed:
//   Parse3ds         file bytes -> T3DSModel (objects with vertices, faces, texture coordinates
//                    and one material each; materials with name, colour and texture file);
//   ComputeNormals,  smooth per-vertex normals; the model centred on its bounding box and
//   CentreAndScale   scaled, returning the scaled extents;
//   Compile3dsModel  materials' textures loaded, normals computed and the display list built
//                    (needs GL).
// Load3DS runs the whole path with the loader's messages. All geometry is discarded afterwards;
// the caller keeps the list name and the extents (TModel, through TEngine::LoadModel).
#pragma once

#include "engine/Vector.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrany {

class TTextureCache;

struct T3DMaterial {
    std::string Name;                    // at most 255 bytes
    std::string TextureFile;             // empty: plain colour
    std::array<std::uint8_t, 3> Color{}; // diffuse red, green, blue
    int TextureId = -1;                  // GL texture name, -1 for none
};

struct T3DVertex {
    float x = 0, y = 0, z = 0;
};
struct T3DTexVertex {
    float u = 0, v = 0;
};

struct T3DObject {
    std::string Name;
    int MaterialId = 0;      // index into Materials, -1: none
    bool HasTexture = false; // informational
    std::vector<T3DVertex> Verts;
    std::vector<T3DVertex> Normals;                  // one per vertex (ComputeNormals)
    std::vector<T3DTexVertex> TexVerts;              // as stored in the file
    std::vector<std::array<std::uint32_t, 3>> Faces; // vertex indices, all < Verts.size()
};

struct T3DSModel {
    std::vector<T3DMaterial> Materials; // file order
    std::vector<T3DObject> Objects;     // file order
};

struct T3dsParseResult {
    bool HasPrimary = false;    // the file starts with the primary chunk
    bool VersionAbove3 = false; // warn, but load
    T3DSModel Model;
};

// Bytes of a .3ds file to a model. A file that does not start with the primary chunk gives
// HasPrimary false. Corrupt structure (a chunk length shorter than its header or running past
// its parent or the file, counts past the chunk, a vertex index past the vertex count, a string
// without a terminator) throws EInOutError naming `fileName`. Never reads outside `bytes` and
// never allocates more than the file holds.
T3dsParseResult Parse3ds(std::span<const std::uint8_t> bytes, const std::string& fileName);

// Smooth normals: each face's (P - R) x (R - Q), averaged over the faces using a vertex and
// normalised. A vertex no face uses (or whose faces cancel out) gets (0, 0, 1).
void ComputeNormals(T3DObject& object);

// Centres all vertices of all objects on their common bounding box, multiplies them by `scale`
// and returns the scaled extents (x, y, z). A model without vertices has extents 0.
TVector CentreAndScale(T3DSModel& model, float scale);

// Loads each material's texture (`textureFileName` when not empty, else the material's own file
// next to `modelFileName`; -1 when there is none or it fails), computes the normals and
// compiles the display list. With a cache, a file another model already loaded is not loaded
// again: its texture is shared.
// Returns the list name. Needs a current GL context.
unsigned Compile3dsModel(T3DSModel& model, const std::string& modelFileName,
                         const std::string& textureFileName, TTextureCache* cache = nullptr);

// The whole loader. Returns the display list name and sets `size` to the scaled extents, or
// returns -1 after reporting "unable to load PRIMARY chunk from file" (caption "error").
// A version above 3 reports a warning and loads. A missing or corrupt file raises EInOutError.
int Load3DS(const std::string& fileName, TVector& size, const std::string& textureFileName,
            float scale, TTextureCache* cache = nullptr);

} // namespace kestrany
