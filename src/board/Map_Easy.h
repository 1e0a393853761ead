#pragma once
// The easy board: the classic board, plus neighbours whose digits add up to less
// than 10 may be joined: the first selected cell is cleared and the second one
// takes the sum (the easy rules of board/rules/EndlessState.h).
#include "board/Map_Classic.h"

namespace tenfold {

class Map_Easy : public Map_Classic {
 public:
  EndlessRules Rules() const override { return EndlessRules::Easy(); }
  void InitMapSaver() override;
  // Finds a clearing pair first; failing that, shows the first partial-sum pair
  // but answers false (no tip is consumed for it).
  bool ShowTip() override;
};

}  // namespace tenfold
