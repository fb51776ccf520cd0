#include "engine/Random.h"

#include <chrono>

namespace kestrany {

std::mt19937& RandomGenerator() {
    static std::mt19937 generator(
        std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

void Randomize() {
    RandomSeed(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void RandomSeed(std::uint32_t seed) {
    RandomGenerator().seed(seed);
}

float Random() {
    // generate_canonical can round up to 1.0f; keep the half-open range the callers rely on.
    const float r = std::generate_canonical<float, 24>(RandomGenerator());
    return r < 1.0f ? r : 0.0f;
}

int Random(int range) {
    if (range <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, range - 1)(RandomGenerator());
}

} // namespace kestrany
