// A small deterministic random generator for the data generator (splitmix64 seeding a
// xoshiro256** state). std::mt19937 would do, but the standard distributions differ between
// library versions; these helpers give the same numbers everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace datagen {

class Random {
public:
    explicit Random(uint64_t seed = 1);

    // A stream for a named part, independent of every other name under the same seed.
    static Random ForName(uint64_t seed, std::string_view name);

    uint64_t Next();
    double Uniform();                          // [0, 1)
    double Uniform(double low, double high);   // [low, high)
    int Int(int low, int high);                // [low, high] inclusive
    bool Chance(double probability);
    double Gaussian();                         // mean 0, deviation 1

private:
    uint64_t State[4];
};

} // namespace datagen
