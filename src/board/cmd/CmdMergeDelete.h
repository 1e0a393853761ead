#pragma once
// A pair on the survival board: both cells leave it and the cells above them
// fall. Scores 2, or 4 when the digits add up to 10. Undo puts both back at
// their places, pushing their columns up again.
#include "board/cmd/SurvivalCmdBase.h"

namespace tenfold {

class Map_Survival;

class CmdMergeDelete : public SurvivalCmdBase {
 public:
  void Init(Map_Survival& board, NumNode* first, NumNode* second);
  void Do() override;
  void Undo() override;
  void Recycle() override;
  void RedoOn(RuleState& state) const override;

 private:
  void Tell(bool undone) const;

  NumNode* _node1 = nullptr;
  NumNode* _node2 = nullptr;
};

}  // namespace tenfold
