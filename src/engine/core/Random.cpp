#include "engine/core/Random.h"

namespace tenfold {

Random::Random(uint32_t seed) : _seed(seed), _engine(seed) {}

void Random::Reseed(uint32_t seed) {
  _seed = seed;
  _engine.seed(seed);
}

int Random::Range(int minIncl, int maxExcl) {
  if (maxExcl <= minIncl) return minIncl;
  // Our own rejection sampling rather than std::uniform_int_distribution, whose
  // output differs between standard libraries: a seed must give the same
  // boards on desktop and in the browser build.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExcl) - minIncl);
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  uint64_t x;
  do {
    x = _engine();
  } while (x >= limit);
  return static_cast<int>(static_cast<int64_t>(minIncl) + static_cast<int64_t>(x % span));
}

float Random::Value01() {
  // 24 random bits scaled into [0, 1): every result is exact in a float and
  // 1.0 can never come out.
  return static_cast<float>(_engine() >> 8) * (1.0f / 16777216.0f);
}

uint32_t Random::SystemSeed() {
  std::random_device device;
  return device();
}

}  // namespace tenfold
