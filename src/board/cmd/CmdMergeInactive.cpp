/*
 * Does and undoes one pair or sum on an endless board, with the rows it empties. DoPair answers
 * with a record that says which of the two it was, and Do, Undo and Tell all branch on that kind.
 * A refused pair leaves the record without a change, so nothing is scored, counted, undone or
 * replayed for it.
 */
#include "board/cmd/CmdMergeInactive.h"

#include "board/Map_Endless.h"
#include "board/records/MapSaver.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdMergeInactive::Init(Map_Endless& board, NumNode* first, NumNode* second) {
  _given = 0;
  _node1 = first;
  _node2 = second;
  _change = {};
  _taken.clear();
  SetStep('m', first->Index.Position(), second->Index.Position());
  _map = &board;
}

void CmdMergeInactive::Do() {
  if (_map == nullptr) return;
  _change = _map->DoPair(_stepFirst, _stepSecond, _taken);
  if (!_change.Changed()) {
    MDebug::LogError("CmdMergeInactive: the cells make no pair on the board");
    return;
  }
  // Must follow DoPair, which fills the record and the cells this reads, and precede Tell, which
  // reports the row heads.
  TakeRowHeads();
  CountRows(true);
  const bool sum = _change.kind == EndlessChange::Kind::Sum;
  // A sum that empties no row earns nothing.
  if (!sum || _change.points != 0) _given = _map->ChangeScore(_change.points);
  _map->GetMapSaver().DoMerge(true);
  Tell(false);
  // A sum leaves its second cell live: it never empties the board.
  if (!sum) _map->CheckLevelWin();
}

void CmdMergeInactive::Undo() {
  if (_map == nullptr || !_change.Changed()) return;
  const bool sum = _change.kind == EndlessChange::Kind::Sum;
  // The same test as in Do: a sum that emptied no row gave nothing, so there is nothing to take
  // back.
  if (!sum || _change.points != 0) _map->TakeBackScore(_change.points, _given);
  _given = 0;
  _map->UndoChange(_change, _taken);
  CountRows(false);
  _map->GetMapSaver().DoMerge(false);
  Tell(true);
}

void CmdMergeInactive::Tell(bool undone) const {
  const bool sum = _change.kind == EndlessChange::Kind::Sum;
  NumNode* const cleared[2] = {_node1, _node2};
  MoveShown move;
  move.kind = sum ? MoveShown::Kind::Sum : MoveShown::Kind::Pair;
  move.undone = undone;
  move.board = _map;
  move.first = _node1;
  move.second = _node2;
  // Only the first cell of a sum is cleared, so the list stops after one entry; a pair lists both.
  move.cells = {cleared, sum ? 1u : 2u};
  move.rows = {_rowHeads.data(), _change.rowCount};
  move.digit = _change.firstDigit;
  move.points = _change.points;
  MapCmdBase::Tell(move);
}

void CmdMergeInactive::RedoOn(RuleState& state) const {
  if (auto* endless = std::get_if<EndlessState>(&state); endless && _change.Changed())
    endless->Pair(_stepFirst, _stepSecond);
}

void CmdMergeInactive::Recycle() {
  Release();
  _node1 = _node2 = nullptr;
  ObjectPool::Recycle<CmdMergeInactive>(this);
}

}  // namespace tenfold
