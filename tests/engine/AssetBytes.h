// Builders for the asset files the loader tests feed in: bitmaps with chosen header fields and
// 3DS chunk trees (including malformed ones), written with the generator's byte writer.
#pragma once

#include "../../tools/datagen/common/ByteWriter.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace assettest {

struct BmpSpec {
    int32_t Width = 2;
    int32_t Height = 2; // negative: top-down rows
    uint16_t Bits = 24;
    uint32_t Compression = 0;
    int32_t DataOffset = -1;       // -1: where the pixels really start
    bool PadRows = true;           // rows padded to four bytes, as real files are
    std::vector<uint8_t> Pixels{}; // file-order pixel bytes without padding
    std::vector<uint8_t> Gap{};    // bytes between palette and pixels
};

// The bytes of a bitmap: headers, a 256-entry palette for 8 bits, the gap, the rows.
inline std::vector<uint8_t> MakeBmp(const BmpSpec& bitmap) {
    const int rowBytes = bitmap.Width * (bitmap.Bits / 8);
    const int stride = bitmap.PadRows ? (rowBytes + 3) / 4 * 4 : rowBytes;
    const int rows = bitmap.Height < 0 ? -bitmap.Height : bitmap.Height;
    const int paletteBytes = bitmap.Bits == 8 ? 1024 : 0;
    const int offset = 54 + paletteBytes + static_cast<int>(bitmap.Gap.size());
    datagen::ByteWriter out;
    out.U8('B'), out.U8('M');
    out.U32(static_cast<uint32_t>(offset + stride * rows));
    out.U32(0);
    out.I32(bitmap.DataOffset < 0 ? offset : bitmap.DataOffset);
    out.U32(40);
    out.I32(bitmap.Width);
    out.I32(bitmap.Height);
    out.U16(1);
    out.U16(bitmap.Bits);
    out.U32(bitmap.Compression);
    out.U32(static_cast<uint32_t>(stride * rows));
    out.I32(2835), out.I32(2835), out.U32(0), out.U32(0);
    for (int i = 0; i < paletteBytes; ++i) {
        out.U8(static_cast<uint8_t>(i / 4));
    }
    out.Raw(bitmap.Gap.data(), bitmap.Gap.size());
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < stride; ++i) {
            const size_t at = static_cast<size_t>(row * rowBytes + i);
            out.U8(i < rowBytes && at < bitmap.Pixels.size() ? bitmap.Pixels[at] : 0);
        }
    }
    return out.Bytes;
}

// Writes a 3DS chunk tree: Open(id) ... Close() patches each chunk's length.
class ChunkWriter {
public:
    datagen::ByteWriter Out;

    void Open(uint16_t id) {
        Starts.push_back(Out.Size());
        Out.U16(id);
        Out.U32(0);
    }
    void Close() {
        const size_t start = Starts.back();
        Starts.pop_back();
        Out.PatchU32(start + 2, static_cast<uint32_t>(Out.Size() - start));
    }
    // A whole chunk with a given (possibly wrong) length field and raw data.
    void Raw(uint16_t id, uint32_t length, const std::vector<uint8_t>& data = {}) {
        Out.U16(id);
        Out.U32(length);
        Out.Raw(data.data(), data.size());
    }

private:
    std::vector<size_t> Starts;
};

struct Vertex {
    float X, Y, Z;
};

// Chunks of a typical model, composable into files.
inline void Material(ChunkWriter& w, const std::string& name, uint8_t r, uint8_t g, uint8_t b,
                     const std::string& textureFile = "") {
    w.Open(0xAFFF);
    w.Open(0xA000), w.Out.CString(name), w.Close();
    w.Open(0xA020);
    w.Open(0x0011), w.Out.U8(r), w.Out.U8(g), w.Out.U8(b), w.Close();
    w.Close();
    if (!textureFile.empty()) {
        w.Open(0xA200);
        w.Open(0xA300), w.Out.CString(textureFile), w.Close();
        w.Close();
    }
    w.Close();
}

inline void Object(ChunkWriter& w, const std::string& name, const std::vector<Vertex>& vertices,
                   const std::vector<std::array<uint16_t, 3>>& faces,
                   const std::string& materialName, bool withTexCoords = false) {
    w.Open(0x4000);
    w.Out.CString(name);
    w.Open(0x4100);
    w.Open(0x4110);
    w.Out.U16(static_cast<uint16_t>(vertices.size()));
    for (const Vertex& v : vertices) {
        w.Out.F32(v.X), w.Out.F32(v.Y), w.Out.F32(v.Z);
    }
    w.Close();
    if (withTexCoords) {
        w.Open(0x4140);
        w.Out.U16(static_cast<uint16_t>(vertices.size()));
        for (size_t i = 0; i < vertices.size(); ++i) {
            w.Out.F32(static_cast<float>(i % 2)), w.Out.F32(static_cast<float>(i / 2 % 2));
        }
        w.Close();
    }
    w.Open(0x4120);
    w.Out.U16(static_cast<uint16_t>(faces.size()));
    for (const auto& face : faces) {
        w.Out.U16(face[0]), w.Out.U16(face[1]), w.Out.U16(face[2]), w.Out.U16(7);
    }
    if (!materialName.empty()) {
        w.Open(0x4130);
        w.Out.CString(materialName);
        w.Out.U16(static_cast<uint16_t>(faces.size()));
        for (size_t i = 0; i < faces.size(); ++i) {
            w.Out.U16(static_cast<uint16_t>(i));
        }
        w.Close();
    }
    w.Close(); // faces
    w.Close(); // mesh
    w.Close(); // object
}

// Primary chunk with version and object info around `body`.
template <class Body> std::vector<uint8_t> Make3ds(Body&& body, uint32_t version = 3) {
    ChunkWriter w;
    w.Open(0x4D4D);
    w.Open(0x0002), w.Out.U32(version), w.Close();
    w.Open(0x3D3D);
    w.Open(0x3D3E), w.Out.U32(3), w.Close();
    body(w);
    w.Close();
    w.Close();
    return w.Out.Bytes;
}

inline std::filesystem::path TestDir(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(KESTRANY_TEST_OUTPUT) / name;
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

} // namespace assettest
