/*
 * Shuffles integer lists by sorting positions instead of values, leaving the input list unchanged.
 * Both public shuffles take their order from one helper, which draws a fresh seed per call, so two
 * calls on the same list are independent.
 */
#include "foundation/RandomHelper.h"

#include <algorithm>
#include <cstdint>

namespace tenfold::RandomHelper {

namespace {

// Positions of the list ordered by a random key each, largest key first.
std::vector<std::size_t> SortKeyOrder(std::size_t n) {
  Random random(static_cast<uint32_t>(GetRandomSeed()));
  std::vector<std::pair<int, std::size_t>> keys;
  keys.reserve(n);
  const int span = static_cast<int>(std::min<std::size_t>(2 * n, 0x7fffffff));
  for (std::size_t i = 0; i < n; ++i) keys.emplace_back(random.Range(0, span) + 2, i);
  // Equal keys can occur, and std::sort promises no order among them.
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::size_t> order;
  order.reserve(n);
  for (const auto& k : keys) order.push_back(k.second);
  return order;
}

}  // namespace

int GetRandomSeed() {
  return static_cast<int32_t>(Random::SystemSeed());
}

void GetRandomArray(const std::vector<int>& list, std::span<int> resultArr) {
  if (list.empty() || resultArr.empty()) return;
  const std::vector<std::size_t> order = SortKeyOrder(list.size());
  const std::size_t count = std::min(list.size(), resultArr.size());
  // Positions in order are distinct, so no position is used twice, though equal values in the list
  // can still repeat. Five elements and three slots use the first three positions.
  for (std::size_t j = 0; j < count; ++j) resultArr[j] = list[order[j]];
}

std::vector<int> GetRandomList(const std::vector<int>& list) {
  if (list.empty()) return list;
  std::vector<int> result;
  result.reserve(list.size());
  for (std::size_t i : SortKeyOrder(list.size())) result.push_back(list[i]);
  return result;
}

}  // namespace tenfold::RandomHelper
