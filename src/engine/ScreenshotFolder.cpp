/*
 * Chooses the folder and file name for a screenshot and writes it through WritePng. All
 * environment reads go through a TEnvironment callable, which ProcessEnvironment backs with
 * getenv. SaveScreenshot tries ScreenshotFolders in order; SaveInto creates each folder, takes a
 * free name and writes. The first success returns, and the failure messages feed the final
 * exception.
 */
#include "engine/ScreenshotFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace kestrany {

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder(const TEnvironment& environment) {
    // An unset or empty HOME falls back to the working folder.
    return environment("HOME").value_or(".");
}

fs::path BaseFolder(const TEnvironment& environment, const char* variable, const char* fallback) {
    // Relative values are ignored, so XDG_DATA_HOME=data falls back to HOME/.local/share.
    if (const auto value = environment(variable); value && fs::path(*value).is_absolute()) {
        return *value;
    }
    return HomeFolder(environment) / fallback;
}

// A value of user-dirs.dirs: "$HOME/Pictures" or an absolute path, in double quotes.
std::optional<fs::path> UserDirsValue(const std::string& quoted, const fs::path& home) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        return std::nullopt;
    }
    const std::string value = quoted.substr(1, quoted.size() - 2);
    const std::string homePrefix = "$HOME";
    if (value.compare(0, homePrefix.size(), homePrefix) == 0) {
        const std::string rest = value.substr(homePrefix.size());
        // "$HOME/Pictures" gives home/Pictures, while "$HOME" and "$HOME/" give home itself.
        // relative_path drops the leading slash so the rest is appended under home instead of
        // replacing it.
        return rest.empty() || rest == "/" ? home : home / fs::path(rest).relative_path();
    }
    if (!value.empty() && value.front() == '/') {
        return fs::path(value);
    }
    return std::nullopt;
}

std::optional<fs::path> PicturesFromUserDirs(const TEnvironment& environment) {
    std::ifstream file(BaseFolder(environment, "XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    // A missing file reads no lines and gives nothing. Only the first line starting exactly with
    // the key counts; if its value is malformed, the rest of the file is not searched.
    for (std::string line; std::getline(file, line);) {
        if (line.compare(0, key.size(), key) == 0) {
            return UserDirsValue(line.substr(key.size()), HomeFolder(environment));
        }
    }
    return std::nullopt;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    // Appending an empty part adds a trailing separator, so /home/u and /home/u/ compare equal.
    // Symbolic links are not resolved.
    return a.lexically_normal() / "" == b.lexically_normal() / "";
}

// Writes the picture into `folder` (made when missing); the file, or the reason it failed.
fs::path SaveInto(const fs::path& folder, const TRgbImage& image, const std::tm& time) {
    std::error_code error;
    // An existing folder is no error. The error_code form turns failures into the message below.
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("cannot make " + folder.string() + " (" + error.message() + ")");
    }
    const fs::path file = FreeScreenshotName(folder, time);
    WritePng(file.string(), image);
    return file;
}

} // namespace

TEnvironment ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value || !*value) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::optional<fs::path> UserPicturesFolder(const TEnvironment& environment) {
    std::optional<fs::path> folder;
    if (const auto value = environment("XDG_PICTURES_DIR")) {
        // The quotes let the variable's value pass the same parser as a user-dirs.dirs line.
        folder = UserDirsValue('"' + *value + '"', HomeFolder(environment));
    } else {
        folder = PicturesFromUserDirs(environment);
    }
    if (folder && SameFolder(*folder, HomeFolder(environment))) {
        return std::nullopt; // the pictures folder set to home means "none"
    }
    return folder;
}

std::vector<fs::path> ScreenshotFolders(const TEnvironment& environment) {
    std::vector<fs::path> folders;
    std::error_code error;
    if (const auto pictures = UserPicturesFolder(environment);
        pictures && fs::is_directory(*pictures, error)) {
        folders.push_back(*pictures / "Kestrany");
    }
    folders.push_back(BaseFolder(environment, "XDG_DATA_HOME", ".local/share") / "kestrany" /
                      "screenshots");
    return folders;
}

fs::path FreeScreenshotName(const fs::path& folder, const std::tm& time) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "kestrany-%Y-%m-%d-%H%M%S", &time);
    fs::path file = folder / (std::string(stamp) + ".png");
    std::error_code error;
    // The first try is kestrany-YYYY-MM-DD-HHMMSS.png, then -2, -3 and so on. A failing exists
    // check counts as free.
    for (int copy = 2; fs::exists(file, error); ++copy) {
        file = folder / (std::string(stamp) + "-" + std::to_string(copy) + ".png");
    }
    return file;
}

fs::path SaveScreenshot(const TRgbImage& image, const TEnvironment& environment,
                        const std::tm& time) {
    std::string reasons;
    for (const fs::path& folder : ScreenshotFolders(environment)) {
        try {
            return SaveInto(folder, image, time);
        } catch (const std::exception& error) {
            // Messages are joined with "; ". Because the folder list is never empty, the thrown
            // text holds at least one reason.
            reasons += (reasons.empty() ? "" : "; ") + std::string(error.what());
        }
    }
    throw std::runtime_error(reasons);
}

} // namespace kestrany
