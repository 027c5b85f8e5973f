#include "engine/core/random.h"

#include <random>

namespace eng::Random {
namespace {
struct State {
  std::uint64_t seed = 12345;
  std::mt19937_64 engine{12345};
};
State& s() {
  static State st;
  return st;
}
}  // namespace

void InitState(std::uint64_t seed) {
  s().seed = seed;
  s().engine.seed(seed);
}
std::uint64_t seed() { return s().seed; }

int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Drawn by hand: the standard distributions differ between libraries, and
  // a seeded run must repeat on every platform.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return minInclusive + static_cast<int>(s().engine() % span);
}

float value() { return static_cast<float>(s().engine() >> 40) / static_cast<float>((1ull << 24) - 1); }

float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * value(); }

}  // namespace eng::Random
