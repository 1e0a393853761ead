#pragma once
// The bomb on an endless board: clears the live cells of the 3 x 3 block
// around the centre (the block does not wrap at the board's edges) and scores
// 10 x their worth; the rows it empties go with it and add nothing.
#include <span>

#include "board/cmd/EndlessCmdBase.h"

namespace tenfold {

class Map_Endless;

class CmdBoomInactive : public EndlessCmdBase {
 public:
  void Init(Map_Endless& board, NumNode* center);
  void Do() override;
  void Undo() override;
  void Recycle() override;
  void RedoOn(RuleState& state) const override;

 private:
  void Tell(bool undone, std::span<NumNode* const> cells) const;

  NumNode* _center = nullptr;
};

}  // namespace tenfold
