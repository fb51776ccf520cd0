// Settings against a throw-away store: XDG_CONFIG_HOME points into a temporary folder, so the
// real home is never read or written.
#include "launcher/Config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

// Each test gets its own store folder, named after the process id and the test name, so two tests
// or two parallel runs never share a store.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // For example, process 4242 running StoreLivesUnderXdgConfigHome gets
        // kestrany-config-4242-StoreLivesUnderXdgConfigHome under the system temporary folder.
        Home = fs::temp_directory_path() /
               ("kestrany-config-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from a run that died before TearDown are cleared first, so every test starts
        // with no store at all.
        fs::remove_all(Home);
        fs::create_directories(Home);
        // The overwrite flag replaces whatever the runner's environment held. Every TConfig is
        // built inside a test body, so each one is created after this line.
        setenv("XDG_CONFIG_HOME", Home.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(Home); }

    // StoreLivesUnderXdgConfigHome requires TConfig::StorePath to equal this
    // Kestrany/Kestrany.conf path under the configuration home.
    fs::path StoreFile() const { return Home / "Kestrany" / "Kestrany.conf"; }

    // The Kestrany folder is created first because the stream cannot open a file in a missing
    // folder. The temporary stream is closed at the end of the statement, before any TConfig reads
    // the file.
    void WriteStore(const std::string& text) const {
        fs::create_directories(StoreFile().parent_path());
        std::ofstream(StoreFile()) << text;
    }

    std::string ReadStore() const {
        std::ifstream in(StoreFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path Home;
};

TEST_F(ConfigTest, StoreLivesUnderXdgConfigHome) {
    EXPECT_EQ(fs::path(TConfig::StorePath()), StoreFile());
}

TEST_F(ConfigTest, FirstRunGivesDefaultsAndWritesAllFiveValuesAtExit) {
    {
        // This config lives only inside the block. ReadStore further down can only see the values
        // after the block closes and the config is destroyed.
        TConfig config;
        EXPECT_TRUE(config.KeyOpened);
        EXPECT_EQ(config.Language, 0);
        EXPECT_EQ(config.SamplesVolume, 255);
        EXPECT_EQ(config.ModulesVolume, 255);
        EXPECT_FALSE(config.Windowed);
        EXPECT_FALSE(config.Carmageddon);
    }
    const std::string text = ReadStore();
    // Each key=value pair is looked up anywhere in the text, so the order of the lines and any
    // extra lines do not matter.
    for (const char* line :
         {"Language=0", "SamplesVolume=255", "ModulesVolume=255", "Windowed=0", "Carmageddon=0"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from:\n" << text;
}

TEST_F(ConfigTest, ChangesMadeDuringTheRunAreReadByTheNextRun) {
    {
        TConfig config;
        // These are plain field assignments. The next run can only see them if the config, when
        // destroyed at the closing brace, writes them out.
        config.Language = 1;
        config.SamplesVolume = 17;
        config.ModulesVolume = 200;
        config.Windowed = true;
        config.Carmageddon = true;
    }
    TConfig next;
    EXPECT_EQ(next.Language, 1);
    EXPECT_EQ(next.SamplesVolume, 17);
    EXPECT_EQ(next.ModulesVolume, 200);
    EXPECT_TRUE(next.Windowed);
    EXPECT_TRUE(next.Carmageddon);
}

// The installer's one-shot language overrides "Language" and is gone after the first run,
// whatever it held.
TEST_F(ConfigTest, InstallerLanguageIsReadOnceAndDeleted) {
    struct Case {
        const char* Stored;
        int Expected;
    };
    for (const Case& c :
         {Case{"1029", 1}, Case{"2057", 0}, Case{"1033", 0}, Case{"czech", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.Stored);
        // The stored Language is always the opposite of the expected result, so a pass proves that
        // the installer value won. For example, "1029" expects 1 and so stores Language=0, while
        // "czech" expects 0 and so stores Language=1.
        WriteStore(std::string("Language=") + (c.Expected == 1 ? "0" : "1") +
                   "\nInstallerLanguage=" + c.Stored + "\n");
        {
            TConfig config;
            EXPECT_EQ(config.Language, c.Expected);
        }
        const std::string text = ReadStore();
        EXPECT_EQ(text.find("InstallerLanguage"), std::string::npos) << text;
        // The overridden language must also be saved, so the run after this one keeps it without
        // the installer value.
        EXPECT_NE(text.find("Language=" + std::to_string(c.Expected)), std::string::npos) << text;
    }
}

TEST_F(ConfigTest, StoredLanguageIsUsedWithoutInstallerValue) {
    WriteStore("Language=1\nSamplesVolume=3\n");
    TConfig config;
    EXPECT_EQ(config.Language, 1);
    EXPECT_EQ(config.SamplesVolume, 3);
    // The store holds no ModulesVolume key, so it falls back to its default while the keys that
    // are present are read.
    EXPECT_EQ(config.ModulesVolume, 255);
}

// A damaged store cannot give a language the text tables lack or a volume outside 0..255.
TEST_F(ConfigTest, OutOfRangeValuesAreBroughtIntoRange) {
    WriteStore("Language=7\nSamplesVolume=1000\nModulesVolume=-4\n");
    TConfig config;
    // An unknown language falls back to 0. The volumes are clamped instead: 1000 becomes 255 and
    // -4 becomes 0.
    EXPECT_EQ(config.Language, 0);
    EXPECT_EQ(config.SamplesVolume, 255);
    EXPECT_EQ(config.ModulesVolume, 0);
}

// The configuration folder is a plain file, so the store can be neither read nor created:
// all zero values, and nothing is written at exit.
TEST_F(ConfigTest, UnopenableStoreGivesZeroValuesAndWritesNothing) {
    const fs::path blocker = Home / "Kestrany";
    // Because of this plain file named Kestrany, both reading the store and creating its folder
    // fail.
    std::ofstream(blocker) << "not a folder";
    {
        TConfig config;
        EXPECT_FALSE(config.KeyOpened);
        EXPECT_EQ(config.Language, 0);
        EXPECT_EQ(config.SamplesVolume, 0);
        EXPECT_EQ(config.ModulesVolume, 0);
        EXPECT_FALSE(config.Windowed);
        EXPECT_FALSE(config.Carmageddon);
        // A non-default value is set, so the config has a change it could try to write when it is
        // destroyed.
        config.SamplesVolume = 99;
    }
    EXPECT_TRUE(fs::is_regular_file(blocker));
    std::ifstream in(blocker);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "not a folder");
    // Home must hold exactly one entry, the blocker, so no temporary file or other store was left
    // by the exit.
    EXPECT_EQ(std::distance(fs::directory_iterator(Home), fs::directory_iterator()), 1);
}

} // namespace
} // namespace kestrany
