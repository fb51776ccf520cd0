// The model textures' cache: one load per file, however the file's name is spelt, and a failed
// load is tried again. The loader is a stand-in that counts its calls (no GL needed); the shared
// textures of real models are tested with GL in SpritePassesTest.
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kestrany {
namespace {

TEST(TextureCache, LoadsEachFileOnceAndRetriesFailures) {
    std::map<std::string, int> loads;
    bool broken = true;
    TTextureCache cache([&](const std::string& file) {
        ++loads[file];
        if (file.find("broken") != std::string::npos && broken) {
            return -1;
        }
        return int(loads.size()) + 10;
    });
    const int atlas = cache.Texture("data/meshes/atlas.bmp");
    EXPECT_GE(atlas, 0);
    for (const char* spelling :
         {"data/meshes/atlas.bmp", "data/meshes/../meshes/atlas.bmp", "data/./meshes/atlas.bmp"}) {
        EXPECT_EQ(cache.Texture(spelling), atlas) << spelling;
    }
    EXPECT_EQ(loads["data/meshes/atlas.bmp"], 1);
    EXPECT_NE(cache.Texture("data/cars/paint.bmp"), atlas);

    EXPECT_EQ(cache.Texture("data/broken.bmp"), -1);
    EXPECT_EQ(cache.Files(), 2u) << "a failure is not remembered";
    broken = false;
    EXPECT_GE(cache.Texture("data/broken.bmp"), 0);
    EXPECT_EQ(loads["data/broken.bmp"], 2);
    EXPECT_EQ(cache.Files(), 3u);
}

} // namespace
} // namespace kestrany
