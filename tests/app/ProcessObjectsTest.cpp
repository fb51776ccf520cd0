// The process objects: the settings come first, the sound player starts with their volumes,
// volume changes during the run reach the settings, and both are published for their lifetime
// only. The settings store is a throw-away file, never the player's own.
#include "app/ProcessObjects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

class ProcessObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() / ("kestrany-process-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
        std::ofstream(Store()) << "SamplesVolume=120\nModulesVolume=80\n";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Store() const { return (Folder / "Kestrany.conf").string(); }

    fs::path Folder;
};

TEST_F(ProcessObjectsTest, TheSoundStartsWithTheSettingsVolumesAndChangesAreStoredAtExit) {
    {
        TProcessObjects process(true, Store());
        EXPECT_EQ(Config, &process.Settings);
        EXPECT_EQ(Sound, &process.SoundPlayer);
        EXPECT_EQ(process.SoundPlayer.SamplesVolume, 120);
        EXPECT_EQ(process.SoundPlayer.ModulesVolume, 80);

        process.SoundPlayer.SetSamplesVolume(30);
        EXPECT_EQ(Config->SamplesVolume, 30);
        EXPECT_EQ(Config->ModulesVolume, 80) << "only the changed volume";
        process.SoundPlayer.SetModulesVolume(200);
        EXPECT_EQ(Config->ModulesVolume, 200);
    }
    EXPECT_EQ(Config, nullptr);
    EXPECT_EQ(Sound, nullptr);

    TConfig stored(Store());
    EXPECT_EQ(stored.SamplesVolume, 30);
    EXPECT_EQ(stored.ModulesVolume, 200);
}

} // namespace
} // namespace kestrany
