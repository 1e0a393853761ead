/*
 * Binds the ten counters to one mode; each reads its stored value while being constructed, so the
 * current Context and its store must exist first.
 */
#include "board/records/StatisticData.h"

#include <initializer_list>

namespace tenfold {

StatisticData::StatisticData(EGameMode mode)
    : _mode(mode),
      WinGameCount("WinGameCount", mode),
      BestScore("BestScore", mode),
      BestTimer("BestTimer", mode),
      TotalTimer("TotalTimer", mode),
      TotalMerge("TotalMerge", mode),
      TotalDelLine("TotalDelLine", mode),
      MaxStepWhitoutTip("MaxStepWhitoutTip", mode),
      MaxStepWhitoutUndo("MaxStepWhitoutUndo", mode),
      MaxStepWhitoutBomb("MaxStepWhitoutBomb", mode),
      MaxStepWhitoutSwap("MaxStepWhitoutSwap", mode) {}

void StatisticData::Clear() {
  // The list is written by hand: a counter missing here would keep its value. Each Clear writes
  // its own 0 to the store.
  for (StatisticItemInt* item :
       {&WinGameCount, &BestScore, &BestTimer, &TotalTimer, &TotalMerge, &TotalDelLine, &MaxStepWhitoutTip,
        &MaxStepWhitoutUndo, &MaxStepWhitoutBomb, &MaxStepWhitoutSwap}) {
    item->Clear();
  }
}

}  // namespace tenfold
