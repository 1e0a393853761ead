#pragma once
// Lifetime statistics of one game mode: ten stored counters under
// "{mode}_key_{name}". The board's record keeper (MapSaver) changes them as the game
// goes; achievements and the statistics screen read them.

#include "board/records/StatisticItemLv.h"

namespace tenfold {

class StatisticData {
 public:
  explicit StatisticData(EGameMode mode);

  EGameMode Mode() const { return _mode; }

  // Sets all ten counters to 0. Nothing in normal play resets lifetime statistics.
  void Clear();

 private:
  EGameMode _mode;

 public:
  StatisticItemInt WinGameCount;
  StatisticItemInt BestScore;
  StatisticItemInt BestTimer;  // shortest winning time in seconds, 0 = none yet
  StatisticItemInt TotalTimer;
  StatisticItemInt TotalMerge;
  StatisticItemInt TotalDelLine;
  StatisticItemInt MaxStepWithoutTip;
  StatisticItemInt MaxStepWithoutUndo;
  StatisticItemInt MaxStepWithoutBomb;
  StatisticItemInt MaxStepWithoutSwap;
};

}  // namespace tenfold
