#pragma once
// The bomb on the survival board: removes the listed cells (the 3 x 3 block around
// the centre), lets their columns fall and scores 10 x their Score. Undo puts them
// back at their old places.
#include <vector>

#include "board/cmd/SurvivalCmdBase.h"

namespace tenfold {

class ICellView;
class NumNode;

class CmdBoomDelete : public SurvivalCmdBase {
 public:
  // Takes ownership of the pooled list.
  void Init(std::vector<NumNode*>* nodes, NumNode* center);
  void Do() override;
  void Undo() override;
  // Cells this command took off the board (done, not undone) go back to the pool.
  void Recycle() override;

  int Score() const { return _score; }

 private:
  int _score = 0;
  ICellView* _center = nullptr;
  bool _done = false;
};

}  // namespace tenfold
