/*
 * Implements an open-addressed hash table with short linear probing that doubles at half full
 * until it reaches its room.
 */
#include "board/solver/SolverTable.h"

#include <algorithm>

namespace tenfold {

SolverTable::SolverTable(int64_t positions) {
  // Doubles from the minimum: 600000 positions give 1048576, since 524288 is too few.
  _room = kMinEntries;
  while (_room < kMaxEntries && static_cast<int64_t>(_room) < positions) _room <<= 1;
  _slots.resize(kMinEntries);
  _mask = kMinEntries - 1;
}

void SolverTable::Grow() {
  std::vector<Slot> old(_slots.size() * 2);
  old.swap(_slots);
  _mask = _slots.size() - 1;
  _size = 0;
  // A slot's place depends on the mask, so each fact is put again and _size recounted.
  for (const Slot& s : old)
    if ((s.b & 0xFFFF) != 0) Put(s);
}

int SolverTable::Find(const BoardKey& key) const {
  const uint64_t tag = Tag(key);
  for (int i = 0; i < kProbes; ++i) {
    const Slot& s = _slots[(key.a + static_cast<uint64_t>(i)) & _mask];
    // Slots are never emptied one by one, so an empty one ends the search.
    if ((s.b & 0xFFFF) == 0) return kNone;
    if (s.a == key.a && (s.b & ~uint64_t{0xFFFF}) == tag) return static_cast<int>(s.b & 0xFFFF) - 1;
  }
  return kNone;
}

void SolverTable::Store(const BoardKey& key, int value) {
  if (_size * 2 >= _slots.size() && _slots.size() < _room) Grow();
  // Adding 1 keeps 0 for empty slots; 65534 becomes 65535, the most 16 bits hold.
  Put({key.a, Tag(key) | static_cast<uint64_t>(std::clamp(value, 0, 65534) + 1)});
}

void SolverTable::Put(const Slot& slot) {
  const uint64_t tag = slot.b & ~uint64_t{0xFFFF};
  for (int i = 0; i < kProbes; ++i) {
    Slot& s = _slots[(slot.a + static_cast<uint64_t>(i)) & _mask];
    if ((s.b & 0xFFFF) == 0) ++_size;
    if ((s.b & 0xFFFF) == 0 || (s.a == slot.a && (s.b & ~uint64_t{0xFFFF}) == tag)) {
      s = slot;
      return;
    }
  }
  // Every slot of the key taken by others: the new fact takes the first.
  _slots[slot.a & _mask] = slot;
}

void SolverTable::Clear() {
  if (_size == 0) return;
  std::fill(_slots.begin(), _slots.end(), Slot{});
  _size = 0;
}

}  // namespace tenfold
