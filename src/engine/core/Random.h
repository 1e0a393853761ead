#pragma once
// A small seeded random source. Game code draws from the Context's instance so
// a test can fix the seed and get the same boards every run.

#include <cstdint>
#include <random>

namespace tenfold {

class Random {
 public:
  explicit Random(uint32_t seed);

  // Uniform in [minIncl, maxExcl); returns minIncl when the range is empty.
  int Range(int minIncl, int maxExcl);
  // Uniform in [0, 1).
  float Value01();

  void Reseed(uint32_t seed);
  uint32_t Seed() const { return _seed; }

  // A seed from the system's random source (std::random_device, which reads
  // the kernel's cryptographic generator on Linux).
  static uint32_t SystemSeed();

 private:
  uint32_t _seed;
  std::mt19937 _engine;
};

}  // namespace tenfold
