#pragma once
// The swap prop: two cells exchange their digits (animated on Do, at once on
// Undo) on the board of the running game.
#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class NumNode;

class CmdSwapNumber : public MapCmdBase {
 public:
  void Init(NumNode* first, NumNode* second);
  void Do() override;
  void Undo() override;
  void Recycle() override;

 private:
  void Exchange(bool anim);

  NumNode* _node1 = nullptr;
  NumNode* _node2 = nullptr;
};

}  // namespace tenfold
