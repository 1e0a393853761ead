/*
 * Plays the endless bomb with its scoring, row count and feedback, and reverses them on undo. Init
 * fixes the position, Do records the change and Undo starts from that record, so a bomb that
 * changed nothing has nothing to undo. The feedback's cells are gathered anew in both directions,
 * in arrays local to the caller.
 */
#include "board/cmd/CmdBoomInactive.h"

#include "board/Map_Endless.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdBoomInactive::Init(Map_Endless& board, NumNode* center) {
  _given = 0;
  _center = center;
  _change = {};
  _taken.clear();
  SetStep('b', center != nullptr ? center->Index.Position() : -1);
  _map = &board;
}

void CmdBoomInactive::Do() {
  if (_map == nullptr || _center == nullptr) return;
  // The cells it clears, as they stand before the rows above them go.
  int block[9];
  const int count = _map->State().BombBlock(_stepFirst, block);
  NumNode* cleared[9];
  // Pointers are kept because positions shift once DoBomb removes rows: with row 2 gone, the cell
  // at 30 stands at 21.
  for (int i = 0; i < count; ++i) cleared[i] = _map->CellAt(block[i]);
  _change = _map->DoBomb(_stepFirst, _taken);
  if (!_change.Changed()) return;
  TakeRowHeads();
  // Balanced by CountRows(false) in Undo; the two calls must stay paired.
  CountRows(true);
  _given = _map->ChangeScore(_change.points);
  Tell(false, {cleared, static_cast<std::size_t>(count)});
  _map->CheckLevelWin();
}

void CmdBoomInactive::Undo() {
  if (_map == nullptr || !_change.Changed()) return;
  _map->TakeBackScore(_change.points, _given);
  _given = 0;
  _map->UndoChange(_change, _taken);
  CountRows(false);
  // Back where they stood before the bomb.
  NumNode* cells[9];
  int count = 0;
  // These positions date from before the bomb, so the lookup has to follow UndoChange.
  for (int p : _change.Cleared()) cells[count++] = _map->CellAt(p);
  Tell(true, {cells, static_cast<std::size_t>(count)});
}

void CmdBoomInactive::Tell(bool undone, std::span<NumNode* const> cells) const {
  MoveShown move;
  move.kind = MoveShown::Kind::Bomb;
  move.undone = undone;
  move.board = _map;
  move.first = _center;
  move.cells = cells;
  move.rows = {_rowHeads.data(), _change.rowCount};
  move.points = _change.points;
  MapCmdBase::Tell(move);
}

void CmdBoomInactive::RedoOn(RuleState& state) const {
  if (auto* endless = std::get_if<EndlessState>(&state); endless && _change.Changed()) endless->Bomb(_stepFirst);
}

void CmdBoomInactive::Recycle() {
  Release();
  _center = nullptr;
  ObjectPool::Recycle<CmdBoomInactive>(this);
}

}  // namespace tenfold
