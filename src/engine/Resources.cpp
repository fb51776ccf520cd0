/*
 * Holds one global registry of named textures, meshes, samples and modules. Each kind sits in its
 * own table of (name, value) pairs, kept in insertion order. Names are cut to 255 characters both
 * when stored and when looked up, so two names that share their first 255 characters count as the
 * same. Lookups are linear scans. Add throws std::runtime_error on a duplicate, and Get and Remove
 * throw on a missing name. Each message starts with the table's kind.
 */
#include "engine/Resources.h"

#include <stdexcept>

namespace kestrany {

TResources Resources;

namespace {
constexpr std::size_t MaxNameLength = 255; // names are stored as short strings

std::string StoredName(const std::string& name) {
    return name.substr(0, MaxNameLength);
}
} // namespace

template <class Value> int TResources::TTable<Value>::Find(const std::string& name) const {
    // The key is cut the same way as stored names, so an over-long name still finds its own entry.
    const std::string key = StoredName(name);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (Entries[i].first == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <class Value>
void TResources::TTable<Value>::Add(const std::string& name, const Value& value) {
    // The message uses the full name given, not the cut one.
    if (Find(name) >= 0) {
        throw std::runtime_error(std::string(Kind) + " " + name + " already added.");
    }
    Entries.emplace_back(StoredName(name), value);
}

template <class Value> const Value& TResources::TTable<Value>::Get(const std::string& name) const {
    const int index = Find(name);
    if (index < 0) {
        throw std::runtime_error(std::string(Kind) + " " + name + " not in resources.");
    }
    return Entries[index].second;
}

template <class Value> Value TResources::TTable<Value>::Remove(const std::string& name) {
    // Get throws first for a missing name, so the second Find below is never -1. The value is
    // copied out before the erase invalidates the entry.
    const Value value = Get(name);
    Entries.erase(Entries.begin() + Find(name)); // later entries move up, order kept
    return value;
}

void TResources::AddTexture(const std::string& name, unsigned texture) {
    Textures.Add(name, texture);
}
unsigned TResources::GetTexture(const std::string& name) const {
    return Textures.Get(name);
}
unsigned TResources::RemoveTexture(const std::string& name) {
    return Textures.Remove(name);
}

void TResources::AddMesh(const std::string& name, const TModel& model) {
    Meshes.Add(name, model);
}
void TResources::GetMesh(const std::string& name, TModel& model) const {
    model = Meshes.Get(name);
}
TModel TResources::GetMesh(const std::string& name) const {
    return Meshes.Get(name);
}

void TResources::AddSample(const std::string& name, int sample) {
    Samples.Add(name, sample);
}
int TResources::GetSample(const std::string& name) const {
    return Samples.Get(name);
}

void TResources::AddModule(const std::string& name, int module) {
    Modules.Add(name, module);
}
int TResources::GetModule(const std::string& name) const {
    return Modules.Get(name);
}

// The names come back as stored, already cut to 255 characters, in insertion order.
std::vector<std::string> TResources::TextureNames() const {
    std::vector<std::string> names;
    for (const auto& entry : Textures.Entries) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace kestrany
