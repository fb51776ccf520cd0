// The generated models, read back through the game's own 3DS parser: they load, their textures
// sit next to them, their faces point outwards, and their sizes fit the game's scale and the
// cars' configuration records (wheel radius, track, lamp positions).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BmpLoader.h"
#include "engine/FileReading.h"
#include "engine/Model3dsLoader.h"

namespace {

using kestrany::T3DSModel;
using kestrany::TVector;

const std::filesystem::path Data = KESTRANY_TEST_DATA;

struct Loaded {
    T3DSModel Model; // centred and scaled as the game keeps it
    TVector Size;    // extents
};

Loaded Load(const std::string& relative, float scale = 1) {
    const std::string file = (Data / relative).string();
    auto parsed = kestrany::Parse3ds(kestrany::ReadFileBytes(file), file);
    EXPECT_TRUE(parsed.HasPrimary) << relative;
    EXPECT_FALSE(parsed.VersionAbove3) << relative;
    Loaded result{std::move(parsed.Model), {}};
    result.Size = kestrany::CentreAndScale(result.Model, scale);
    return result;
}

float ConfigFloat(const std::string& directory, size_t offset) {
    const auto bytes = kestrany::ReadFileBytes((Data / directory / "config.dat").string());
    float value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// Six times the enclosed volume, positive when the faces are wound counter-clockwise seen from
// outside (the side the game's back-face culling keeps).
double SignedVolume(const T3DSModel& model) {
    double sum = 0;
    for (const auto& o : model.Objects)
        for (const auto& f : o.Faces) {
            const auto &a = o.Verts[f[0]], &b = o.Verts[f[1]], &c = o.Verts[f[2]];
            sum += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
                   a.z * (b.x * c.y - b.y * c.x);
        }
    return sum;
}

struct Extremes {
    float MinX = 1e9f, MaxX = -1e9f, MinY = 1e9f, MaxY = -1e9f, MinZ = 1e9f, MaxZ = -1e9f;
};

Extremes RawExtremes(const std::string& relative) {
    const std::string file = (Data / relative).string();
    const auto parsed = kestrany::Parse3ds(kestrany::ReadFileBytes(file), file);
    Extremes e;
    for (const auto& o : parsed.Model.Objects)
        for (const auto& v : o.Verts) {
            e.MinX = std::min(e.MinX, v.x), e.MaxX = std::max(e.MaxX, v.x);
            e.MinY = std::min(e.MinY, v.y), e.MaxY = std::max(e.MaxY, v.y);
            e.MinZ = std::min(e.MinZ, v.z), e.MaxZ = std::max(e.MaxZ, v.z);
        }
    return e;
}

// Every model the game loads (the mesh table of the start-up loading), with its scale.
std::vector<std::pair<std::string, float>> AllModels() {
    std::vector<std::pair<std::string, float>> all = {
        {"cars/vwgolf/golf.3ds", 1},
        {"cars/vwgolf/wheel.3ds", 1},
        {"cars/skoda120/s120.3ds", 1},
        {"cars/skoda120/wheel.3ds", 1},
        {"aicars/fabia/fabia.3ds", 1},
        {"aicars/fabia/wheel.3ds", 1},
        {"cars/transit/transit.3ds", 1},
        {"cars/transit/wheel.3ds", 1},
        {"cars/bmw/bmw.3ds", 1},
        {"cars/bmw/wheel.3ds", 1},
        {"cars/avia/avia.3ds", 1},
        {"cars/avia/wheel.3ds", 1},
        {"cars/liaz/liaz.3ds", 1},
        {"cars/liaz/wheel.3ds", 1},
        {"cars/chevy/chevy.3ds", 1},
        {"cars/chevy/wheel.3ds", 1},
        {"cars/mustang/mustang.3ds", 1},
        {"cars/mustang/wheel.3ds", 1},
        {"meshes/arrow.3ds", 1},
        {"meshes/cube_benzinka.3ds", 0.25f},
        {"meshes/cube_service.3ds", 0.25f},
        {"meshes/cube_station.3ds", 0.25f},
    };
    for (int figure = 1; figure <= 4; ++figure)
        for (char frame : {'a', 'b', 'c'})
            all.push_back({"meshes/human" + std::to_string(figure) + frame + ".3ds", 1});
    return all;
}

TEST(ModelFiles, EveryModelLoadsTexturedAndWoundOutwards) {
    for (const auto& [file, scale] : AllModels()) {
        SCOPED_TRACE(file);
        const Loaded m = Load(file, scale);
        ASSERT_FALSE(m.Model.Objects.empty());
        for (const auto& material : m.Model.Materials) {
            ASSERT_FALSE(material.TextureFile.empty()) << material.Name;
            const auto texture =
                Data / std::filesystem::path(file).parent_path() / material.TextureFile;
            const auto bmp = kestrany::ParseBmp(kestrany::ReadFileBytes(texture.string()));
            EXPECT_EQ(bmp.Status, kestrany::TBmpParseStatus::Ok) << texture;
        }
        for (const auto& o : m.Model.Objects) {
            EXPECT_GE(o.MaterialId, 0) << o.Name;
            ASSERT_EQ(o.TexVerts.size(), o.Verts.size()) << o.Name;
            for (const auto& t : o.TexVerts) {
                EXPECT_GE(t.u, 0.0f);
                EXPECT_LE(t.u, 1.0f);
                EXPECT_GE(t.v, 0.0f);
                EXPECT_LE(t.v, 1.0f);
            }
        }
        EXPECT_GT(SignedVolume(m.Model), 0);
    }
}

// The traffic paints are loaded over the player cars' models (and the Fabia's): each must be a
// texture of the same atlas size as the bitmap the model names itself.
TEST(ModelFiles, TrafficPaintsMatchTheirModelsAtlas) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> paints = {
        {"cars/vwgolf/golf.bmp",
         {"aicars/vwgolf/golf_black.bmp", "aicars/vwgolf/golf_dark.bmp",
          "aicars/vwgolf/golf_red.bmp"}},
        {"cars/skoda120/s120.bmp",
         {"aicars/skoda120/s120_darkblue.bmp", "aicars/skoda120/s120_green.bmp",
          "aicars/skoda120/s120_orange.bmp", "aicars/skoda120/s120_yellow.bmp"}},
        {"aicars/fabia/fabia_white.bmp",
         {"aicars/fabia/fabia_blue.bmp", "aicars/fabia/fabia_brown.bmp",
          "aicars/fabia/fabia_metal.bmp", "aicars/fabia/fabia_orange.bmp"}},
        {"cars/transit/transit.bmp",
         {"aicars/transit/transit_grey.bmp", "aicars/transit/transit_khaki.bmp"}},
        {"cars/bmw/bmw.bmp",
         {"aicars/bmw/bmw_black.bmp", "aicars/bmw/bmw_blue.bmp", "aicars/bmw/bmw_khaki.bmp"}},
        {"cars/avia/avia.bmp", {"aicars/avia/avia_yellow.bmp"}},
    };
    for (const auto& [own, variants] : paints) {
        const auto base = kestrany::ParseBmp(kestrany::ReadFileBytes((Data / own).string()));
        ASSERT_EQ(base.Status, kestrany::TBmpParseStatus::Ok) << own;
        for (const auto& variant : variants) {
            const auto bmp = kestrany::ParseBmp(kestrany::ReadFileBytes((Data / variant).string()));
            ASSERT_EQ(bmp.Status, kestrany::TBmpParseStatus::Ok) << variant;
            EXPECT_EQ(bmp.Image.Width, base.Image.Width) << variant;
            EXPECT_EQ(bmp.Image.Height, base.Image.Height) << variant;
            size_t differing = 0;
            for (size_t i = 0; i < bmp.Image.Pixels.size() && i < base.Image.Pixels.size(); ++i)
                differing += bmp.Image.Pixels[i] != base.Image.Pixels[i];
            EXPECT_GT(differing, base.Image.Pixels.size() / 4)
                << variant << " is not another paint";
        }
    }
}

struct CarCase {
    const char* Directory;
    const char* Body;
    float Length, Width, Height; // the chassis sizes the handling was measured with
};

// clang-format off
const CarCase Cars[] = {
    {"cars/mustang",  "mustang.3ds", 1.10f, 0.45f, 0.36f},
    {"cars/vwgolf",   "golf.3ds",    0.95f, 0.42f, 0.36f},
    {"cars/bmw",      "bmw.3ds",     1.15f, 0.46f, 0.36f},
    {"cars/liaz",     "liaz.3ds",    1.80f, 0.60f, 0.70f},
    {"cars/chevy",    "chevy.3ds",   1.20f, 0.47f, 0.44f},
    {"cars/avia",     "avia.3ds",    1.45f, 0.52f, 0.62f},
    {"cars/transit",  "transit.3ds", 1.15f, 0.47f, 0.50f},
    {"cars/skoda120", "s120.3ds",    1.00f, 0.40f, 0.36f},
    {"aicars/fabia",  "fabia.3ds",   0.94f, 0.41f, 0.36f},
};
// clang-format on

TEST(ModelFiles, CarBodiesHaveTheirChassisSizes) {
    for (const CarCase& car : Cars) {
        SCOPED_TRACE(car.Directory);
        const Loaded body = Load(std::string(car.Directory) + "/" + car.Body);
        EXPECT_NEAR(body.Size.x, car.Length, 0.005f);
        EXPECT_NEAR(body.Size.y, car.Width, 0.005f);
        EXPECT_NEAR(body.Size.z, car.Height, 0.005f);
        // a car is about one cell long and under half a cell wide; vans and lorries are longer
        EXPECT_GT(body.Size.x, 0.9f);
        EXPECT_LT(body.Size.x, 1.9f);
        EXPECT_GT(body.Size.x, 1.8f * body.Size.y);
    }
}

TEST(ModelFiles, WheelsHaveTheConfiguredRadiusAndStayInsideTheBody) {
    for (const CarCase& car : Cars) {
        SCOPED_TRACE(car.Directory);
        const float radius = ConfigFloat(car.Directory, 20);
        const float halfTrack = ConfigFloat(car.Directory, 16);
        const Loaded wheel = Load(std::string(car.Directory) + "/wheel.3ds");
        EXPECT_NEAR(wheel.Size.x, 2 * radius, 0.002f);
        EXPECT_NEAR(wheel.Size.z, 2 * radius, 0.002f);
        // the tyre's outer face may not stick out of the flank it turns under
        EXPECT_GT(wheel.Size.y, 0.4f * radius);
        EXPECT_LE(halfTrack + wheel.Size.y / 2, car.Width / 2 + 0.001f);
    }
}

// The rim is on the model's -y face (the game turns the left wheels by -90 and the right ones by
// +90 degrees about x, which puts that face outside on both sides): on that side the rim and
// hub sit dished inside the tyre wall, while the inner +y side is closed flat up to the axle.
TEST(ModelFiles, WheelRimIsOnTheMinusYFace) {
    for (const CarCase& car : Cars) {
        SCOPED_TRACE(car.Directory);
        const std::string relative = std::string(car.Directory) + "/wheel.3ds";
        const Extremes e = RawExtremes(relative);
        const float radius = (e.MaxX - e.MinX) / 2, width = e.MaxY - e.MinY;
        const std::string file = (Data / relative).string();
        const auto parsed = kestrany::Parse3ds(kestrany::ReadFileBytes(file), file);
        float nearAxisMinY = 1e9f, nearAxisMaxY = -1e9f;
        for (const auto& o : parsed.Model.Objects)
            for (const auto& v : o.Verts)
                if (std::hypot(v.x, v.z) < 0.5f * radius) {
                    nearAxisMinY = std::min(nearAxisMinY, v.y);
                    nearAxisMaxY = std::max(nearAxisMaxY, v.y);
                }
        EXPECT_GT(nearAxisMinY, e.MinY + 0.05f * width) << "rim dished into the -y side";
        EXPECT_FLOAT_EQ(nearAxisMaxY, e.MaxY) << "inner side closed";
    }
}

// Lamp points of the record lie on the painted lamps: the head lamps on the nose (-x), the tail
// lamps on the tail, mirrored, within the body as the game draws it (one wheel radius below the
// chassis body's centre).
TEST(ModelFiles, LampPointsSitOnTheBodyEnds) {
    const std::pair<const char*, const char*> configs[] = {
        {"cars/mustang", "cars/mustang/mustang.3ds"},
        {"cars/vwgolf", "cars/vwgolf/golf.3ds"},
        {"cars/bmw", "cars/bmw/bmw.3ds"},
        {"cars/liaz", "cars/liaz/liaz.3ds"},
        {"cars/chevy", "cars/chevy/chevy.3ds"},
        {"cars/avia", "cars/avia/avia.3ds"},
        {"cars/transit", "cars/transit/transit.3ds"},
        {"cars/skoda120", "cars/skoda120/s120.3ds"},
        {"aicars/vwgolf", "cars/vwgolf/golf.3ds"},
        {"aicars/bmw", "cars/bmw/bmw.3ds"},
        {"aicars/fabia", "aicars/fabia/fabia.3ds"},
        {"aicars/transit", "cars/transit/transit.3ds"},
        {"aicars/avia", "cars/avia/avia.3ds"},
        {"aicars/skoda120", "cars/skoda120/s120.3ds"},
        {"aicars/boss", "cars/bmw/bmw.3ds"},
        {"aicars/director", "cars/mustang/mustang.3ds"},
    };
    for (const auto& [config, model] : configs) {
        SCOPED_TRACE(config);
        const TVector size = Load(model).Size;
        const float r = ConfigFloat(config, 20);
        for (int lamp = 0; lamp < 4; ++lamp) {
            const size_t at = 72 + 12 * lamp;
            const float x = ConfigFloat(config, at), y = ConfigFloat(config, at + 4),
                        z = ConfigFloat(config, at + 8);
            const float end = lamp < 2 ? -size.x / 2 : size.x / 2;
            EXPECT_NEAR(x, end, 0.02f) << "lamp " << lamp;
            EXPECT_LT(std::fabs(y), size.y / 2);
            EXPECT_GT(std::fabs(y), 0.05f);
            EXPECT_GT(z, -size.z / 2 - r);
            EXPECT_LT(z, size.z / 2 - r);
        }
        EXPECT_FLOAT_EQ(ConfigFloat(config, 76), -ConfigFloat(config, 88)); // head lamps mirrored
        EXPECT_FLOAT_EQ(ConfigFloat(config, 100), -ConfigFloat(config, 112));
    }
}

TEST(ModelFiles, FiguresAreAboutHalfACellTallAndSwingTheirLegs) {
    for (int figure = 1; figure <= 4; ++figure) {
        const std::string stem = "meshes/human" + std::to_string(figure);
        SCOPED_TRACE(stem);
        const TVector a = Load(stem + "a.3ds").Size, b = Load(stem + "b.3ds").Size,
                      c = Load(stem + "c.3ds").Size;
        for (const TVector& size : {a, b, c}) {
            EXPECT_GT(size.z, 0.40f);
            EXPECT_LT(size.z, 0.47f);
            EXPECT_LT(size.x, 0.25f * size.z * 2);
        }
        // striding frames reach further along the walk than the passing frame, equally far both
        // ways
        EXPECT_GT(a.y, b.y + 0.05f);
        EXPECT_NEAR(a.y, c.y, 0.001f);
        // the figure faces -y: the shoes of the standing frame point that way
        const std::string file = (Data / (stem + "b.3ds")).string();
        const auto standing = kestrany::Parse3ds(kestrany::ReadFileBytes(file), file);
        float toe = 0, heel = 0, lowest = 1;
        for (const auto& o : standing.Model.Objects)
            for (const auto& v : o.Verts) {
                lowest = std::min(lowest, v.z);
                if (v.z < 0.01f)
                    toe = std::min(toe, v.y), heel = std::max(heel, v.y);
            }
        EXPECT_GT(-toe, 1.5f * heel) << "toes point -y";
        EXPECT_NEAR(lowest, 0, 1e-4f) << "feet on the ground";
    }
}

TEST(ModelFiles, ArrowPointsDownAndCubesAreOneCellAtQuarterScale) {
    const Extremes arrow = RawExtremes("meshes/arrow.3ds");
    const std::string file = (Data / "meshes/arrow.3ds").string();
    const auto parsed = kestrany::Parse3ds(kestrany::ReadFileBytes(file), file);
    float widestAtTip = 0, widestAtTop = 0;
    for (const auto& o : parsed.Model.Objects)
        for (const auto& v : o.Verts) {
            const float w = std::max(std::fabs(v.x), std::fabs(v.y));
            if (v.z < arrow.MinZ + 1e-4f)
                widestAtTip = std::max(widestAtTip, w);
            if (v.z > arrow.MaxZ - 1e-4f)
                widestAtTop = std::max(widestAtTop, w);
        }
    EXPECT_LT(widestAtTip, 1e-4f) << "the lowest point is the tip";
    EXPECT_GT(widestAtTop, 0.05f);
    EXPECT_GT(arrow.MaxZ - arrow.MinZ, 0.8f);
    for (const char* cube :
         {"meshes/cube_benzinka.3ds", "meshes/cube_service.3ds", "meshes/cube_station.3ds"}) {
        const TVector size = Load(cube, 0.25f).Size;
        EXPECT_NEAR(size.x, 1.0f, 1e-4f) << cube;
        EXPECT_NEAR(size.y, 1.0f, 1e-4f) << cube;
        EXPECT_NEAR(size.z, 1.0f, 1e-4f) << cube;
    }
}

} // namespace
