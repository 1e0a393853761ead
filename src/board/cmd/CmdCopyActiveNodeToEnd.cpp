/*
 * Appends the live digits to an endless board, as copies or as drawn digits, and can take them
 * back or replay them. _digits carries the choice from Do to AppendStep and RedoOn: empty stands
 * for copies, otherwise it holds the drawn digits, so a replay repeats them without drawing again.
 */
#include "board/cmd/CmdCopyActiveNodeToEnd.h"

#include <vector>

#include "board/Map_Endless.h"
#include "board/cmd/MapCmdManager.h"
#include "board/cmd/SpawnDigits.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdCopyActiveNodeToEnd::Init(Map_Endless& board) {
  SetStep('a');
  _digits.clear();
  _change = {};
  _taken.clear();
  _map = &board;
}

void CmdCopyActiveNodeToEnd::Do() {
  if (_map == nullptr) return;
  SpawnDigits spawn(*_cmdManager);
  std::vector<int8_t> digits;
  // Cleared cells are negative and are skipped: from 4, -1, 6 the digits 4 and 6 are handed to the
  // spawner.
  for (int8_t v : _map->State().Cells())
    if (v > 0) digits.push_back(static_cast<int8_t>(spawn.Next(v)));
  _digits = spawn.Finish();
  // With no live digit _change stays as Init left it, so Undo and RedoOn do nothing.
  if (digits.empty()) {
    MDebug::LogError("error CmdCopyActiveNodeToEnd.Do count ==0");
    return;
  }
  // Copies are the state's own add; drawn digits are handed to it.
  _change = _map->DoAdd(_digits.empty() ? std::span<const int8_t>() : std::span<const int8_t>(digits));
  if (_change.Changed()) Tell(false);
}

void CmdCopyActiveNodeToEnd::Undo() {
  if (_map == nullptr || !_change.Changed()) return;
  _map->UndoChange(_change, _taken);
  Tell(true);
}

void CmdCopyActiveNodeToEnd::Tell(bool undone) const {
  MoveShown move;
  move.kind = MoveShown::Kind::Add;
  move.undone = undone;
  move.board = _map;
  move.added = _change.added;
  MapCmdBase::Tell(move);
}

void CmdCopyActiveNodeToEnd::AppendStep(std::string& out) const {
  MapCmdBase::AppendStep(out);
  out += _digits;
}

void CmdCopyActiveNodeToEnd::RedoOn(RuleState& state) const {
  auto* endless = std::get_if<EndlessState>(&state);
  if (endless == nullptr || !_change.Changed()) return;
  if (_digits.empty()) {
    endless->Add();
  } else {
    endless->Add(SpawnDigits::AsDigits(_digits));
  }
}

void CmdCopyActiveNodeToEnd::Recycle() {
  Release();
  ObjectPool::Recycle<CmdCopyActiveNodeToEnd>(this);
}

}  // namespace tenfold
