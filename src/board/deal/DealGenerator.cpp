/*
 * Produces a repeatable stream of numbers from a seed and shuffles a fixed bag of digits with it
 * to make a deal.
 */
#include "board/deal/DealGenerator.h"

#include <utility>

namespace tenfold {

uint64_t SplitMix64::Next() {
  uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t SplitMix64::Below(uint32_t n) {
  return static_cast<uint32_t>(((Next() >> 32) * n) >> 32);
}

namespace DealGenerator {

std::vector<int> Classic(uint32_t seed) {
  std::vector<int> bag;
  bag.reserve(72);
  for (int digit = 1; digit <= 9; ++digit) bag.insert(bag.end(), 8, digit);
  SplitMix64 random(seed);
  // Runs from i = 71 down to 1, one draw for each; another order or an extra draw would change the
  // deals.
  for (uint32_t i = static_cast<uint32_t>(bag.size()) - 1; i > 0; --i) std::swap(bag[i], bag[random.Below(i + 1)]);
  bag.resize(kCells);
  return bag;
}

}  // namespace DealGenerator
}  // namespace tenfold
