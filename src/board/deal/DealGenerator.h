#pragma once
// DealGenerator: classic openings that a number reproduces exactly, on every
// machine and in the browser build. It uses no platform random source and no
// standard-library distribution (whose results differ between libraries);
// the generator is fixed here and changing it changes every deal, so its
// version is part of a deal code (DealCode.h).
//
// Version 1: a SplitMix64 stream seeded with the seed; the bag of 72 digits
// (eight each of 1 to 9) is shuffled by Fisher-Yates, drawing j uniformly in
// [0, i] as the high 32 bits of the next value times (i + 1), shifted down 32
// (multiply-shift, no modulo); the first 27 digits of the bag are the deal,
// three rows of nine.
#include <cstdint>
#include <vector>

namespace tenfold {

class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : _state(seed) {}
  uint64_t Next();
  // Uniform in [0, n) for n >= 1.
  uint32_t Below(uint32_t n);

 private:
  uint64_t _state;
};

namespace DealGenerator {

inline constexpr int kVersion = 1;
inline constexpr int kCells = 27;

std::vector<int> Classic(uint32_t seed);

}  // namespace DealGenerator
}  // namespace tenfold
