// The generated street lamp as the game sees it: a one-cell model whose post stands at its
// centre, where the game gives it its collision core, with nothing else low enough for a car
// to meet, and a lantern where the game hangs the lamp's light.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/FileReading.h"
#include "engine/Model3dsLoader.h"
#include "world/CityPlacement.h"

namespace {

const std::filesystem::path Data = KESTRANY_TEST_DATA;

TEST(StreetLampModel, APostCarsCanHitAndALanternWhereTheLightHangs) {
    const std::string file = (Data / "meshes/street_lamp.3ds").string();
    auto parsed = kestrany::Parse3ds(kestrany::ReadFileBytes(file), file);
    const kestrany::TVector size = kestrany::CentreAndScale(parsed.Model, 1.0f);
    // one cell as the grid rounds it, and as tall as a lamp
    EXPECT_EQ(std::lround(size.x), 1);
    EXPECT_EQ(std::lround(size.y), 1);
    EXPECT_NEAR(size.z, 1.42f, 0.02f);

    // The light hangs 0.6 out along the bracket (+x in the model) at its height over the
    // ground; in the centred model the ground lies at -size.z / 2.
    const float lightX = 0.6f, lightZ = kestrany::StreetLampLightHeight - size.z / 2;
    const float carHeight = 0.75f - size.z / 2; // the Liaz, the tallest car, is 0.70
    const float core = kestrany::StreetLampPostWidth / 2;
    int nearLight = 0, belowCars = 0;
    for (const auto& object : parsed.Model.Objects) {
        for (const auto& v : object.Verts) {
            if (v.z < carHeight) {
                ++belowCars;
                EXPECT_LE(std::fabs(v.x), core + 1e-4f) << v.x << " " << v.y << " " << v.z;
                EXPECT_LE(std::fabs(v.y), core + 1e-4f) << v.x << " " << v.y << " " << v.z;
            }
            if (std::fabs(v.x - lightX) < 0.1f && std::fabs(v.z - lightZ) < 0.1f) {
                ++nearLight;
            }
        }
    }
    EXPECT_GT(belowCars, 0) << "the post reaches the ground";
    EXPECT_GT(nearLight, 8) << "a lantern round the light";
}

} // namespace
