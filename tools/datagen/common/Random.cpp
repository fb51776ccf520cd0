/*
 * Implements Random. splitmix64 expands a seed into four state words, Next advances the xoshiro
 * state, and every other helper is built from Next.
 */
#include "common/Random.h"

#include <cmath>

namespace datagen {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

Random::Random(uint64_t seed) {
    for (uint64_t& s : State)
        s = SplitMix(seed);
}

Random Random::ForName(uint64_t seed, std::string_view name) {
    // The hash of the name is XORed into the seed, so the same name under the same seed always
    // gives the same stream.
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return Random(seed ^ h);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(State[1] * 5, 7) * 9;
    const uint64_t t = State[1] << 17;
    State[2] ^= State[0];
    State[3] ^= State[1];
    State[1] ^= State[2];
    State[0] ^= State[3];
    State[2] ^= t;
    State[3] = Rotl(State[3], 45);
    return result;
}

// The top 53 bits of Next are scaled into [0, 1).
double Random::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Random::Uniform(double low, double high) { return low + (high - low) * Uniform(); }

int Random::Int(int low, int high) {
    // Int(1, 6) gives a span of 6, so Next() % 6 yields 0 to 5 and the result is 1 to 6.
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

bool Random::Chance(double probability) { return Uniform() < probability; }

double Random::Gaussian() {
    // 1 - Uniform lies in (0, 1], which keeps log away from zero in this Box–Muller step.
    const double u1 = 1.0 - Uniform();
    const double u2 = Uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

} // namespace datagen
