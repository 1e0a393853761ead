#include "board/cmd/CmdBoomInactive.h"

#include "board/cmd/MapCmdManager.h"
#include "board/Map_Endless.h"
#include "board/seams/BoardSeams.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdBoomInactive::Init(std::vector<NumNode*>* nodeList, NumNode* center) {
  SetStep('b', center != nullptr ? center->Index.Position() : -1);
  IsManual = true;
  _given = 0;
  _nodeList = nodeList;
  _score = 0;
  for (const NumNode* cell : *_nodeList) _score += cell->Score;
  _score *= 10;
  _center = center != nullptr ? center->Item : nullptr;
  _map = dynamic_cast<Map_Endless*>(_cmdManager->CurMap);
  if (_map == nullptr) MDebug::LogError("CmdBoomInactive.Init CurMap is not an endless board");
}

void CmdBoomInactive::Do() {
  if (_map == nullptr) return;
  auto& seams = BoardSeams::Get();
  // The centre is picked on screen, so it has a view in play; a headless board
  // has none and simply shows no explosion and no flying score.
  if (_center != nullptr) {
    seams.Effects().ShowExplosion(_center);
    MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, _center, _score);
  }
  _given = _map->ChangeScore(_score);
  for (NumNode* cell : *_nodeList) {
    if (cell->Item != nullptr) seams.Effects().ShowClearBurst(cell->Item, 0.f);
    _map->SetNodeActive(cell->Index, false);
  }
  _map->CheckLevelWin();
}

void CmdBoomInactive::Undo() {
  if (_map == nullptr) return;
  _map->TakeBackScore(_score, _given);
  _given = 0;
  for (NumNode* cell : *_nodeList) _map->SetNodeActive(cell->Index, true);
}

void CmdBoomInactive::Recycle() {
  if (_nodeList != nullptr) {
    _nodeList->clear();
    ObjectPool::Recycle<std::vector<NumNode*>>(_nodeList);
    _nodeList = nullptr;
  }
  _map = nullptr;
  _center = nullptr;
  ObjectPool::Recycle<CmdBoomInactive>(this);
}

}  // namespace tenfold
