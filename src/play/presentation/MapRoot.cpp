/*
 * Owns the boards behind one board view. Awake makes the set for its kind, wakes and hides them,
 * and publishes raw pointers to them in the BoardHolder. LateUpdate folds the boards' MapGroup
 * states into the node's Group. OnDestroy first clears the pointers held by the selection, the
 * LevelManager and the BoardHolder, and only then frees the boards, so none of these is left
 * pointing at a freed one.
 */
#include "play/presentation/MapRoot.h"

#include <algorithm>

#include "board/Map_Classic.h"
#include "board/Map_Daily.h"
#include "board/Map_Dynamic.h"
#include "board/Map_Easy.h"
#include "board/Map_Survival.h"
#include "engine/scene/Group.h"
#include "play/presentation/BoardGroupState.h"
#include "foundation/MDebug.h"
#include "play/game/BoardHolder.h"
#include "play/game/LevelManager.h"
#include "play/input/BoardScroll.h"
#include "play/input/SelectHandler.h"
#include "play/presentation/SurvivalGrid.h"
#include "play/presentation/TipPointer.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

// Defined here, where the board types are complete: the header only declares them, and unique_ptr
// needs the full type to delete a board.
MapRoot::MapRoot() = default;
MapRoot::~MapRoot() = default;

MapRoot::MapRoot(const MapRoot& other)
    : ClonableComponent<MapRoot, Behaviour>(other),
      kind(other.kind),
      scrollView(other.scrollView),
      grid(other.grid),
      tipPointer(other.tipPointer) {}

void MapRoot::OnCloned(const CloneMap& map) {
  scrollView = Remap(map, scrollView);
  grid = Remap(map, grid);
  tipPointer = Remap(map, tipPointer);
}

// Lists only the boards that exist: four for Endless, one for Survival, none before Awake or after
// OnDestroy.
std::vector<MapBase*> MapRoot::Boards() const {
  std::vector<MapBase*> boards;
  for (MapBase* b :
       std::initializer_list<MapBase*>{_classic.get(), _dynamic.get(), _easy.get(), _daily.get(), _survival.get()})
    if (b) boards.push_back(b);
  return boards;
}

void MapRoot::Awake() {
  if (kind == MapRootKind::Endless)
    MakeEndless();
  else
    MakeSurvival();
  for (MapBase* board : Boards()) {
    board->Awake();
    board->ShowMap(false);
  }
  BoardHolder* holder = GetNode().GetComponent<BoardHolder>();
  if (!holder) holder = &GetNode().AddComponent<BoardHolder>();
  // Slots for boards of the other kind become null, as those were not made here.
  holder->classic = _classic.get();
  holder->dynamic = _dynamic.get();
  holder->easy = _easy.get();
  holder->daily = _daily.get();
  holder->survival = _survival.get();
  if (!GetNode().GetComponent<Group>()) GetNode().AddComponent<Group>();
  // Sets the Group from the freshly hidden boards now, without waiting for the first frame's
  // LateUpdate.
  LateUpdate(0.f);
}

void MapRoot::MakeEndless() {
  _classic = std::make_unique<tenfold::Map_Classic>();
  _dynamic = std::make_unique<tenfold::Map_Dynamic>();
  _easy = std::make_unique<tenfold::Map_Easy>();
  _daily = std::make_unique<tenfold::Map_Daily>();
  Node* view = scrollView.Get();
  UIDynamic* cells = view ? view->GetComponent<UIDynamic>() : nullptr;
  if (!cells) MDebug::LogError("[MapRoot] the endless board view has no list grid (UIDynamic) on scrollView");
  BoardScroll* scroll = view ? view->GetComponent<BoardScroll>() : nullptr;
  if (view && !scroll) scroll = &view->AddComponent<BoardScroll>();
  Node* pointerNode = tipPointer.Get();
  TipPointer* pointer = pointerNode ? pointerNode->GetComponent<TipPointer>() : nullptr;
  if (!pointer) MDebug::LogError("[MapRoot] the endless board view has no TipPointer on tipPointer");
  for (Map_Endless* board :
       std::initializer_list<Map_Endless*>{_classic.get(), _dynamic.get(), _easy.get(), _daily.get()}) {
    // The grid and the pointer may be null here, after the errors logged above; the boards are
    // made either way.
    board->imgParent = cells;
    board->scroll = scroll;
    board->tipPointer = pointer;
  }
}

void MapRoot::MakeSurvival() {
  _survival = std::make_unique<tenfold::Map_Survival>();
  SurvivalGrid* view = grid ? grid->GetComponent<SurvivalGrid>() : nullptr;
  if (!view) {
    MDebug::LogError("[MapRoot] the survival board view has no SurvivalGrid on grid");
    return;
  }
  // The board reads the grid's scale in its Awake, before the grid wakes.
  view->Setup();
  _survival->SurvivalGrid = view;
}

void MapRoot::LateUpdate(float) {
  Group* group = GetNode().GetComponent<Group>();
  if (!group) return;
  // Starts from hidden and takes the greatest alpha and either flag from any board. Alphas of 0,
  // 1, 0 and 0 give 1, so the hidden boards do not dim the one on show.
  MapGroupState shown{0.f, false, false};
  for (MapBase* board : Boards()) {
    shown.alpha = std::max(shown.alpha, board->MapGroup.alpha);
    shown.interactable = shown.interactable || board->MapGroup.interactable;
    shown.blocksRaycasts = shown.blocksRaycasts || board->MapGroup.blocksRaycasts;
  }
  if (ApplyBoardGroupState(*group, shown)) Changed(GetNode());
}

void MapRoot::ReleaseBoards() {
  const std::vector<MapBase*> mine = Boards();
  // The selection and the LevelManager may hold boards of another root, so only pointers found in
  // this root's own list are let go.
  auto isMine = [&mine](const MapBase* b) {
    return b && std::find(mine.begin(), mine.end(), b) != mine.end();
  };
  if (SelectHandler* select = SelectHandler::FindInstance(); select && isMine(select->CurrentMap()))
    select->DisableHandler();
  if (LevelManager* level = LevelManager::FindInstance()) {
    // Turns a board of this root into null and passes any other through: when the endless root
    // goes, Map_Survival is bound again unchanged.
    auto keep = [&isMine](auto* b) { return isMine(b) ? nullptr : b; };
    level->BindBoards(keep(level->Map_Classic), keep(level->Map_Dynamic), keep(level->Map_Survival),
                      keep(level->Map_Easy));
    level->BindDailyBoard(keep(level->Map_Daily));
    if (isMine(level->CurMap)) level->CurMap = nullptr;
  }
  if (BoardHolder* holder = GetNode().GetComponent<BoardHolder>()) {
    holder->classic = nullptr;
    holder->dynamic = nullptr;
    holder->easy = nullptr;
    holder->daily = nullptr;
    holder->survival = nullptr;
  }
}

void MapRoot::OnDestroy() {
  ReleaseBoards();
  _classic.reset();
  _dynamic.reset();
  _easy.reset();
  _daily.reset();
  _survival.reset();
}

}  // namespace tenfold
