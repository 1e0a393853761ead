#pragma once
// The easy board's partial-sum merge: the first cell is cleared and the second
// takes the sum of the two digits, both at once, so the move is saved and the
// next tap is judged on the board as it now is. Only the picture waits: the
// first digit flies over to the second cell, whose view keeps showing its old
// digit until the flight lands (the effects layer sees to that). It earns only
// the row bonus of the cleared cell. Undo finishes a flight still under way
// before taking the move back.
#include <cstdint>
#include <memory>

#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class IFlyHandle;
class Map_Easy;
class NumNode;

class CmdMergeAdd : public MapCmdBase {
 public:
  void Init(NumNode* first, NumNode* second);
  void Do() override;
  void Undo() override;
  void Recycle() override;

  int Score() const { return _score; }
  bool IsFlying() const;

 private:
  void OnFlyComplete(std::uint32_t generation);

  NumNode* _node1 = nullptr;
  NumNode* _node2 = nullptr;
  int _score = 0;
  int _oldNumber = 0;
  int _newNumber = 0;
  std::shared_ptr<IFlyHandle> _flyTweener;
  bool _flyDone = false;
  // Bumped on every Init and Recycle: a flight that outlives its move (the
  // stack was cleared at a new game) must not touch the cells afterwards.
  std::uint32_t _generation = 0;
  Map_Easy* _map = nullptr;
};

}  // namespace tenfold
