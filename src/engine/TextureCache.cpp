/*
 * Loads each bitmap file once and hands its GL texture name to every later request for the same
 * lexically normalised path.
 */
#include "engine/TextureCache.h"

#include "engine/BmpLoader.h"

#include <filesystem>

namespace kestrany {

namespace {

// "meshes/../meshes/a.bmp" and "meshes/a.bmp" are one file.
std::string Normalised(const std::string& fileName) {
    return std::filesystem::path(fileName).lexically_normal().string();
}

} // namespace

// An empty loader is replaced by loadBMP.
TTextureCache::TTextureCache(TLoader loader)
    : Load(loader ? std::move(loader) : TLoader([](const std::string& f) { return loadBMP(f); })) {}

int TTextureCache::Texture(const std::string& fileName) {
    const std::string key = Normalised(fileName);
    for (const auto& [file, texture] : Loaded) {
        if (file == key) {
            return int(texture);
        }
    }
    // The loader gets the name as given. A negative result is returned but not stored, so the next
    // request loads again.
    const int texture = Load(fileName);
    if (texture >= 0) {
        Loaded.emplace_back(key, unsigned(texture));
    }
    return texture;
}

} // namespace kestrany
