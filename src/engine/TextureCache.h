// TTextureCache: one GL texture per bitmap file. Every city model names the same building atlas
// and several cars share a paint; loading each of them again gave the GL driver a copy of the
// same pixels per model (35 copies of a 1024 x 1024 atlas). The cache hands out the texture made
// at the first request for a file to every later request for the same file.
//
// Ownership: the engine owns one cache per window (GL texture names belong to the window's
// context, so a cache never outlives it). The textures live until the context goes, like every
// model texture; the cache never deletes one. Failed loads are not remembered, so a file fixed
// later (or a loader message) comes again.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kestrany {

class TTextureCache {
public:
    using TLoader = std::function<int(const std::string& fileName)>; // GL name, or -1

    explicit TTextureCache(TLoader loader = {}); // default: the bitmap loader

    // The texture of `fileName`: made by the loader at the first request, the same name after.
    // -1 when the loader fails.
    int Texture(const std::string& fileName);

    std::size_t Files() const { return Loaded.size(); } // files loaded so far

private:
    TLoader Load;
    std::vector<std::pair<std::string, unsigned>> Loaded; // normalised file name, texture
};

} // namespace kestrany
