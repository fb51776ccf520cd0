// The game's one process-wide random generator. Every random choice of the game (flickering
// lamps, traffic, pedestrians ...) draws from it, so `--seed N` makes a whole run reproducible;
// without a seed it starts from the clock. The weather's particles keep a generator of their own,
// so how much of it falls never shifts the other draws.
#pragma once

#include <cstdint>
#include <random>

namespace kestrany {

std::mt19937& RandomGenerator();     // the generator itself, for standard distributions
void Randomize();                    // seed from the clock
void RandomSeed(std::uint32_t seed); // a reproducible sequence
float Random();                      // uniform in [0, 1)
int Random(int range);               // uniform in 0 .. range - 1; 0 for range <= 0

} // namespace kestrany
