// kestrany-datagen: writes the game's whole data tree from code.
//
//   kestrany-datagen --out DIR [--seed N] [--sheet FILE.png] [--only NAME[,NAME...]]
//
// Runs every registered module (pictures, fonts, sounds, music, city, models, ...) in order.
// The same seed always gives the same bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>

#include "common/ContactSheet.h"
#include "common/Generator.h"

namespace {

// An empty Sheet turns the contact sheet off, an empty Only runs every module, and Out is
// required.
struct Options {
    std::string Out;
    std::string Sheet;
    std::string Only;
    uint64_t Seed = 20061212;
};

void Usage() {
    std::fprintf(stderr, "usage: kestrany-datagen --out DIR [--seed N] [--sheet FILE.png] "
                         "[--only NAME[,NAME...]]\n");
}

// Only exact comma-separated names match, and spaces are not trimmed: "fonts,music" selects fonts,
// but "fonts, music" does not select music.
bool Selected(const std::string& only, const std::string& name) {
    if (only.empty())
        return true;
    std::stringstream list(only);
    for (std::string item; std::getline(list, item, ',');)
        if (item == name)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        // A flag given as the last argument with no value, or an unknown argument, prints the
        // usage and exits with 2.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--out") && hasValue)
            options.Out = argv[++i];
        else if (!std::strcmp(argv[i], "--sheet") && hasValue)
            options.Sheet = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && hasValue)
            options.Only = argv[++i];
        else if (!std::strcmp(argv[i], "--seed") && hasValue)
            options.Seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            Usage();
            return 2;
        }
    }
    if (options.Out.empty()) {
        Usage();
        return 2;
    }

    auto modules = datagen::RegisteredModules();
    // The stable sort keeps registration order among modules with equal Order.
    std::stable_sort(modules.begin(), modules.end(),
                     [](const auto& a, const auto& b) { return a.Order < b.Order; });

    std::vector<datagen::PictureRecord> sheet;
    try {
        for (const auto& module : modules) {
            if (!Selected(options.Only, module.Name))
                continue;
            const auto start = std::chrono::steady_clock::now();
            // Each module's random stream is built only from the seed and its own name, so
            // selecting modules with --only does not change the bytes another module draws. Sheet
            // records are collected only when --sheet was given.
            datagen::GeneratorContext context{options.Out, options.Seed,
                                              datagen::Random::ForName(options.Seed, module.Name),
                                              options.Sheet.empty() ? nullptr : &sheet};
            module.Run(context);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("datagen: %-10s %6.2f s\n", module.Name.c_str(), seconds);
        }
        // The sheet is written only after every selected module has run, and only if some module
        // added a picture.
        if (!options.Sheet.empty() && !sheet.empty())
            datagen::WriteContactSheet(options.Sheet, sheet);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
