#include "board/cmd/CmdMergeInactive.h"

#include "board/BoardTimings.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/Map_Endless.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "board/seams/SoundNames.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdMergeInactive::Init(NumNode* first, NumNode* second) {
  SetStep('m', first->Index.Position(), second->Index.Position());
  IsManual = true;
  _given = 0;
  _node1 = first;
  _node2 = second;
  _map = dynamic_cast<Map_Endless*>(_cmdManager->CurMap);
  if (_map == nullptr) MDebug::LogError("CmdMergeInactive.Init CurMap is not an endless board");
  _score = first->Score + second->Score;
  if (first->Number + second->Number == 10) _score *= 2;
}

void CmdMergeInactive::Do() {
  if (_map == nullptr) return;
  auto& seams = BoardSeams::Get();
  seams.Sound().PlayOneShot(Const::Sound::Number_delete);
  ICellView* view1 = _node1->Item;
  ICellView* view2 = _node2->Item;
  if (view1 != nullptr) seams.Effects().ShowClearBurst(view1, 0.f);
  if (view2 != nullptr) seams.Effects().ShowClearBurst(view2, Const::AnimTime::MergeDelayTime);
  ICellView* scoreView = view2 != nullptr ? view2 : view1;

  bool rowRemoved = false;
  for (NumNode* cell : {_node1, _node2}) {
    cell->SetTip(false);
    // Read the coordinate now: a row removed by the first cell has already
    // moved the second one up.
    if (_map->SetNodeActiveReturnEmpty(cell->Index, false)) {
      _score += 10 * cell->Score;
      rowRemoved = true;
    }
  }
  _given = _map->ChangeScore(_score);
  _map->GetMapSaver().DoMerge(true);

  // The points fly from the cell before the win check: a winning pair hands
  // every cell and view back, and the label would start from a stale view.
  if (scoreView == nullptr) {
    // A replayed step shows nothing: its views wait for the end of the replay.
    if (!_map->IsReplaying()) MDebug::LogError("ERROR:All merge item is null");
  } else {
    if (!rowRemoved) seams.PropGift().DoMerge(scoreView->BoardPosition());
    MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, scoreView, _score);
  }
  _map->CheckLevelWin();
}

void CmdMergeInactive::Undo() {
  if (_map == nullptr) return;
  _map->TakeBackScore(_score, _given);
  _given = 0;
  _map->SetNodeActive(_node1->Index, true);
  _map->SetNodeActive(_node2->Index, true);
  _map->GetMapSaver().DoMerge(false);
  auto& gifts = BoardSeams::Get().PropGift();
  if (_node1->Item != nullptr) gifts.GetGiftInPosition(_node1->Item->BoardPosition());
  if (_node2->Item != nullptr) gifts.GetGiftInPosition(_node2->Item->BoardPosition());
}

void CmdMergeInactive::Recycle() {
  _node1 = _node2 = nullptr;
  _map = nullptr;
  ObjectPool::Recycle<CmdMergeInactive>(this);
}

}  // namespace tenfold
