/*
 * Mixes an object's address into a mask that stays the same while the object stays in place.
 */
#include "foundation/MemoryMask.h"

namespace tenfold {

uint32_t MemoryMaskFor(const void* holder) {
  uint64_t x = reinterpret_cast<uintptr_t>(holder) ^ 0x9E3779B97F4A7C15ull;
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 29;
  return static_cast<uint32_t>(x) | 1u;
}

}  // namespace tenfold
