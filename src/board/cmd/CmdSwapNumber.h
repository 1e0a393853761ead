#pragma once
// The swap prop: two cells of the running game's board exchange their digits
// (animated when done, at once when undone); each keeps whether it is live.
#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class MapBase;
class NumNode;

class CmdSwapNumber : public MapCmdBase {
 public:
  void Init(MapBase& board, NumNode* first, NumNode* second);
  void Do() override;
  void Undo() override;
  void Recycle() override;
  // A swap is its own undo.
  void RedoOn(RuleState& state) const override;
  void TakeBackOn(RuleState& state) const override { RedoOn(state); }

 private:
  void Exchange(bool undone);

  MapBase* _map = nullptr;
  NumNode* _node1 = nullptr;
  NumNode* _node2 = nullptr;
  bool _done = false;
};

}  // namespace tenfold
