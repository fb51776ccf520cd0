// The data generator's module registry.
//
// Each part of the data tree (pictures, fonts, sounds, music, the city, the models) is one
// module: a function that writes its files below the output root. Modules register themselves
// with a static `GeneratorRegistration` in their own source file, so adding a module touches
// no shared file. `main` runs them in ascending order, each with its own random stream derived
// from the run's seed and the module's name, so the output is byte-identical from run to run
// and one module's changes never shift another's random numbers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Random.h"

namespace datagen {

struct PictureRecord;

// What a module gets from the driver of the run.
struct GeneratorContext {
    std::filesystem::path OutputRoot;   // the data root, e.g. build/data
    uint64_t Seed = 0;                  // the run's seed
    Random Rng;                         // the module's own stream
    std::vector<PictureRecord>* Sheet;  // pictures to show on the contact sheet (may be null)

    // Full path of a file below the data root; creates its folder.
    std::filesystem::path File(const std::string& relative) const;
};

using GeneratorFunction = std::function<void(GeneratorContext&)>;

struct GeneratorModule {
    std::string Name;
    int Order;  // lower runs first: later modules may read what earlier ones wrote
    GeneratorFunction Run;
};

// All modules registered in this program, in no particular order.
std::vector<GeneratorModule>& RegisteredModules();

struct GeneratorRegistration {
    GeneratorRegistration(std::string name, int order, GeneratorFunction run);
};

// A picture kept for the contact sheet: RGBA pixels, top row first.
struct PictureRecord {
    std::string Label;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;
};

} // namespace datagen
