#pragma once
// What the endless board's commands have in common: the board, the record of
// the change the board's state answered, and the cells of the rows the change
// removed, which the command holds while they are off the board (its undo puts
// them back; letting the command go gives them to the pool).
#include <array>
#include <vector>

#include "board/cmd/MapCmdBase.h"
#include "board/rules/EndlessChange.h"

namespace tenfold {

class Map_Endless;
class NumNode;

class EndlessCmdBase : public MapCmdBase {
 public:
  const EndlessChange& Change() const { return _change; }
  // The points of the cells (before a board's multiple).
  int Score() const { return _change.points; }
  void TakeBackOn(RuleState& state) const override;

 protected:
  // The record keeper counts the rows the change removed (done) or brought
  // back (undone); the board hears of removed ones.
  void CountRows(bool isDo);
  // The first cell of each removed row, while the command holds them.
  void TakeRowHeads();
  // Cells off the board go to the pool; the command names no board.
  void Release();

  Map_Endless* _map = nullptr;
  EndlessChange _change;
  std::vector<NumNode*> _taken;
  std::array<NumNode*, EndlessChange::kMaxRows> _rowHeads{};
};

}  // namespace tenfold
