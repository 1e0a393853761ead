/*
 * Does and undoes one pair on the survival board, naming the cells by the positions noted in Init.
 * Do keeps the board's answer in _change, and Undo hands it back together with _taken. A pair the
 * board refuses leaves _change without a change, so Undo and RedoOn pass over it.
 */
#include "board/cmd/CmdMergeDelete.h"

#include "board/Map_Survival.h"
#include "board/records/MapSaver.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdMergeDelete::Init(Map_Survival& board, NumNode* first, NumNode* second) {
  _given = 0;
  _node1 = first;
  _node2 = second;
  _change = {};
  _taken.clear();
  // Read before the pair moves anything: Do and RedoOn both find the cells by these positions.
  SetStep('m', first->Index.Position(), second->Index.Position());
  _map = &board;
}

void CmdMergeDelete::Do() {
  if (_map == nullptr) return;
  _change = _map->DoPair(_stepFirst, _stepSecond, _taken);
  if (!_change.Changed()) {
    MDebug::LogError("CmdMergeDelete: the cells make no pair on the board");
    return;
  }
  _given = _map->ChangeScore(_change.points);
  _map->GetMapSaver().DoMerge(true);
  Tell(false);
  // Comes last because a win ends the game: the score and the merge count must be settled by then.
  _map->CheckLevelWin();
}

void CmdMergeDelete::Undo() {
  if (_map == nullptr || !_change.Changed()) return;
  _map->TakeBackScore(_change.points, _given);
  _given = 0;
  _map->UndoChange(_change, _taken);
  _map->GetMapSaver().DoMerge(false);
  Tell(true);
}

void CmdMergeDelete::Tell(bool undone) const {
  NumNode* const cleared[2] = {_node1, _node2};
  MoveShown move;
  move.kind = MoveShown::Kind::Pair;
  move.undone = undone;
  move.board = _map;
  move.first = _node1;
  move.second = _node2;
  move.cells = cleared;
  move.points = _change.points;
  MapCmdBase::Tell(move);
}

void CmdMergeDelete::RedoOn(RuleState& state) const {
  if (auto* survival = std::get_if<SurvivalState>(&state); survival && _change.Changed())
    survival->Pair(_stepFirst, _stepSecond);
}

void CmdMergeDelete::Recycle() {
  Release();
  _node1 = _node2 = nullptr;
  ObjectPool::Recycle<CmdMergeDelete>(this);
}

}  // namespace tenfold
