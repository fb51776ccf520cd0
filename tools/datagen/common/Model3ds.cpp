/*
 * Serialises a Model3ds into the nested chunks of a .3ds file. Each chunk is a scoped Chunk object
 * whose lifetime brackets the bytes written while it exists. The nesting in the file therefore
 * follows the nesting of C++ scopes: materials first, then objects, all inside the editor chunk,
 * which sits inside the main chunk.
 */
#include "common/Model3ds.h"

#include <stdexcept>

#include "common/BmpWriter.h"
#include "common/ByteWriter.h"

namespace datagen {

namespace {

// Opens a chunk and closes it, patching the length to cover everything written in between.
class Chunk {
public:
    // The constructor writes the id and a zero placeholder for the length. The destructor later
    // overwrites that length at Start + 2 with the byte count since Start, header included. A
    // chunk holding a single U16, such as the strength chunk, ends up with length 8.
    Chunk(ByteWriter& out, uint16_t id) : Out(out), Start(out.Size()) {
        Out.U16(id);
        Out.U32(0);
    }
    ~Chunk() { Out.PatchU32(Start + 2, static_cast<uint32_t>(Out.Size() - Start)); }
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

private:
    ByteWriter& Out;
    size_t Start;
};

void WriteMaterial(ByteWriter& out, const Material3ds& material) {
    Chunk chunk(out, 0xAFFF);
    {
        Chunk name(out, 0xA000);
        out.CString(material.Name);
    }
    {
        Chunk diffuse(out, 0xA020);
        // The colour chunk is declared after diffuse, so it closes first and the diffuse length
        // includes it.
        Chunk colour(out, 0x0011);
        for (uint8_t c : material.Diffuse)
            out.U8(c);
    }
    if (!material.TextureFile.empty()) {
        Chunk map(out, 0xA200);
        {
            Chunk strength(out, 0x0030);
            out.U16(100);
        }
        // The file chunk stays open until the end of the if-block, so it nests inside map, after
        // the strength chunk.
        Chunk file(out, 0xA300);
        out.CString(material.TextureFile);
    }
}

void WriteObject(ByteWriter& out, const Object3ds& object) {
    // The size check happens before any chunk is opened, so a rejected object writes no bytes.
    if (object.Vertices.size() > 65535 || object.Faces.size() > 65535)
        throw std::invalid_argument("3DS object " + object.Name + " is too large");
    Chunk chunk(out, 0x4000);
    out.CString(object.Name);
    Chunk mesh(out, 0x4100);
    {
        Chunk vertices(out, 0x4110);
        out.U16(static_cast<uint16_t>(object.Vertices.size()));
        for (const Vec3& v : object.Vertices) {
            out.F32(v.X);
            out.F32(v.Y);
            out.F32(v.Z);
        }
    }
    if (!object.TexCoords.empty()) {
        Chunk mapping(out, 0x4140);
        out.U16(static_cast<uint16_t>(object.TexCoords.size()));
        for (const Vec2& t : object.TexCoords) {
            out.F32(t.U);
            out.F32(t.V);
        }
    }
    Chunk faces(out, 0x4120);
    out.U16(static_cast<uint16_t>(object.Faces.size()));
    for (const auto& f : object.Faces) {
        out.U16(f[0]);
        out.U16(f[1]);
        out.U16(f[2]);
        out.U16(0x0007);
    }
    // The group lists every face index from 0 to n-1, which ties the whole object to its one
    // material. It nests inside the faces chunk, which is still open at this point.
    if (!object.MaterialName.empty()) {
        Chunk group(out, 0x4130);
        out.CString(object.MaterialName);
        out.U16(static_cast<uint16_t>(object.Faces.size()));
        for (size_t i = 0; i < object.Faces.size(); ++i)
            out.U16(static_cast<uint16_t>(i));
    }
}

} // namespace

std::vector<uint8_t> EncodeModel3ds(const Model3ds& model) {
    ByteWriter out;
    {
        Chunk main(out, 0x4D4D);
        {
            Chunk version(out, 0x0002);
            out.U32(3);
        }
        Chunk editor(out, 0x3D3D);
        {
            Chunk meshVersion(out, 0x3D3E);
            out.U32(3);
        }
        for (const Material3ds& material : model.Materials)
            WriteMaterial(out, material);
        for (const Object3ds& object : model.Objects)
            WriteObject(out, object);
    }
    return out.Bytes;
}

void WriteModel3ds(const std::filesystem::path& path, const Model3ds& model) {
    WriteFileBytes(path, EncodeModel3ds(model));
}

} // namespace datagen
