#pragma once
// A board's canonical key: 128 bits that two boards share exactly when they
// hold the same cells (a collision in both 64-bit halves at once is not a
// practical concern for the few million positions a search remembers). Made
// from the cells themselves, so no text is built for it.

#include <cstddef>
#include <cstdint>

namespace tenfold {

struct BoardKey {
  uint64_t a = 0;
  uint64_t b = 0;
  friend bool operator==(const BoardKey&, const BoardKey&) = default;
};

struct BoardKeyHash {
  std::size_t operator()(const BoardKey& k) const {
    return static_cast<std::size_t>(k.a ^ (k.b * 0x9E3779B97F4A7C15ull));
  }
};

// Two independent FNV-1a style hashes of the bytes, their count mixed in.
// With clearedAsZero, every negative byte (a cleared cell) hashes as 0.
inline BoardKey KeyOfBytes(const int8_t* bytes, std::size_t count, bool clearedAsZero = false) {
  uint64_t a = 1469598103934665603ull, b = 0x84222325CBF29CE4ull;
  for (std::size_t i = 0; i < count; ++i) {
    const auto c = static_cast<uint8_t>(clearedAsZero && bytes[i] < 0 ? 0 : bytes[i]);
    a = (a ^ c) * 1099511628211ull;
    b = (b ^ (c + 0x5Bu)) * 0x100000001B3ull + 0x2545F4914F6CDD1Dull;
  }
  a ^= static_cast<uint64_t>(count) * 0xFF51AFD7ED558CCDull;
  b ^= (static_cast<uint64_t>(count) + 1) * 0xC4CEB9FE1A85EC53ull;
  return {a, b};
}

}  // namespace tenfold
