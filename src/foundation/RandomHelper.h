#pragma once
// Random orderings and picks. The shuffles give every element a random sort
// key and sort by it (largest first); each builds its own generator seeded
// from the system's random bytes. The weighted-ratio forms draw from the
// Context's global random source instead.
//
// Weighted items derive from IRandomObject; the weighted forms take lists of
// pointers to them and never own the items.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/Context.h"

namespace tenfold {

struct IRandomObject {
  int Weight = 0;
};

namespace RandomHelper {

// Four bytes of the system's cryptographic random source as a signed integer.
int GetRandomSeed();

// Fills resultArr[0 .. min(n, size) - 1] with a random selection from the
// list, each element at most once; the rest of the array is left untouched.
void GetRandomArray(const std::vector<int>& list, std::span<int> resultArr);

// A new list with the list's elements in random order.
std::vector<int> GetRandomList(const std::vector<int>& list);

// `count` items picked without repetition, favouring higher weights. With
// count <= 0 or count >= the list's length, the items in their given order.
template <class T>
std::vector<T*> GetRandomList(const std::vector<T*>& list, int count) {
  if (count <= 0 || static_cast<std::size_t>(count) >= list.size()) return list;
  long long maxValue = 0;
  for (const T* item : list) maxValue += static_cast<long long>(item->Weight) + 1;
  Random random(static_cast<uint32_t>(GetRandomSeed()));
  std::vector<std::pair<long long, std::size_t>> keys;
  keys.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    long long draw = 0;
    if (maxValue > 0) {
      // The source draws ints; clamp the span for absurd weight sums.
      const int span = static_cast<int>(std::min<long long>(maxValue, 0x7fffffff));
      draw = random.Range(0, span);
    }
    keys.emplace_back(static_cast<long long>(list[i]->Weight) + draw + 1, i);
  }
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<T*> result;
  result.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) result.push_back(list[keys[static_cast<std::size_t>(j)].second]);
  return result;
}

// The items in a weighted random order: each next place is drawn among the
// remaining items with probability proportional to weight. Once no positive
// weight remains, the rest keep their order.
template <class T>
std::vector<T*> GetRandomList_TrueRatio(const std::vector<T*>& list) {
  std::vector<T*> result = list;
  long long sum = 0;
  for (const T* item : result) sum += item->Weight;
  Random& random = Context::Current().GlobalRandom();
  const std::size_t n = result.size();
  for (std::size_t idx = 0; idx < n; ++idx) {
    if (sum <= 0) break;
    long long a = random.Range(0, static_cast<int>(std::min<long long>(sum, 0x7fffffff)));
    for (std::size_t j = idx; j < n; ++j) {
      if (a < result[j]->Weight) {
        if (j != idx) std::swap(result[idx], result[j]);
        break;
      }
      a -= result[j]->Weight;
    }
    sum -= result[idx]->Weight;
  }
  return result;
}

// One item with probability proportional to its weight; the last item when
// the weights sum to 0 or less; nullptr for an empty list.
template <class T>
T* GetRandomOne_TrueRatio(const std::vector<T*>& list) {
  if (list.empty()) return nullptr;
  long long sum = 0;
  for (const T* item : list) sum += item->Weight;
  if (sum <= 0) return list.back();
  long long a =
      Context::Current().GlobalRandom().Range(0, static_cast<int>(std::min<long long>(sum, 0x7fffffff)));
  for (T* item : list) {
    if (a < item->Weight) return item;
    a -= item->Weight;
  }
  return list.back();
}

}  // namespace RandomHelper

}  // namespace tenfold
