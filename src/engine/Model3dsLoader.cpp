/*
 * Reads a 3DS file's chunk tree into materials and objects and turns them into a compiled GL
 * display list. T3dsReader walks the tree with one cursor and checks every read against the
 * enclosing chunk's end. Load3DS runs the steps in a fixed order: read bytes, parse, centre and
 * scale the vertices, then Compile3dsModel. That last step loads textures, computes normals and
 * records the draw calls. Corrupt data raises EInOutError, while a file whose first chunk is not
 * the primary one is only reported and gives -1.
 */
#include "engine/Model3dsLoader.h"

#include "engine/BmpLoader.h"
#include "engine/FileReading.h"
#include "engine/Report.h"
#include "engine/TextureCache.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kestrany {

namespace {

// Chunk identifiers the loader reads; every other chunk is skipped whole.
enum TChunkId : std::uint16_t {
    Primary = 0x4D4D,
    Version = 0x0002,
    ObjectInfo = 0x3D3D,
    MeshVersion = 0x3D3E,
    Object = 0x4000,
    ObjectMesh = 0x4100,
    Vertices = 0x4110,
    Faces = 0x4120,
    ObjectMaterial = 0x4130,
    TexCoords = 0x4140,
    Material = 0xAFFF,
    MaterialName = 0xA000,
    DiffuseColour = 0xA020,
    TextureMap = 0xA200,
    MapFileName = 0xA300,
    ColourFloat = 0x0010,
};

// Two bytes of id followed by four bytes of length, both little-endian; the length counts the
// header too.
constexpr std::size_t ChunkHeaderSize = 6;
// Longer strings are truncated, not rejected; the cursor still moves past the whole string.
constexpr std::size_t MaxStringLength = 255;
// Each nested ForEachSubChunk call receives depth + 1 and checks it on entry.
constexpr int MaxNesting = 32; // deeper files are corrupt; keeps recursion bounded

struct TChunk {
    std::uint16_t Id = 0;
    std::size_t DataStart = 0; // just after the header
    std::size_t End = 0;       // one past the chunk's last byte
};

// Walks the chunk tree of one file. Every read is checked against the end of the chunk it
// belongs to, so nothing is read outside the file and no count can promise more than is there.
class T3dsReader {
public:
    // The reader keeps references only; the bytes and the file name must outlive it, as in
    // Parse3ds, where it is a temporary.
    T3dsReader(std::span<const std::uint8_t> bytes, const std::string& fileName)
        : Bytes(bytes), FileName(fileName) {}

    // Meant to run once per reader, because the result is moved out.
    T3dsParseResult Parse() {
        if (Bytes.size() < ChunkHeaderSize) {
            throw EInOutError(FileName + " is shorter than a 3DS chunk header");
        }
        if (PeekU16(0) != Primary) {
            // A non-primary first chunk is no error here; HasPrimary stays false and Load3DS
            // reports it.
            return std::move(Result);
        }
        Result.HasPrimary = true;
        // The file's size is the primary chunk's parent end, so its length must fit in the file;
        // bytes after it are never read.
        const TChunk primary = ReadChunk(Bytes.size());
        ParseSection(primary, 0);
        FinishMaterials();
        return std::move(Result);
    }

private:
    [[noreturn]] void Corrupt(const std::string& what) const {
        throw EInOutError(FileName + ": corrupt 3DS file (" + what + ")");
    }

    void Need(std::size_t count, std::size_t end) const {
        // Testing Pos > end first keeps end - Pos from wrapping around as an unsigned value.
        if (Pos > end || end - Pos < count) {
            Corrupt("data runs past its chunk");
        }
    }

    // Little-endian, with no bounds check of its own; Parse checks the size before peeking at 0,
    // and U16 calls Need before it.
    std::uint16_t PeekU16(std::size_t at) const {
        return static_cast<std::uint16_t>(Bytes[at] | Bytes[at + 1] << 8);
    }
    std::uint16_t U16(std::size_t end) {
        Need(2, end);
        const std::uint16_t value = PeekU16(Pos);
        Pos += 2;
        return value;
    }
    std::uint32_t U32(std::size_t end) {
        Need(4, end);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            // Builds the value from the highest-addressed byte down, so the bytes 01 00 00 00 give
            // 1.
            value = value << 8 | Bytes[Pos + i];
        }
        Pos += 4;
        return value;
    }
    float F32(std::size_t end) {
        const std::uint32_t bits = U32(end);
        float value;
        // Reinterprets the four bytes as a float through memcpy instead of a pointer cast.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A zero-terminated string inside the chunk; kept up to 255 bytes.
    std::string CString(std::size_t end) {
        const auto* first = Bytes.data() + Pos;
        const auto* last = Bytes.data() + std::min(end, Bytes.size());
        const auto* terminator = std::find(first, last, std::uint8_t{0});
        // The terminator must lie inside the chunk; a string that runs to the chunk's end without
        // one is corrupt.
        if (Pos >= end || terminator == last) {
            Corrupt("string without a terminator");
        }
        const std::size_t length = static_cast<std::size_t>(terminator - first);
        std::string text(first, first + std::min(length, MaxStringLength));
        Pos += length + 1;
        return text;
    }

    // The header at Pos; its length must cover the header and stay inside `parentEnd`.
    TChunk ReadChunk(std::size_t parentEnd) {
        // Example: with parentEnd 100, a header at 90 claiming length 12 fails, because 12 > 100 -
        // 90.
        const std::size_t start = Pos;
        TChunk chunk;
        chunk.Id = U16(parentEnd);
        const std::uint32_t length = U32(parentEnd);
        if (length < ChunkHeaderSize) {
            Corrupt("chunk length shorter than its header");
        }
        // The reads above checked start + 6 <= parentEnd, so this subtraction cannot wrap.
        if (length > parentEnd - start) {
            Corrupt("chunk runs past its parent or the file");
        }
        chunk.DataStart = Pos;
        chunk.End = start + length;
        return chunk;
    }

    void Skip(const TChunk& chunk) { Pos = chunk.End; }

    // Sub-chunks from Pos to the end of `parent`, each handed to `handle`, which must leave
    // Pos at or before the sub-chunk's end; Pos is then moved to that end.
    template <class Handle> void ForEachSubChunk(const TChunk& parent, int depth, Handle&& handle) {
        if (depth > MaxNesting) {
            Corrupt("chunks nested too deeply");
        }
        // Every sub-chunk header is checked against the parent's end, so children can never
        // overrun it.
        while (Pos < parent.End) {
            const TChunk chunk = ReadChunk(parent.End);
            handle(chunk);
            // Whatever the handler read, the cursor moves to the chunk's end, so an unread tail or
            // an unknown chunk is stepped over.
            Pos = chunk.End;
        }
    }

    // The primary chunk and the object-info chunk share one set of handlers.
    void ParseSection(const TChunk& section, int depth) {
        ForEachSubChunk(section, depth, [&](const TChunk& chunk) {
            switch (chunk.Id) {
            case Version:
                // Records whether any Version chunk exceeds 3; once true, the short-circuit leaves
                // later ones unread.
                Result.VersionAbove3 = Result.VersionAbove3 || U32(chunk.End) > 3;
                break;
            case ObjectInfo:
                ParseSection(chunk, depth + 1);
                break;
            case MeshVersion:
                break;
            case Object:
                ParseObject(chunk, depth + 1);
                break;
            case Material:
                // Materials are numbered in file order as they appear. AssignMaterial only
                // searches materials parsed so far, so an object placed before its material gets
                // -1.
                Result.Model.Materials.emplace_back();
                // back() stays valid during the call, since parsing a material never adds another
                // material.
                ParseMaterial(chunk, Result.Model.Materials.back(), depth + 1);
                break;
            default:
                Skip(chunk);
            }
        });
    }

    // Texture-map chunks recurse into the same material, so their map file name lands in
    // TextureFile. A repeated name, colour or file chunk overwrites the earlier one.
    void ParseMaterial(const TChunk& parent, T3DMaterial& material, int depth) {
        ForEachSubChunk(parent, depth, [&](const TChunk& chunk) {
            switch (chunk.Id) {
            case MaterialName:
                material.Name = CString(chunk.End);
                break;
            case DiffuseColour:
                material.Color = ReadColour(chunk);
                break;
            case TextureMap:
                ParseMaterial(chunk, material, depth + 1);
                break;
            case MapFileName:
                material.TextureFile = CString(chunk.End);
                break;
            default:
                Skip(chunk);
            }
        });
    }

    // The first sub-chunk of a colour chunk: three bytes, or three floats 0..1.
    std::array<std::uint8_t, 3> ReadColour(const TChunk& parent) {
        // Only the first sub-chunk is read; the caller's loop then jumps past any others.
        const TChunk colour = ReadChunk(parent.End);
        std::array<std::uint8_t, 3> rgb{};
        for (auto& channel : rgb) {
            if (colour.Id == ColourFloat) {
                const float value = std::clamp(F32(colour.End), 0.0f, 1.0f);
                // Floats are clamped and rounded, so 0.5 gives lround(127.5) = 128.
                channel = static_cast<std::uint8_t>(std::lround(value * 255.0f));
            } else {
                Need(1, colour.End);
                channel = Bytes[Pos++];
            }
        }
        return rgb;
    }

    void ParseObject(const TChunk& chunk, int depth) {
        // The reference stays valid, because nothing below ParseObject adds objects.
        T3DObject& object = Result.Model.Objects.emplace_back();
        // The object's name precedes its sub-chunks inside the chunk data.
        object.Name = CString(chunk.End);
        ForEachSubChunk(chunk, depth, [&](const TChunk& sub) {
            if (sub.Id == ObjectMesh) {
                ParseMesh(sub, object, depth + 1);
            }
        });
        // Runs after all mesh chunks, so the order of vertex and face chunks inside the object
        // does not matter.
        CheckFaces(object);
    }

    void ParseMesh(const TChunk& parent, T3DObject& object, int depth) {
        ForEachSubChunk(parent, depth, [&](const TChunk& chunk) {
            switch (chunk.Id) {
            case Vertices:
                ReadVertices(chunk, object);
                break;
            case Faces:
                ReadFaces(chunk, object);
                // The face list's own sub-chunks (its material among them) follow its data.
                ParseMesh(chunk, object, depth + 1);
                break;
            case ObjectMaterial:
                AssignMaterial(chunk, object);
                break;
            case TexCoords:
                ReadTexCoords(chunk, object);
                break;
            default:
                Skip(chunk);
            }
        });
    }

    // A 16-bit count of records of `recordSize` bytes that must fit in the chunk.
    std::size_t Count(const TChunk& chunk, std::size_t recordSize) {
        // The product cannot overflow: at most 65535 × 12 bytes. Three vertices need 36 bytes in
        // the chunk.
        const std::size_t count = U16(chunk.End);
        Need(count * recordSize, chunk.End);
        return count;
    }

    void ReadVertices(const TChunk& chunk, T3DObject& object) {
        object.Verts.resize(Count(chunk, 12));
        for (T3DVertex& vertex : object.Verts) {
            vertex = {F32(chunk.End), F32(chunk.End), F32(chunk.End)};
        }
    }

    void ReadFaces(const TChunk& chunk, T3DObject& object) {
        // Each face record is three 16-bit indices plus a flags word: 8 bytes.
        object.Faces.resize(Count(chunk, 8));
        for (auto& face : object.Faces) {
            for (std::uint32_t& index : face) {
                index = U16(chunk.End);
            }
            U16(chunk.End); // edge flags
        }
    }

    void ReadTexCoords(const TChunk& chunk, T3DObject& object) {
        object.TexVerts.resize(Count(chunk, 8));
        for (T3DTexVertex& texVertex : object.TexVerts) {
            texVertex = {F32(chunk.End), F32(chunk.End)};
        }
    }

    // The first material with exactly this name; with several such chunks the last one decides.
    void AssignMaterial(const TChunk& chunk, T3DObject& object) {
        const std::string name = CString(chunk.End);
        const auto& materials = Result.Model.Materials;
        const auto match = std::find_if(materials.begin(), materials.end(),
                                        [&](const T3DMaterial& m) { return m.Name == name; });
        // Exact, case-sensitive name match; no match gives -1, and the object is then drawn white.
        object.MaterialId = match == materials.end() ? -1 : int(match - materials.begin());
        object.HasTexture = match != materials.end() && !match->TextureFile.empty();
    }

    void CheckFaces(const T3DObject& object) const {
        for (const auto& face : object.Faces) {
            for (std::uint32_t index : face) {
                // Every index must name an existing vertex, because drawing and ComputeNormals
                // index the vertex arrays without checking.
                if (index >= object.Verts.size()) {
                    Corrupt("face refers to vertex " + std::to_string(index) + " of " +
                            std::to_string(object.Verts.size()));
                }
            }
        }
    }

    // An object that named no material keeps index 0, which only exists if a material does.
    void FinishMaterials() {
        const int count = static_cast<int>(Result.Model.Materials.size());
        for (T3DObject& object : Result.Model.Objects) {
            // Example: a file with no materials turns the default index 0 into -1.
            if (object.MaterialId >= count) {
                object.MaterialId = -1;
            }
        }
    }

    std::span<const std::uint8_t> Bytes;
    const std::string& FileName;
    std::size_t Pos = 0;
    T3dsParseResult Result;
};

T3DVertex Sub(const T3DVertex& a, const T3DVertex& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

T3DVertex Cross(const T3DVertex& a, const T3DVertex& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// "models/car.3ds" gives "models/". A name without a slash gives "", so the texture is looked up
// relative to the working directory.
std::string DirectoryOf(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

int LoadMaterialTexture(const T3DMaterial& material, const std::string& modelFileName,
                        const std::string& textureFileName, TTextureCache* cache) {
    const auto load = [cache](const std::string& file) {
        return cache ? cache->Texture(file) : loadBMP(file);
    };
    // A given texture file replaces the texture of every material, even those that name none.
    if (!textureFileName.empty()) {
        return load(textureFileName);
    }
    if (material.TextureFile.empty()) {
        return -1;
    }
    return load(DirectoryOf(modelFileName) + material.TextureFile);
}

// Objects without a material are drawn white in immediate mode, with per-vertex normals.
void DrawImmediate(const T3DObject& object) {
    glColor3f(1, 1, 1);
    glBegin(GL_TRIANGLES);
    for (const auto& face : object.Faces) {
        for (std::uint32_t index : face) {
            glNormal3fv(&object.Normals[index].x);
            glVertex3fv(&object.Verts[index].x);
        }
    }
    glEnd();
}

void DrawArrays(const T3DObject& object) {
    // Uses the client arrays that Compile3dsModel enables; the stride skips to the next vertex
    // struct.
    glVertexPointer(3, GL_FLOAT, sizeof(T3DVertex), object.Verts.data());
    glNormalPointer(GL_FLOAT, sizeof(T3DVertex), object.Normals.data());
    // Passes the face array as consecutive triples of 32-bit indices. Inside a display list GL
    // copies the array data at compile time.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(3 * object.Faces.size()), GL_UNSIGNED_INT,
                   object.Faces.data());
}

void DrawTextured(const T3DObject& object, GLuint texture) {
    // White, so the texture is not tinted by whatever object was drawn before.
    glColor3f(1, 1, 1);
    // Texturing and the coordinate array are switched on for this object only, so later objects in
    // the same list are not textured.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, sizeof(T3DTexVertex), object.TexVerts.data());
    DrawArrays(object);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

void DrawObject(const T3DObject& object, const std::vector<T3DMaterial>& materials) {
    if (object.MaterialId < 0) {
        DrawImmediate(object);
        return;
    }
    const T3DMaterial& material = materials[object.MaterialId];
    // A textured object needs a coordinate per vertex; without them it is drawn in its colour.
    const bool hasCoordinates = object.TexVerts.size() >= object.Verts.size();
    if (material.TextureId != -1 && hasCoordinates) {
        DrawTextured(object, static_cast<GLuint>(material.TextureId));
        return;
    }
    glColor3ub(material.Color[0], material.Color[1], material.Color[2]);
    DrawArrays(object);
}

} // namespace

T3dsParseResult Parse3ds(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    return T3dsReader(bytes, fileName).Parse();
}

// Adds each face's unnormalised cross product to its three corners, so larger faces weigh more,
// then scales each sum to unit length. The operand order fixes which side the normal faces. The
// length is taken in double. A vertex no face uses, or whose contributions cancel, keeps (0, 0,
// 1).
void ComputeNormals(T3DObject& object) {
    std::vector<T3DVertex> sums(object.Verts.size());
    std::vector<int> counts(object.Verts.size(), 0);
    for (const auto& face : object.Faces) {
        const T3DVertex& p = object.Verts[face[0]];
        const T3DVertex& q = object.Verts[face[1]];
        const T3DVertex& r = object.Verts[face[2]];
        const T3DVertex n = Cross(Sub(p, r), Sub(r, q));
        for (std::uint32_t index : face) {
            sums[index] = {sums[index].x + n.x, sums[index].y + n.y, sums[index].z + n.z};
            ++counts[index];
        }
    }
    object.Normals.assign(object.Verts.size(), T3DVertex{0, 0, 1});
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const double length =
            std::sqrt(double(sums[i].x) * sums[i].x + double(sums[i].y) * sums[i].y +
                      double(sums[i].z) * sums[i].z);
        if (counts[i] > 0 && length > 0) {
            // Dividing by the count first does not change the direction.
            const float inverse = static_cast<float>(1.0 / length);
            object.Normals[i] = {sums[i].x * inverse, sums[i].y * inverse, sums[i].z * inverse};
        }
    }
}

// Moves the bounding-box centre to the origin, scales every vertex, and returns the scaled
// extents. Example: x from 2 to 6 with scale 0.5 centres on 4, so vertex 6 becomes 1 and the
// extent is 2. With no vertices nothing changes and a zero vector is returned.
TVector CentreAndScale(T3DSModel& model, float scale) {
    constexpr float big = std::numeric_limits<float>::max();
    T3DVertex low{big, big, big}, high{-big, -big, -big};
    bool any = false;
    for (const T3DObject& object : model.Objects) {
        for (const T3DVertex& v : object.Verts) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
            any = true;
        }
    }
    if (!any) {
        return TVector{};
    }
    const T3DVertex centre{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f,
                           (low.z + high.z) * 0.5f};
    for (T3DObject& object : model.Objects) {
        for (T3DVertex& v : object.Verts) {
            v = {(v.x - centre.x) * scale, (v.y - centre.y) * scale, (v.z - centre.z) * scale};
        }
    }
    return MakeVector((high.x - low.x) * scale, (high.y - low.y) * scale, (high.z - low.z) * scale);
}

unsigned Compile3dsModel(T3DSModel& model, const std::string& modelFileName,
                         const std::string& textureFileName, TTextureCache* cache) {
    // Textures and normals are prepared first, because the recorded draw calls read TextureId and
    // Normals. This step needs a current GL context.
    for (T3DMaterial& material : model.Materials) {
        material.TextureId = LoadMaterialTexture(material, modelFileName, textureFileName, cache);
    }
    for (T3DObject& object : model.Objects) {
        ComputeNormals(object);
    }
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // The client states are switched on and off inside the list, so each call of the list restores
    // them.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (const T3DObject& object : model.Objects) {
        DrawObject(object, model.Materials);
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glEndList();
    return list;
}

int Load3DS(const std::string& fileName, TVector& size, const std::string& textureFileName,
            float scale, TTextureCache* cache) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
    T3dsParseResult parsed = Parse3ds(bytes, fileName);
    if (!parsed.HasPrimary) {
        Report("unable to load PRIMARY chunk from file", "error");
        return -1;
    }
    if (parsed.VersionAbove3) {
        Report("This 3DS file is over version 3 so it may load incorrectly", "Warning");
    }
    const TVector extents = CentreAndScale(parsed.Model, scale);
    // Only x, y and z are written; size.w keeps whatever the caller had there.
    size.x = extents.x, size.y = extents.y, size.z = extents.z;
    // Exceptions from reading or parsing pass through to the caller; only a missing primary chunk
    // gives -1.
    return static_cast<int>(Compile3dsModel(parsed.Model, fileName, textureFileName, cache));
}

} // namespace kestrany
