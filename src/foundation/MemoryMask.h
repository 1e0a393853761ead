#pragma once
// Keeps a cheat-guarded number out of plain sight in memory. The number is held
// xor-ed with a mask mixed from its holder's own address, so one value sits at
// different bit patterns in different objects and runs, and a memory scan for
// the plain number finds nothing. The mask lives only in memory: what reaches
// the settings store is decided by the holder.
#include <cstdint>

namespace tenfold {

// The mask of the object at `holder`; odd, so never 0.
uint32_t MemoryMaskFor(const void* holder);

// Masks a plain value and unmasks a masked one.
inline int32_t XorMask(int32_t value, uint32_t mask) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) ^ mask);
}

}  // namespace tenfold
