#include "board/cmd/CmdMergeDelete.h"

#include "board/BoardTimings.h"
#include "board/records/MapSaver.h"
#include "board/Map_Survival.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "board/seams/SoundNames.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdMergeDelete::Init(NumNode* first, NumNode* second) {
  SetStep('m', first->Index.Position(), second->Index.Position());
  IsManual = true;
  _given = 0;
  _done = false;
  _nodes = ObjectPool::Spawn<std::vector<NumNode*>>();
  _nodes->clear();
  _nodes->push_back(first);
  _nodes->push_back(second);
  _score = first->Score + second->Score;
  if (first->Number + second->Number == 10) _score *= 2;
  _map = CurSurvivalMap("CmdMergeDelete");
}

void CmdMergeDelete::Do() {
  if (_map == nullptr) return;
  auto& seams = BoardSeams::Get();
  if (_nodes->size() == 2 && (*_nodes)[1]->Item != nullptr) {
    MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, (*_nodes)[1]->Item, _score);
  }
  seams.Sound().PlayOneShot(Const::Sound::Number_delete);
  for (std::size_t i = 0; i < _nodes->size(); ++i) {
    NumNode* cell = (*_nodes)[i];
    cell->SetTip(false);
    if (cell->Item != nullptr) {
      seams.Effects().ShowClearBurst(cell->Item, Const::AnimTime::MergeDelayTime * static_cast<float>(i));
    } else if (!_map->IsReplaying()) {
      MDebug::LogError("CmdMergeDelete SetNodeActiveFalse tmp.Item == null");
    }
  }
  _map->DeleteNodeList(*_nodes);
  _done = true;
  _given = _map->ChangeScore(_score);
  _map->GetMapSaver().DoMerge(true);
  _map->CheckLevelWin();
}

void CmdMergeDelete::Undo() {
  if (_map == nullptr) return;
  _map->TakeBackScore(_score, _given);
  _given = 0;
  _map->InsertNodeList(*_nodes, false);
  _done = false;
  _map->GetMapSaver().DoMerge(false);
}

void CmdMergeDelete::Recycle() {
  ReleaseNodes(_done);
  _done = false;
  ObjectPool::Recycle<CmdMergeDelete>(this);
}

}  // namespace tenfold
