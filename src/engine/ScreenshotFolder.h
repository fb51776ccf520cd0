// Where the screenshot key puts its pictures, and under which names.
//
// The folder is the user's pictures folder (XDG_PICTURES_DIR from the environment, else from
// the user-dirs.dirs file in $XDG_CONFIG_HOME, default ~/.config) with a Kestrany folder in it,
// when that pictures folder exists; otherwise $XDG_DATA_HOME/kestrany/screenshots (default
// ~/.local/share/kestrany/screenshots). When the pictures folder cannot be written the data
// folder is tried next. Names carry the local time: kestrany-2026-12-13-074512.png, with -2, -3
// ... when a name is taken.
#pragma once

#include "engine/Screenshot.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrany {

// Reads an environment variable; nothing when it is unset or empty.
using TEnvironment = std::function<std::optional<std::string>(const std::string& name)>;
TEnvironment ProcessEnvironment();

// The user's pictures folder as configured (it may not exist); nothing when none is set or it
// is the home folder itself (the user switched the folder off).
std::optional<std::filesystem::path> UserPicturesFolder(const TEnvironment& environment);

// The folders a screenshot is tried in, in order: pictures/Kestrany (when the pictures folder
// exists), then the data folder's screenshots.
std::vector<std::filesystem::path> ScreenshotFolders(const TEnvironment& environment);

// The first free name for a picture taken at `time` in `folder`.
std::filesystem::path FreeScreenshotName(const std::filesystem::path& folder, const std::tm& time);

// Writes the picture into the first folder that takes it (creating it) and returns the file.
// Throws std::runtime_error naming the folders and the reason when none does.
std::filesystem::path SaveScreenshot(const TRgbImage& image, const TEnvironment& environment,
                                     const std::tm& time);

} // namespace kestrany
