// Where F12 pictures go: the XDG pictures folder (from the environment or user-dirs.dirs) when
// it exists, else the data folder; free names by the time; the data folder when the pictures
// folder cannot be written; a message naming what failed when nothing can.
#include "engine/ScreenshotFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the temp directory, named after the test so that tests never
// share files. HOME points inside that folder. The code under test receives variables only through
// the TEnvironment callback, which is built from Variables.
class ScreenshotFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = fs::temp_directory_path() /
               ("kestrany-shots-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // remove_all first clears anything a previous run left behind if it never reached
        // TearDown.
        fs::remove_all(Root);
        fs::create_directories(Root / "home" / ".config");
        Variables["HOME"] = (Root / "home").string();
    }
    void TearDown() override { fs::remove_all(Root); }

    TEnvironment Environment() const {
        // The lambda captures this, so it reads Variables when it is called. Changes a test makes
        // to Variables after building the environment are still seen.
        return [this](const std::string& name) -> std::optional<std::string> {
            const auto it = Variables.find(name);
            return it == Variables.end() ? std::nullopt : std::optional(it->second);
        };
    }
    void UserDirs(const std::string& text) {
        // The temporary ofstream truncates the file and closes at once, so each case replaces
        // user-dirs.dirs. Empty text leaves an empty file rather than no file.
        std::ofstream(Root / "home" / ".config" / "user-dirs.dirs") << text;
    }

    fs::path Root;
    std::map<std::string, std::string> Variables;
};

TEST_F(ScreenshotFolderTest, PicturesFolderFromTheEnvironmentOrTheUserDirsFile) {
    const fs::path home = Root / "home";
    struct Case {
        const char* What;
        std::optional<std::string> Variable; // XDG_PICTURES_DIR
        std::string File;                    // user-dirs.dirs
        std::optional<fs::path> Expected;
    };
    const Case cases[] = {
        {"none set", std::nullopt, "", std::nullopt},
        {"the variable", "/srv/pics", "", fs::path("/srv/pics")},
        {"the variable over the file", "/srv/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         fs::path("/srv/pics")},
        {"the file, under home", std::nullopt,
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n",
         home / "Obrázky"},
        {"the file, absolute", std::nullopt, "XDG_PICTURES_DIR=\"/media/photos\"\n",
         fs::path("/media/photos")},
        {"switched off: home itself", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},
        {"switched off by the variable", "$HOME", "", std::nullopt},
        {"a value without quotes is not read", std::nullopt, "XDG_PICTURES_DIR=$HOME/Pictures\n",
         std::nullopt},
        {"a relative value is not read", std::nullopt, "XDG_PICTURES_DIR=\"Pictures\"\n",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Variables lives across cases, so the variable is removed before each case either sets it
        // or leaves it unset.
        Variables.erase("XDG_PICTURES_DIR");
        if (c.Variable) {
            Variables["XDG_PICTURES_DIR"] = *c.Variable;
        }
        UserDirs(c.File);
        // Paths such as /srv/pics do not exist, so UserPicturesFolder resolves the folder's name
        // without requiring the folder to exist.
        EXPECT_EQ(UserPicturesFolder(Environment()), c.Expected);
    }
}

TEST_F(ScreenshotFolderTest, AnExistingPicturesFolderFirstThenTheDataFolder) {
    const fs::path pictures = Root / "home" / "Pictures";
    UserDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
    // The pictures folder is named but not yet created, so only the data folder is offered. With
    // XDG_DATA_HOME unset, that folder is under HOME/.local/share.
    EXPECT_EQ(ScreenshotFolders(Environment()),
              (std::vector<fs::path>{Root / "home" / ".local/share" / "kestrany" / "screenshots"}))
        << "a pictures folder that does not exist is not made";
    fs::create_directories(pictures);
    Variables["XDG_DATA_HOME"] = (Root / "data").string();
    // Once the pictures folder exists, its Kestrany subfolder comes first and the data folder
    // second, now under XDG_DATA_HOME.
    EXPECT_EQ(
        ScreenshotFolders(Environment()),
        (std::vector<fs::path>{pictures / "Kestrany", Root / "data" / "kestrany" / "screenshots"}));
    Variables["XDG_DATA_HOME"] = "relative/data"; // not absolute: ignored, as XDG says
    EXPECT_EQ(ScreenshotFolders(Environment()).back(),
              Root / "home" / ".local/share" / "kestrany" / "screenshots");
}

TEST_F(ScreenshotFolderTest, NamesCarryTheTimeAndNeverOverwrite) {
    // tm_year counts from 1900 and tm_mon from 0, so tm_mon 11 shows as 12 in the file name.
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 3;
    time.tm_hour = 7;
    time.tm_min = 5;
    time.tm_sec = 9;
    const fs::path first = FreeScreenshotName(Root, time);
    EXPECT_EQ(first, Root / "kestrany-2026-12-03-070509.png");
    std::ofstream(first) << "x";
    // Writing a file at a name takes it, which moves the next call on to the next suffix: the
    // plain name first, then -2, then -3.
    EXPECT_EQ(FreeScreenshotName(Root, time), Root / "kestrany-2026-12-03-070509-2.png");
    std::ofstream(Root / "kestrany-2026-12-03-070509-2.png") << "x";
    EXPECT_EQ(FreeScreenshotName(Root, time), Root / "kestrany-2026-12-03-070509-3.png");
}

TEST_F(ScreenshotFolderTest, SavesWhereItCanAndSaysWhyWhenItCannot) {
    // Two pixels of three bytes each, one red and one blue.
    const TRgbImage image{2, 1, {255, 0, 0, 0, 0, 255}};
    const std::tm time{};
    fs::create_directories(Root / "home" / "Pictures");
    Variables["XDG_PICTURES_DIR"] = (Root / "home" / "Pictures").string();
    const fs::path saved = SaveScreenshot(image, Environment(), time);
    EXPECT_EQ(saved.parent_path(), Root / "home" / "Pictures" / "Kestrany");
    EXPECT_TRUE(fs::is_regular_file(saved));

    // the game's folder in the pictures is taken by a file: the data folder instead
    fs::remove_all(Root / "home" / "Pictures" / "Kestrany");
    // A plain file where the Kestrany folder should be makes that folder impossible to create,
    // which sends the save to the data folder.
    std::ofstream(Root / "home" / "Pictures" / "Kestrany") << "x";
    const fs::path fallback = SaveScreenshot(image, Environment(), time);
    EXPECT_EQ(fallback.parent_path(), Root / "home" / ".local/share" / "kestrany" / "screenshots");
    EXPECT_TRUE(fs::is_regular_file(fallback));

    // and the data folder too
    Variables["XDG_DATA_HOME"] = (Root / "home" / "Pictures" / "Kestrany").string();
    try {
        SaveScreenshot(image, Environment(), time);
        ADD_FAILURE() << "saved although no folder can be made";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // The pictures attempt is named by its full path, and the data attempt by its
        // kestrany/screenshots tail.
        EXPECT_NE(message.find("cannot make " + (Root / "home/Pictures/Kestrany").string()),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("kestrany/screenshots"), std::string::npos) << message;
    }
}

} // namespace
} // namespace kestrany
