/*
 * Exchanges the digits of two cells, and does so again to undo it, so Do and Undo share Exchange.
 * _done records whether a swap is in force, and both Undo and RedoOn do nothing without it.
 */
#include "board/cmd/CmdSwapNumber.h"

#include <type_traits>

#include "board/MapBase.h"
#include "board/cmd/MapCmdManager.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdSwapNumber::Init(MapBase& board, NumNode* first, NumNode* second) {
  _map = &board;
  _node1 = first;
  _node2 = second;
  _done = false;
  SetStep('s', first->Index.Position(), second->Index.Position());
}

void CmdSwapNumber::Exchange(bool undone) {
  if (_map == nullptr || _node1 == nullptr || _node2 == nullptr) {
    MDebug::LogError("CmdSwapNumber without a board or cells");
    return;
  }
  // A swap the board refuses returns before _done changes, and nobody is told of a move.
  if (!_map->SwapCells(_node1, _node2)) return;
  _done = !undone;
  MoveShown move;
  move.kind = MoveShown::Kind::Swap;
  move.undone = undone;
  move.board = _map;
  move.first = _node1;
  move.second = _node2;
  Tell(move);
}

void CmdSwapNumber::Do() {
  Exchange(false);
}

void CmdSwapNumber::Undo() {
  if (_done) Exchange(true);
}

void CmdSwapNumber::RedoOn(RuleState& state) const {
  if (!_done) return;
  std::visit(
      [this](auto& board) {
        // The visitor is compiled for each kind of state, and std::monostate has no Swap to call,
        // so a state without a board is left alone.
        if constexpr (!std::is_same_v<std::decay_t<decltype(board)>, std::monostate>) board.Swap(_stepFirst, _stepSecond);
      },
      state);
}

void CmdSwapNumber::Recycle() {
  _map = nullptr;
  _node1 = _node2 = nullptr;
  _done = false;
  ObjectPool::Recycle<CmdSwapNumber>(this);
}

}  // namespace tenfold
