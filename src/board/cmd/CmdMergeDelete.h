#pragma once
// Clearing a pair on the survival board: both cells are removed and their columns
// fall. Scores the cells' Score, doubled when the digits add up to 10. Undo puts
// both back at their old places, pushing their columns up again.
#include "board/cmd/SurvivalCmdBase.h"

namespace tenfold {

class NumNode;

class CmdMergeDelete : public SurvivalCmdBase {
 public:
  void Init(NumNode* first, NumNode* second);
  void Do() override;
  void Undo() override;
  // Cells this command took off the board (done, not undone) go back to the pool.
  void Recycle() override;

  int Score() const { return _score; }

 private:
  int _score = 0;
  bool _done = false;
};

}  // namespace tenfold
