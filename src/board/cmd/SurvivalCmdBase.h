#pragma once
// What the survival board's commands have in common: the board, the record of
// the change the board's state answered, and the cells the change took off the
// board, which the command holds while they are off it (its undo puts them
// back; letting the command go gives them to the pool).
#include <vector>

#include "board/cmd/MapCmdBase.h"
#include "board/rules/SurvivalState.h"

namespace tenfold {

class Map_Survival;
class NumNode;

class SurvivalCmdBase : public MapCmdBase {
 public:
  const SurvivalChange& Change() const { return _change; }
  int Score() const { return _change.points; }
  void TakeBackOn(RuleState& state) const override;

 protected:
  // Cells off the board go to the pool; the command names no board.
  void Release();

  Map_Survival* _map = nullptr;
  SurvivalChange _change;
  std::vector<NumNode*> _taken;
};

}  // namespace tenfold
