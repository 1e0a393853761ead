#pragma once
// A pair on an endless board: both cells are cleared, and the rows they empty
// go (with the move: one undo brings them back). Under the easy rules a pair
// whose digits add up to less than 10 is a sum instead: the first cell is
// cleared and the second takes the total. The points are the state's
// (board/rules/EndlessState.h): the cells' worth, doubled for a sum of 10, and
// 10 x a cell's worth for each row it empties; a sum earns only that row bonus.
#include "board/cmd/EndlessCmdBase.h"

namespace tenfold {

class Map_Endless;

class CmdMergeInactive : public EndlessCmdBase {
 public:
  void Init(Map_Endless& board, NumNode* first, NumNode* second);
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
