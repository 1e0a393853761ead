#pragma once
// Draws the 27 digits of a generated opening (three rows of nine) and can then adjust
// them so that the opening holds a chosen number of pairs that can be cleared at once.
//
// Positions are 0 to 26 in reading order. Neighbours and matching digits are the
// rule core's (EndlessState on a board of 27 live cells, DigitsClear): positions
// differing by 1 (26 and 0 too) or by 9, digits equal or adding up to 10.
//
// The state is static and shared by every caller; each call rebuilds it from scratch,
// and every call answers the same array.

#include <span>
#include <vector>

#include "board/rules/DigitMatch.h"

namespace tenfold {

class Random;

class MapRandomHandler {
 public:
  static constexpr int Count = 27;

  // Target number of pairs for the adjustment (last value asked for).
  static int FixedMergeCount;

  // A new opening; a negative count means the plain draw with no adjustment.
  static const std::vector<int>& GetRandomMap(int canMergeCount);

  static bool CanMerge(int a, int b) { return DigitsClear(a, b); }

  // The steps of the generator, public so that an opening can be adjusted from a
  // known set of digits.
  static void SetNumbers(std::span<const int> digits);
  static void SetMergeList();
  static void AmendMergeList();
  static void ChangeNumberToAlone(int position);

  static const std::vector<int>& Numbers();
  // Pairs found by SetMergeList: two consecutive entries per pair.
  static const std::vector<int>& CanMergeIndex();
  static const std::vector<int>& NoMergeIndex();
  // Positions changed by the last adjustment.
  static const std::vector<int>& DealingIndex();
  static int PairCount() { return static_cast<int>(CanMergeIndex().size() / 2); }

 private:
  struct State;
  static State& S();
};

}  // namespace tenfold
