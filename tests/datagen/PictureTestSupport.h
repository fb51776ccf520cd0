// Shared by the picture and font tests: runs generator modules into a folder under the test
// output, and reads the bitmaps back through the game's own BMP parser.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "common/Generator.h"
#include "engine/BmpLoader.h"

namespace picturetest {

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the named modules, in the given order, into `root` (emptied first).
inline void RunModules(const std::filesystem::path& root, const std::vector<std::string>& names,
                       uint64_t seed = 20061212) {
    std::filesystem::remove_all(root);
    for (const auto& name : names) {
        bool found = false;
        for (const auto& module : datagen::RegisteredModules()) {
            if (module.Name != name)
                continue;
            datagen::GeneratorContext context{root, seed, datagen::Random::ForName(seed, name),
                                              nullptr};
            module.Run(context);
            found = true;
        }
        if (!found)
            throw std::runtime_error("no generator module " + name);
    }
}

// A folder of this test process's own under the test output (ctest runs tests in parallel
// processes), removed again when the process ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : Path(std::filesystem::path(KESTRANY_TEST_OUTPUT) /
               (name + "-" + std::to_string(getpid()))) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    const std::filesystem::path Path;
};

// The pictures and fonts of one run, generated once per test process.
inline const std::filesystem::path& GeneratedTree() {
    static const ScratchFolder folder("pictures-fonts");
    static const bool generated = (RunModules(folder.Path, {"pictures", "fonts"}), true);
    (void)generated;
    return folder.Path;
}

// A generated bitmap parsed by the game's loader; fails the test when it does not parse.
inline kestrany::TBmpImage LoadGenerated(const std::string& relative) {
    const auto bytes = ReadBytes(GeneratedTree() / relative);
    auto result = kestrany::ParseBmp(bytes);
    if (result.Status != kestrany::TBmpParseStatus::Ok)
        throw std::runtime_error(relative + " does not parse");
    return result.Image;
}

// Alpha (or, for pictures without alpha, 255) of the pixel in file row `row`, column `x`.
inline int AlphaAt(const kestrany::TBmpImage& image, int x, int row) {
    const int bytes = image.BytesPerPixel();
    const size_t at = (static_cast<size_t>(row) * image.Width + x) * bytes;
    switch (image.Format) {
    case kestrany::TBmpFormat::Alpha:
        return image.Pixels.at(at);
    case kestrany::TBmpFormat::Rgba:
        return image.Pixels.at(at + 3);
    case kestrany::TBmpFormat::Rgb:
        return 255;
    }
    return 0;
}

// Luminance 0..255 of the pixel in file row `row`, column `x` of a colour picture.
inline double LumaAt(const kestrany::TBmpImage& image, int x, int row) {
    const int bytes = image.BytesPerPixel();
    const size_t at = (static_cast<size_t>(row) * image.Width + x) * bytes;
    return 0.299 * image.Pixels.at(at) + 0.587 * image.Pixels.at(at + 1) +
           0.114 * image.Pixels.at(at + 2);
}

} // namespace picturetest
