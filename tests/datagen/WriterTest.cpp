// The generator's file writers produce what the formats require.
#include <gtest/gtest.h>

#include "common/BmpWriter.h"
#include "common/Model3ds.h"
#include "common/WavWriter.h"

namespace {

uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(BmpWriter, PadsRowsAndStoresBottomRowFirst) {
    // 3 x 2 picture: top row red, bottom row blue
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                       0, 0, 255, 128, 0, 0, 255, 128, 0, 0, 255, 128};

    const auto rgb = datagen::EncodeBmp(3, 2, rgba, datagen::BmpLayout::Rgb24);
    ASSERT_EQ(ReadU32(rgb, 10), 54u);
    ASSERT_EQ(rgb.size(), 54u + 2 * 12); // 9 bytes padded to 12 per row
    EXPECT_EQ(rgb[54], 255);            // first stored pixel: blue, in BGR order
    EXPECT_EQ(rgb[56], 0);
    EXPECT_EQ(rgb[54 + 12 + 2], 255); // second row: red

    const auto alpha = datagen::EncodeBmp(3, 2, rgba, datagen::BmpLayout::Alpha8);
    ASSERT_EQ(ReadU32(alpha, 10), 1078u);
    EXPECT_EQ(alpha[1078], 128);
    EXPECT_EQ(alpha[1078 + 4], 255);

    const auto rgba32 = datagen::EncodeBmp(3, 2, rgba, datagen::BmpLayout::Rgba32);
    EXPECT_EQ(rgba32[54 + 3], 128);
}

TEST(WavWriter, ClampsAndSizesTheDataChunk) {
    const auto wav = datagen::EncodeWav({0.0f, 2.0f, -2.0f}, 22050);
    ASSERT_EQ(wav.size(), 44u + 6);
    EXPECT_EQ(ReadU32(wav, 24), 22050u);
    EXPECT_EQ(ReadU32(wav, 40), 6u);
    EXPECT_EQ(static_cast<int16_t>(wav[46] | (wav[47] << 8)), 32767);
    EXPECT_EQ(static_cast<int16_t>(wav[48] | (wav[49] << 8)), -32767);
}

TEST(Model3dsWriter, ChunkLengthsCoverTheirChildren) {
    datagen::Model3ds model;
    model.Materials.push_back({"paint", {200, 10, 10}, "paint.bmp"});
    datagen::Object3ds object;
    object.Name = "body";
    object.MaterialName = "paint";
    object.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    object.TexCoords = {{0, 0}, {1, 0}, {0, 1}};
    object.Faces = {{0, 1, 2}};
    model.Objects.push_back(object);

    const auto bytes = datagen::EncodeModel3ds(model);
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 0x4D4D);
    EXPECT_EQ(ReadU32(bytes, 2), bytes.size());
    // the editor chunk follows the 10-byte version chunk and runs to the end of the file
    EXPECT_EQ(bytes[16] | (bytes[17] << 8), 0x3D3D);
    EXPECT_EQ(ReadU32(bytes, 18), bytes.size() - 16);
}

} // namespace
