/*
 * Draws the 27 digits of an opening and, when a pair count is asked for, edits digits to move
 * towards it. GetRandomMap fills the shared digit array, SetMergeList groups cells into disjoint
 * pairs, and AmendMergeList then splits some of those pairs or makes new ones. The steps pass
 * their results through one static State, so order matters: AmendMergeList relies on the lists
 * SetMergeList left. The day-seeded generator in that State serves only the choices made while
 * adding pairs.
 */
#include "board/MapRandomHandler.h"

#include <algorithm>
#include <ctime>

#include "board/rules/EndlessState.h"
#include "engine/core/Random.h"
#include "foundation/MDebug.h"
#include "foundation/RandomHelper.h"

namespace tenfold {

namespace {

// The opening's neighbours are the rule core's on a board of 27 live cells
// (the digits do not matter to where they are).
const EndlessState& FullOpening() {
  static const EndlessState opening(std::vector<int>(MapRandomHandler::Count, 1), EndlessRules::Classic());
  return opening;
}

// The draws of the adjustment follow the calendar day: year * 1000 + day of the year.
uint32_t DateSeed() {
  // tm_yday counts from 0, hence the + 1: 1 February 2025 gives 2025 * 1000 + 31 + 1 = 2025032.
  // State reads this once, when it is built, so a run that passes midnight keeps its sequence.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<uint32_t>((local.tm_year + 1900) * 1000 + local.tm_yday + 1);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void RemoveValue(std::vector<int>& list, int value) {
  const auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

}  // namespace

struct MapRandomHandler::State {
  State() : random(DateSeed()) {
    allMapNumbers.reserve(72);
    for (int digit = 1; digit <= 9; ++digit) allMapNumbers.insert(allMapNumbers.end(), 8, digit);
    numbers.assign(Count, 0);
    // 27 cells hold at most 13 disjoint pairs, so 26 entries are enough.
    canMergeIndex.reserve(26);
    noMergeIndex.reserve(Count);
    dealingIndex.reserve(13);
    numberList = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  }

  Random random;
  std::vector<int> allMapNumbers;
  std::vector<int> numbers;
  std::vector<int> canMergeIndex;
  std::vector<int> noMergeIndex;
  std::vector<int> dealingIndex;
  std::vector<int> numberList;
  std::vector<int> tmpIntList;
};

int MapRandomHandler::FixedMergeCount = 5;

MapRandomHandler::State& MapRandomHandler::S() {
  static State state;
  return state;
}

const std::vector<int>& MapRandomHandler::Numbers() {
  return S().numbers;
}
const std::vector<int>& MapRandomHandler::CanMergeIndex() {
  return S().canMergeIndex;
}
const std::vector<int>& MapRandomHandler::NoMergeIndex() {
  return S().noMergeIndex;
}
const std::vector<int>& MapRandomHandler::DealingIndex() {
  return S().dealingIndex;
}

const std::vector<int>& MapRandomHandler::GetRandomMap(int canMergeCount) {
  State& s = S();
  s.canMergeIndex.clear();
  s.noMergeIndex.clear();
  s.dealingIndex.clear();
  RandomHelper::GetRandomArray(s.allMapNumbers, s.numbers);
  if (canMergeCount >= 0) {
    FixedMergeCount = canMergeCount;
    SetMergeList();
    AmendMergeList();
  }
  return s.numbers;
}

void MapRandomHandler::SetNumbers(std::span<const int> digits) {
  State& s = S();
  if (digits.size() != static_cast<std::size_t>(Count)) {
    MDebug::LogError("MapRandomHandler.SetNumbers needs 27 digits, got " + std::to_string(digits.size()));
    return;
  }
  s.numbers.assign(digits.begin(), digits.end());
  // The lists describe the previous digits; SetMergeList has to run again before PairCount()
  // counts the new ones.
  s.canMergeIndex.clear();
  s.noMergeIndex.clear();
  s.dealingIndex.clear();
}

// Pairs greedily in reading order: a cell takes its first free matching neighbour and belongs to
// one pair at most. With 5 5 5 in cells 0 to 2, cell 0 takes cell 1, and cell 2 must find another
// partner or goes to noMergeIndex.
void MapRandomHandler::SetMergeList() {
  State& s = S();
  s.canMergeIndex.clear();
  s.noMergeIndex.clear();
  for (int p = 0; p < Count; ++p) {
    if (Contains(s.canMergeIndex, p)) continue;
    bool paired = false;
    // Next, previous, below, above.
    int near[4];
    const int count = FullOpening().Neighbours(p, near);
    for (int i = 0; i < count; ++i) {
      const int q = near[i];
      if (Contains(s.canMergeIndex, q)) continue;
      if (!CanMerge(s.numbers[p], s.numbers[q])) continue;
      s.canMergeIndex.push_back(p);
      s.canMergeIndex.push_back(q);
      paired = true;
      break;
    }
    if (!paired) s.noMergeIndex.push_back(p);
  }
}

void MapRandomHandler::AmendMergeList() {
  State& s = S();
  s.dealingIndex.clear();
  int pairs = PairCount();
  const int target = FixedMergeCount;

  if (target < pairs) {
    s.tmpIntList.clear();
    for (int k = 0; k < pairs; ++k) s.tmpIntList.push_back(k);
    const std::vector<int> order = RandomHelper::GetRandomList(s.tmpIntList);
    // Pair k sits at entries 2k and 2k + 1, so k = 3 sends entries 6 and 7. With 7 pairs and a
    // target of 5, two pairs are split. canMergeIndex is not rebuilt, so PairCount() still answers
    // 7 afterwards.
    for (int i = 0; i < pairs - target; ++i) {
      const int k = order[i];
      s.dealingIndex.push_back(s.canMergeIndex[2 * k]);
      s.dealingIndex.push_back(s.canMergeIndex[2 * k + 1]);
    }
    for (int p : s.dealingIndex) ChangeNumberToAlone(p);
    return;
  }

  // Each pass takes p out of noMergeIndex, partner or not, so the loop ends even when the target
  // cannot be reached.
  while (pairs < target) {
    if (s.noMergeIndex.size() < 2) break;
    const int p = s.noMergeIndex[s.random.Range(0, static_cast<int>(s.noMergeIndex.size()))];
    s.tmpIntList.clear();
    // The candidates in the order previous, next, above, below.
    const EndlessState& opening = FullOpening();
    for (const int q : {opening.Backward(p), opening.Forward(p), opening.Up(p), opening.Down(p)})
      if (q >= 0 && !Contains(s.canMergeIndex, q)) s.tmpIntList.push_back(q);
    RemoveValue(s.noMergeIndex, p);
    if (s.tmpIntList.empty()) continue;

    const int q = s.tmpIntList[s.random.Range(0, static_cast<int>(s.tmpIntList.size()))];
    // Only q is recorded because p keeps its digit: for a 3 at p, q becomes 3 or 7.
    s.dealingIndex.push_back(q);
    RemoveValue(s.noMergeIndex, q);
    s.canMergeIndex.push_back(p);
    s.canMergeIndex.push_back(q);
    if (s.random.Range(0, 2) == 0) {
      s.numbers[q] = TensPartner(s.numbers[p]);
    } else {
      s.numbers[q] = s.numbers[p];
    }
    ++pairs;
  }
}

// A neighbour strikes out at most two of the nine digits, its own and the one that makes 10 with
// it, so four neighbours leave at least one. Neighbours 3, 7, 1 and 5 leave 2, 4, 6 and 8, and the
// first of these in shuffled order is taken.
void MapRandomHandler::ChangeNumberToAlone(int position) {
  State& s = S();
  std::vector<int> candidates = RandomHelper::GetRandomList(s.numberList);
  int near[4];
  const int count = FullOpening().Neighbours(position, near);
  for (int i = 0; i < count; ++i) {
    const int digit = s.numbers[static_cast<std::size_t>(near[i])];
    std::erase_if(candidates, [digit](int candidate) { return DigitsClear(candidate, digit); });
  }
  if (candidates.empty()) {
    MDebug::LogError("error ChangeNumberToAlone");
    return;
  }
  s.numbers[position] = candidates.front();
}

}  // namespace tenfold
