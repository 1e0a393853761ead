#include "app/automation/StateDump.h"

#include "board/rules/GameWords.h"
#include "board/MapBase.h"
#include "board/Map_Endless.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "play/game/ClearableManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/game/ShortestWayManager.h"
#include "play/input/SelectHandler.h"
#include "play/player/PlayerData.h"
#include "play/presentation/CellCursor.h"
#include "play/presentation/MapRoot.h"
#include "play/presentation/TipPointer.h"
#include "uikit/KeyFocus.h"
#include "uikit/SceneHolder.h"

namespace tenfold {

namespace {
nlohmann::json Positions(const std::vector<NumNode*>& cells) {
  nlohmann::json out = nlohmann::json::array();
  for (const NumNode* c : cells)
    if (c) out.push_back(c->Index.Position());
  return out;
}

// How far the rows of an endless board are scrolled down from the top, in
// design units; null for a board without a list view.
nlohmann::json BoardScroll(const MapBase& map) {
  if (!dynamic_cast<const Map_Endless*>(&map)) return nullptr;
  Node* view = SceneHolder::Instance().Current().Find("/Map_Classic");
  MapRoot* root = view ? view->GetComponent<MapRoot>() : nullptr;
  Node* list = root ? root->scrollView.Get() : nullptr;
  ScrollView* scroll = list ? list->GetComponent<ScrollView>() : nullptr;
  Node* content = scroll ? scroll->Content() : nullptr;
  if (!content) return nullptr;
  return content->Transform().anchoredPosition.y;
}

// The arrow towards a tip's far partner while it shows: the partner's
// position and the edge it sits at; null otherwise.
nlohmann::json TipPointerState() {
  Node* view = SceneHolder::Instance().Current().Find("/Map_Classic");
  MapRoot* root = view ? view->GetComponent<MapRoot>() : nullptr;
  Node* node = root ? root->tipPointer.Get() : nullptr;
  const TipPointer* pointer = node ? node->GetComponent<TipPointer>() : nullptr;
  if (!pointer || !pointer->IsShowing()) return nullptr;
  return {{"partner", pointer->Partner()}, {"side", pointer->Side() == PartnerSide::Above ? "above" : "below"}};
}
}  // namespace

// Only managers that exist already are read (FindInstance): a dump must not
// create game state that the run itself never made.
void DescribeGame(nlohmann::json& out) {
  for (const char* key : {"mode", "playing", "paused", "board", "score", "seconds", "props", "can_undo",
                          "selected", "tip_marked", "board_scroll", "tip_pointer", "clearable", "shortest", "cursor",
                          "focus"})
    out[key] = nullptr;
  // The keyboard's marks: the cursor's board position and the focused button.
  if (const CellCursor* cursor = CellCursor::FindInstance(); cursor && cursor->Position())
    out["cursor"] = *cursor->Position();
  if (const KeyFocus* focus = KeyFocus::FindInstance(); focus && focus->Focused())
    out["focus"] = focus->FocusedPath();
  DescribeLeaderboard(out);
  if (const ClearableManager* clearable = ClearableManager::FindInstance())
    out["clearable"] = {{"state", ToString(clearable->State())}, {"adds", clearable->AddsNeeded()}};
  // The win card's shortest known way, for a game of a named opening.
  if (const ShortestWayManager* shortest = ShortestWayManager::FindInstance(); shortest && shortest->HasOpening()) {
    const std::optional<int> steps = shortest->ShortestSteps();
    out["shortest"] = {{"searching", shortest->Searching()},
                       {"steps", steps ? nlohmann::json(*steps) : nlohmann::json(nullptr)}};
  }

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
  out["board_scroll"] = BoardScroll(*map);
  out["tip_pointer"] = TipPointerState();
  if (map->HasMapSaver()) {
    const MapSaver& saver = map->GetMapSaver();
    // The board as it stands; with none on screen (the home screen), the
    // game of the mode that would be continued.
    out["board"] = map->NodeList.empty() ? saver.CurNodeListText() : map->BoardText();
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
