// The city loading of the game driver on broken city files: every failure ends the load with a
// message that names the file and the record (or the byte of a short read), never a crash,
// and never reads outside the data folders.
// Runs in a hidden window under Xvfb; the settings and the sound player come from this test
// program's global environment (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/DataPath.h"
#include "engine/FileReading.h"
#include "engine/Resources.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "world/CityFile.h"
#include "world/CityFileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kestrany {
namespace {

class GameWorldTest : public TDriverSuite {
protected:
    // Loads a city file with the given bytes from a scratch data root.
    static std::string LoadCityFailure(const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path root =
            std::filesystem::path(KESTRANY_TEST_OUTPUT) / "broken-city";
        std::filesystem::create_directories(root / "city");
        if (!std::filesystem::exists(root / "textures")) {
            std::filesystem::create_directory_symlink(DataTextures(), root / "textures");
        }
        std::ofstream(root / "city" / "city.tmf", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        SetDataRoot(root.string());
        try {
            Game->LoadCity();
        } catch (const EInOutError& error) {
            return error.what();
        }
        return "";
    }

    static std::filesystem::path DataTextures() {
        return std::filesystem::path(KESTRANY_TEST_DATA) / "textures";
    }

    // The file name of one ground texture the generator made.
    static std::string SomeTexture() {
        for (const auto& entry : std::filesystem::directory_iterator(DataTextures())) {
            if (entry.path().extension() == ".bmp") {
                return entry.path().filename().string();
            }
        }
        return "";
    }
};

TEST_F(GameWorldTest, BrokenCityFilesEndTheLoadNamingFileAndRecord) {
    ASSERT_FALSE(SomeTexture().empty());
    struct Case {
        const char* Name;
        TCityBytes File;
        std::vector<std::string> Expected; // parts of the message
    };
    const Case cases[] = {
        {"texture file missing",
         TCityBytes().Int(CityRecordKind::Texture).Int(5).Name("nothere.bmp"),
         {"city.tmf", "record 1 (kind 1)", "Cannot load texture", "nothere.bmp"}},
        {"tile of an unregistered texture",
         TCityBytes()
             .Int(CityRecordKind::Texture)
             .Int(7)
             .Name(SomeTexture())
             .Placement(CityRecordKind::Tile, 9999, 10, 10, 1, 1, 0),
         {"city.tmf", "record 2 (kind 101)", "Texture tile9999 not in resources."}},
        {"building of an unregistered model",
         TCityBytes().Placement(CityRecordKind::Building, 44, 3, 3, 1, 1, 0).Int(1),
         {"city.tmf", "record 1 (kind 102)", "Mesh building44 not in resources."}},
        {"texture name leaving its folder",
         TCityBytes().Int(CityRecordKind::Texture).Int(5).Name("../city/city.tmf"),
         {"city.tmf", "record 1 (kind 1)", "is not a file name of the textures folder"}},
        {"model name with a path",
         TCityBytes().Int(CityRecordKind::Model).Int(3).Name("/etc/passwd"),
         {"city.tmf", "record 1 (kind 2)", "is not a file name of the meshes folder"}},
        {"record cut short",
         TCityBytes().Placement(CityRecordKind::Tile, 9999, 10, 10, 1, 1, 0).Cut(6),
         {"city.tmf", "truncated"}},
        {"no cell map", TCityBytes(), {"city.tmf", "no cell map"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string message = LoadCityFailure(c.File.Bytes);
        ASSERT_FALSE(message.empty()) << "the load did not fail";
        for (const std::string& part : c.Expected) {
            EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace kestrany
