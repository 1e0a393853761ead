/*
 * Drops new cells into the survival board, counts the move with the saver and reverses both on
 * undo. Do gathers the digits, lets the board place them and then asks for the win check; an add
 * that changed nothing ends before it is counted or told. An empty _digits makes RedoOn use the
 * state's own add instead of the drawn digits.
 */
#include "board/cmd/CmdInsertNodes_Survival.h"

#include <vector>

#include "board/Map_Survival.h"
#include "board/records/MapSaver.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdInsertNodes_Survival::Init(Map_Survival& board) {
  SetStep('a');
  _digits.clear();
  _change = {};
  _taken.clear();
  _map = &board;
}

void CmdInsertNodes_Survival::Do() {
  if (_map == nullptr) return;
  const SurvivalState& state = _map->State();
  SpawnDigits spawn(*_cmdManager);
  std::vector<int8_t> digits;
  // The scan stops at AddCount: with 3 to add and cells at places 0, 1, 4 and 5, it reads 0, 1 and
  // 4.
  for (int p = 0; p < SurvivalState::kPlaces && static_cast<int>(digits.size()) < state.AddCount(); ++p)
    if (state.Has(p)) digits.push_back(static_cast<int8_t>(spawn.Next(state.Digit(p))));
  _digits = spawn.Finish();
  _change = _map->DoAdd(digits);
  if (!_change.Changed()) return;
  _map->GetMapSaver().DoMerge(true);
  Tell(false);
  _map->CheckLevelWin();
}

void CmdInsertNodes_Survival::Undo() {
  if (_map == nullptr || !_change.Changed()) return;
  _map->UndoChange(_change, _taken);
  _map->GetMapSaver().DoMerge(false);
  Tell(true);
}

void CmdInsertNodes_Survival::Tell(bool undone) {
  MoveShown move;
  move.kind = MoveShown::Kind::Add;
  move.undone = undone;
  move.board = _map;
  move.added = _change.addedCount;
  // After an undo the new cells are off the board, so they come from _taken; after an add they are
  // looked up at their places.
  if (undone) {
    move.cells = _taken;
  } else {
    for (int place : _change.Added()) _brought.push_back(_map->CellAt(place));
    move.cells = _brought;
  }
  MapCmdBase::Tell(move);
  _brought.clear();
}

void CmdInsertNodes_Survival::AppendStep(std::string& out) const {
  MapCmdBase::AppendStep(out);
  out += _digits;
}

void CmdInsertNodes_Survival::RedoOn(RuleState& state) const {
  auto* survival = std::get_if<SurvivalState>(&state);
  if (survival == nullptr || !_change.Changed()) return;
  if (_digits.empty()) {
    survival->Add();
  } else {
    survival->Add(SpawnDigits::AsDigits(_digits));
  }
}

void CmdInsertNodes_Survival::Recycle() {
  Release();
  ObjectPool::Recycle<CmdInsertNodes_Survival>(this);
}

}  // namespace tenfold
