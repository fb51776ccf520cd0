// TResources: the process-wide registry that finds loaded assets by short name ("lamp",
// "bmw_black", "music"), so modules need not carry handles around.
//
// Ownership: the registry keeps names and handles only. It never loads, frees or inspects an
// asset: textures and models are loaded by the engine, samples and modules by the sound player,
// and whoever wants an asset gone deletes it. Four tables keep insertion order; names compare as
// exact byte strings and are cut to 255 bytes when stored. Every failure throws
// std::runtime_error with a fixed message and leaves the tables unchanged.
#pragma once

#include "engine/Model.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrany {

class TResources {
public:
    void AddTexture(const std::string& name, unsigned texture); // "Texture %s already added."
    unsigned GetTexture(const std::string& name) const;         // "Texture %s not in resources."
    unsigned RemoveTexture(const std::string& name);            // later entries move up; same text

    void AddMesh(const std::string& name, const TModel& model); // "Mesh %s already added."
    void GetMesh(const std::string& name, TModel& model) const; // "Mesh %s not in resources."
    TModel GetMesh(const std::string& name) const;              // the same, by value

    void AddSample(const std::string& name, int sample); // "Sample %s already added."
    int GetSample(const std::string& name) const;        // "Sample %s not in resources."

    void AddModule(const std::string& name, int module); // "Module %s already added."
    int GetModule(const std::string& name) const;        // "Module %s not in resources."

    // Registered texture names in table order (for tests and diagnostics).
    std::vector<std::string> TextureNames() const;

private:
    // One table: (name, value) records in insertion order, looked up by a linear scan.
    template <class Value> struct TTable {
        const char* Kind; // "Texture", "Mesh", ... for messages
        std::vector<std::pair<std::string, Value>> Entries;

        int Find(const std::string& name) const; // position, or -1
        void Add(const std::string& name, const Value& value);
        const Value& Get(const std::string& name) const;
        Value Remove(const std::string& name);
    };

    TTable<unsigned> Textures{"Texture", {}};
    TTable<TModel> Meshes{"Mesh", {}};
    TTable<int> Samples{"Sample", {}};
    TTable<int> Modules{"Module", {}};
};

// The one registry of the process; empty at start, discarded at exit without freeing assets.
extern TResources Resources;

} // namespace kestrany
