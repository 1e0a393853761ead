#pragma once
// The easy board: the classic board, plus neighbours whose digits add up to less
// than 10 may be joined: the first selected cell is cleared and the second one
// takes the sum (CmdMergeAdd).
#include "board/Map_Classic.h"

namespace tenfold {

class Map_Easy : public Map_Classic {
 public:
  void InitMapSaver() override;
  bool Judge(NumNode* first, NumNode* second) override;
  void Merge(NumNode* first, NumNode* second) override;
  // Finds a clearing pair first; failing that, shows the first partial-sum pair
  // but answers false (no tip is consumed for it).
  bool ShowTip() override;
  using MapBase::ChangeNodeNumber;
  // The sum landing in the merge's second cell.
  void ChangeNodeNumber(NumNode* cell, int number);
};

}  // namespace tenfold
