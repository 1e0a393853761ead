/*
 * Plays the survival bomb, scores it and can take it back. Init fixes the centre's position as the
 * step, Do keeps the board's change and the block's cells, and Undo and the feedback work from
 * those records; a bomb that changed nothing is neither scored, told nor undone.
 */
#include "board/cmd/CmdBoomDelete.h"

#include "board/Map_Survival.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdBoomDelete::Init(Map_Survival& board, NumNode* center) {
  _given = 0;
  _center = center;
  _change = {};
  _taken.clear();
  _clearedCount = 0;
  SetStep('b', center != nullptr ? center->Index.Position() : -1);
  _map = &board;
}

void CmdBoomDelete::Do() {
  if (_map == nullptr || _center == nullptr) return;
  int block[9];
  // Read before DoBomb, because afterwards the columns have fallen and these places may hold other
  // cells.
  _clearedCount = _map->State().BombBlock(_stepFirst, block);
  for (int i = 0; i < _clearedCount; ++i) _cleared[static_cast<std::size_t>(i)] = _map->CellAt(block[i]);
  _change = _map->DoBomb(_stepFirst, _taken);
  if (!_change.Changed()) return;
  // The answer of ChangeScore is kept beside the points, since TakeBackScore is handed both.
  _given = _map->ChangeScore(_change.points);
  Tell(false);
  _map->CheckLevelWin();
}

void CmdBoomDelete::Undo() {
  if (_map == nullptr || !_change.Changed()) return;
  _map->TakeBackScore(_change.points, _given);
  _given = 0;
  _map->UndoChange(_change, _taken);
  Tell(true);
}

void CmdBoomDelete::Tell(bool undone) const {
  MoveShown move;
  move.kind = MoveShown::Kind::Bomb;
  move.undone = undone;
  move.board = _map;
  move.first = _center;
  move.cells = {_cleared.data(), static_cast<std::size_t>(_clearedCount)};
  move.points = _change.points;
  MapCmdBase::Tell(move);
}

void CmdBoomDelete::RedoOn(RuleState& state) const {
  if (auto* survival = std::get_if<SurvivalState>(&state); survival && _change.Changed()) survival->Bomb(_stepFirst);
}

void CmdBoomDelete::Recycle() {
  Release();
  _center = nullptr;
  _clearedCount = 0;
  ObjectPool::Recycle<CmdBoomDelete>(this);
}

}  // namespace tenfold
