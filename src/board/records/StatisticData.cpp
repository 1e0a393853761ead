/*
 * Binds ten counters to one mode's stored keys and zeroes them together.
 */
#include "board/records/StatisticData.h"

#include <initializer_list>

namespace tenfold {

// The quoted names are part of the stored keys, "MaxStepWhitoutTip" included; respelling one would
// leave values saved under the old key unread.
StatisticData::StatisticData(EGameMode mode)
    : _mode(mode),
      WinGameCount("WinGameCount", mode),
      BestScore("BestScore", mode),
      BestTimer("BestTimer", mode),
      TotalTimer("TotalTimer", mode),
      TotalMerge("TotalMerge", mode),
      TotalDelLine("TotalDelLine", mode),
      MaxStepWithoutTip("MaxStepWhitoutTip", mode),
      MaxStepWithoutUndo("MaxStepWhitoutUndo", mode),
      MaxStepWithoutBomb("MaxStepWhitoutBomb", mode),
      MaxStepWithoutSwap("MaxStepWhitoutSwap", mode) {}

void StatisticData::Clear() {
  // Each Clear writes its 0 through to the store; a counter left off this list would keep its old
  // value.
  for (StatisticItemInt* item :
       {&WinGameCount, &BestScore, &BestTimer, &TotalTimer, &TotalMerge, &TotalDelLine, &MaxStepWithoutTip,
        &MaxStepWithoutUndo, &MaxStepWithoutBomb, &MaxStepWithoutSwap}) {
    item->Clear();
  }
}

}  // namespace tenfold
