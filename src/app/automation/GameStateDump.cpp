#include "app/automation/StateDump.h"

#include "board/MapBase.h"
#include "board/MapCmdManager.h"
#include "board/MapSaver.h"
#include "board/NumNode.h"
#include "foundation/Enums.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/PlayerData.h"
#include "play/SelectHandler.h"

namespace tenfold {

namespace {
nlohmann::json Positions(const std::vector<NumNode*>& cells) {
  nlohmann::json out = nlohmann::json::array();
  for (const NumNode* c : cells)
    if (c) out.push_back(c->Index.Position());
  return out;
}
}  // namespace

// Only managers that exist already are read (FindInstance): a dump must not
// create game state that the run itself never made.
void DescribeGame(nlohmann::json& out) {
  for (const char* key : {"mode", "playing", "paused", "board", "score", "seconds", "props", "can_undo",
                          "selected", "tip_marked"})
    out[key] = nullptr;

  if (GameManager* game = GameManager::FindInstance()) {
    out["playing"] = game->IsGameStart();
    out["paused"] = game->IsPause();
  }
  if (PlayerData* player = PlayerData::FindInstance()) {
    nlohmann::json props = nlohmann::json::object();
    for (EPropType p : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap})
      props[ToString(p)] = player->GetPropCount(p);
    out["props"] = std::move(props);
  }
  LevelManager* level = LevelManager::FindInstance();
  MapBase* map = level ? level->CurMap : nullptr;
  if (!map) return;
  out["mode"] = ToString(level->GameMode);
  if (map->HasMapSaver()) {
    const MapSaver& saver = map->GetMapSaver();
    out["board"] = saver.CurNodeListText();
    out["score"] = saver.CurScore();
    out["seconds"] = saver.CurTimer();
  }
  if (MapCmdManager* cmds = MapCmdManager::FindInstance()) out["can_undo"] = cmds->CanUndo();
  if (SelectHandler* select = SelectHandler::FindInstance())
    out["selected"] = Positions(select->SelectNums());
  // The marks, not the tip's list: the list outlives the marks (a move clears
  // them) and may name cells that have left the board.
  std::vector<NumNode*> marked;
  for (NumNode* cell : map->NodeList)
    if (cell->IsTip) marked.push_back(cell);
  out["tip_marked"] = Positions(marked);
}

}  // namespace tenfold
