/*
 * Creates the tutorial board, wires it to the scene nodes and keeps the view's Group in step with
 * it. Awake does the wiring once, LateUpdate then copies the board's MapGroup into the Group, and
 * OnDestroy detaches the board from outside users before freeing it. The board lives exactly as
 * long as _board holds it, so pointers from Board() must not outlast this component.
 */
#include "play/presentation/MapTutorialRoot.h"

#include "board/Map_Tutorial.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/scene/Group.h"
#include "play/presentation/BoardGroupState.h"
#include "foundation/MDebug.h"
#include "play/game/LevelManager.h"
#include "play/input/BoardScroll.h"
#include "play/input/SelectHandler.h"
#include "play/presentation/GuideFinger.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

MapTutorialRoot::MapTutorialRoot() = default;
MapTutorialRoot::~MapTutorialRoot() = default;

// The copy's _board stays null, so two roots never share a board. Both handles still name the
// source's nodes until OnCloned remaps them.
MapTutorialRoot::MapTutorialRoot(const MapTutorialRoot& other)
    : ClonableComponent<MapTutorialRoot, Behaviour>(other),
      scrollView(other.scrollView),
      finger(other.finger) {}

void MapTutorialRoot::OnCloned(const CloneMap& map) {
  scrollView = Remap(map, scrollView);
  finger = Remap(map, finger);
}

GuideFinger* MapTutorialRoot::Finger() const {
  Node* node = finger.Get();
  return node ? node->GetComponent<GuideFinger>() : nullptr;
}

void MapTutorialRoot::Awake() {
  _board = std::make_unique<Map_Tutorial>();
  Node* view = scrollView.Get();
  UIDynamic* cells = view ? view->GetComponent<UIDynamic>() : nullptr;
  if (!cells)
    MDebug::LogError("[MapTutorialRoot] the tutorial view has no list grid (UIDynamic) on scrollView");
  BoardScroll* scroll = view ? view->GetComponent<BoardScroll>() : nullptr;
  if (view && !scroll) scroll = &view->AddComponent<BoardScroll>();
  // The grid and scroll are bound before LoadConfig and Awake, so the board already has them while
  // it sets itself up.
  _board->imgParent = cells;
  _board->scroll = scroll;
  _board->LoadConfig();
  _board->Awake();
  _board->ShowMap(false);
  if (!GetNode().GetComponent<Group>()) GetNode().AddComponent<Group>();
  // Applies the hidden state at once instead of a frame later; it needs the Group added just
  // above.
  LateUpdate(0.f);
}

void MapTutorialRoot::LateUpdate(float) {
  Group* group = GetNode().GetComponent<Group>();
  if (!group || !_board) return;
  const MapGroupState& shown = _board->MapGroup;
  if (ApplyBoardGroupState(*group, shown)) Changed(GetNode());
}

void MapTutorialRoot::ReleaseBoard() {
  MapBase* board = _board.get();
  if (!board) return;
  if (SelectHandler* select = SelectHandler::FindInstance()) select->ReleaseMap(board);
  // The comparison leaves CurMap alone when another board has already taken over.
  if (LevelManager* level = LevelManager::FindInstance(); level && level->CurMap == board)
    level->CurMap = nullptr;
  if (MapCmdManager* cmd = MapCmdManager::FindInstance(); cmd && cmd->CurMap == board) {
    cmd->Clear();
    cmd->CurMap = nullptr;
  }
}

void MapTutorialRoot::OnDestroy() {
  // Must come before the reset, because ReleaseBoard hands out and compares the live pointer.
  // Calling it again later does nothing, as _board is then null.
  ReleaseBoard();
  _board.reset();
}

}  // namespace tenfold
