/*
 * Holds the process-wide data root in a function-local static and builds data file paths from it.
 * FindDataRoot only computes a root and does not store it, so until SetDataRoot is called,
 * DataRoot and DataFile use the relative default "data".
 */
#include "engine/DataPath.h"

#include <cstdlib>
#include <filesystem>

namespace kestrany {

namespace {
std::string& Root() {
    static std::string root = "data";
    return root;
}
} // namespace

std::string FindDataRoot(const std::string& commandLineRoot, const std::string& executablePath) {
    if (!commandLineRoot.empty())
        return commandLineRoot;
    if (const char* env = std::getenv("KESTRANY_DATA"); env && *env)
        return env;

    std::error_code error;
    // On Linux, /proc/self/exe resolves even when argv[0] is a bare name; if it fails, the given
    // executable path made absolute is used instead.
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        exe = std::filesystem::absolute(executablePath, error);
    const std::filesystem::path dir = exe.parent_path();
    for (const auto& candidate : {dir / "data", dir / ".." / "share" / "kestrany" / "data"})
        if (std::filesystem::is_directory(candidate, error))
            return candidate.lexically_normal().string();
    // When neither candidate exists, the not-yet-existing data folder beside the executable is
    // still returned, not normalised.
    return (dir / "data").string();
}

void SetDataRoot(const std::string& root) { Root() = root; }

const std::string& DataRoot() { return Root(); }

std::string DataFile(const std::string& relative) {
    const std::string& root = Root();
    if (root.empty())
        return relative;
    // This avoids a doubled slash: root "data/" with "maps/a.bmp" gives "data/maps/a.bmp".
    if (root.back() == '/')
        return root + relative;
    return root + "/" + relative;
}

} // namespace kestrany
