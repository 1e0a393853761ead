#pragma once
// The bomb on the survival board: the cells of the 3 x 3 block around the
// centre leave the board, their columns fall, and it scores 10 a cell. Undo
// puts them back at their places.
#include <array>

#include "board/cmd/SurvivalCmdBase.h"

namespace tenfold {

class Map_Survival;

class CmdBoomDelete : public SurvivalCmdBase {
 public:
  void Init(Map_Survival& board, NumNode* center);
  void Do() override;
  void Undo() override;
  void Recycle() override;
  void RedoOn(RuleState& state) const override;

 private:
  void Tell(bool undone) const;

  NumNode* _center = nullptr;
  std::array<NumNode*, 9> _cleared{};
  int _clearedCount = 0;
};

}  // namespace tenfold
