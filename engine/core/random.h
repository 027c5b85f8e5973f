#pragma once
// The engine's random generator: one seeded stream for the whole game, so a
// run with --seed N repeats exactly. Main thread only.
#include <cstdint>

namespace eng::Random {

void InitState(std::uint64_t seed);
std::uint64_t seed();
// Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
float value();  // [0, 1]

}  // namespace eng::Random
