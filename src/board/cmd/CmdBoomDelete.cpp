#include "board/cmd/CmdBoomDelete.h"

#include "board/Map_Survival.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdBoomDelete::Init(std::vector<NumNode*>* nodes, NumNode* center) {
  SetStep('b', center != nullptr ? center->Index.Position() : -1);
  IsManual = true;
  _given = 0;
  _done = false;
  _nodes = nodes;
  _score = 0;
  for (const NumNode* cell : *_nodes) _score += cell->Score;
  _score *= 10;
  _center = center != nullptr ? center->Item : nullptr;
  _map = CurSurvivalMap("CmdBoomDelete");
}

void CmdBoomDelete::Do() {
  if (_map == nullptr) return;
  auto& seams = BoardSeams::Get();
  // The centre is picked on screen, so it has a view in play; a headless board
  // shows no explosion and no flying score.
  if (_center != nullptr) {
    seams.Effects().ShowExplosion(_center);
    MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, _center, _score);
  }
  for (NumNode* cell : *_nodes) {
    cell->SetTip(false);
    if (cell->Item != nullptr) seams.Effects().ShowClearBurst(cell->Item, 0.f);
  }
  _map->DeleteNodeList(*_nodes);
  _done = true;
  _given = _map->ChangeScore(_score);
  _map->CheckLevelWin();
}

void CmdBoomDelete::Undo() {
  if (_map == nullptr) return;
  _map->TakeBackScore(_score, _given);
  _given = 0;
  _map->InsertNodeList(*_nodes, false);
  _done = false;
}

void CmdBoomDelete::Recycle() {
  ReleaseNodes(_done);
  _center = nullptr;
  _done = false;
  ObjectPool::Recycle<CmdBoomDelete>(this);
}

}  // namespace tenfold
