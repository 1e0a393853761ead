#pragma once
// SolverTable: what the solver remembers of the positions it has searched, in
// a table of a fixed number of entries chosen when the search starts (at most
// kMaxEntries of kEntryBytes each: 32 MiB), so a search never takes more
// memory than that, whatever the board. Each entry holds a position's key
// and a small value; when the few slots a key may use are all taken, the
// newest fact replaces one of them. Losing a fact only costs the search time:
// a position the table has forgotten is searched again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/rules/BoardKey.h"

namespace tenfold {

class SolverTable {
 public:
  static constexpr std::size_t kMinEntries = std::size_t{1} << 10;
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 21;
  static constexpr std::size_t kEntryBytes = 16;
  static constexpr int kNone = -1;

  // Room for about `positions` facts (a search stores at most one a position
  // it visits), rounded up to a power of two within the bounds above. The
  // table starts small and doubles as it fills, up to that room.
  explicit SolverTable(int64_t positions);

  // The value stored for the key, or kNone.
  int Find(const BoardKey& key) const;
  // value: 0 to 65534.
  void Store(const BoardKey& key, int value);
  void Clear();
  std::size_t Capacity() const { return _slots.size(); }
  std::size_t Room() const { return _room; }
  std::size_t Size() const { return _size; }

 private:
  // b keeps the key's second half but its low 16 bits, which hold value + 1
  // (0: an empty slot).
  struct Slot {
    uint64_t a = 0;
    uint64_t b = 0;
  };
  static constexpr int kProbes = 8;
  static uint64_t Tag(const BoardKey& key) { return key.b & ~uint64_t{0xFFFF}; }
  void Put(const Slot& slot);
  void Grow();
  std::vector<Slot> _slots;
  std::size_t _mask = 0;
  std::size_t _room = 0;
  std::size_t _size = 0;
};

}  // namespace tenfold
