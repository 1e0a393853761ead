/*
 * Steers a cursor over the current board's cells and presses the one under it through the scene's
 * events. Its place is a board, a position and a shown flag: Show restores or picks it, Move steps
 * it, Hide keeps it and Forget drops it. Select sends a press and the next Update its release.
 * Update also lets go of a board that is no longer current, and LateUpdate lays the frame over the
 * cell's view. Endless positions index NodeList, while survival positions are grid places that may
 * be empty, so several methods branch on the board's type.
 */
#include "play/presentation/CellCursor.h"

#include <cmath>

#include "board/Map_Endless.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/MDebug.h"
#include "play/game/LevelManager.h"
#include "play/input/SelectHandler.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/Placement.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

namespace {

constexpr int kPerRow = 9;
// 12 rows of kPerRow places, counted whether or not a cell stands there.
constexpr int kSurvivalPlaces = 108;

// Casts at the view's centre and finds which node would handle a press there. It must be the view
// itself, so a cell covered at its centre by something else does not count.
bool TapReaches(const Node& view) {
  Scene* scene = view.GetScene();
  if (!scene || !view.ActiveInHierarchy()) return false;
  Node* hit = scene->Events().Raycast(view.WorldCenter());
  return hit && EventSystem::FindHandler<IPointerDownHandler>(hit) == &view;
}

}  // namespace

bool CellCursor::BindScene() {
  Scene& scene = SceneHolder::Instance().Current();
  Node* parent = scene.Find(kMarkParentPath);
  Node* mark = parent ? parent->Find(kMarkName) : nullptr;
  if (!mark) {
    MDebug::LogError(std::string("[CellCursor] the scene has no cursor frame at ") + kMarkParentPath + "/" +
                     kMarkName);
    // Lets go of a frame set earlier; LateUpdate then does nothing, and the cursor still works.
    SetMark(nullptr);
    return false;
  }
  SetMark(mark);
  return true;
}

void CellCursor::SetMark(Node* mark) {
  _mark = mark;
  if (mark) mark->SetActive(false);
}

std::optional<int> CellCursor::Position() const {
  if (!Visible()) return std::nullopt;
  return _position;
}

MapBase* CellCursor::CurrentBoard() const {
  LevelManager* level = LevelManager::FindInstance();
  return level ? level->CurMap : nullptr;
}

int CellCursor::CellCount(const MapBase& board) const {
  return static_cast<int>(board.NodeList.size());
}

// Null means there is no cell: a position out of range, or an empty place on the survival grid.
NumNode* CellCursor::CellAt(const MapBase& board, int position) const {
  if (position < 0) return nullptr;
  if (auto* survival = dynamic_cast<const Map_Survival*>(&board))
    return position < kSurvivalPlaces ? survival->NodeAt(NodeIndex::SwitchIndex(position)) : nullptr;
  if (position >= CellCount(board)) return nullptr;
  return board.NodeList[static_cast<size_t>(position)];
}

Node* CellCursor::ViewAt(int position) const {
  NumNode* cell = _board ? CellAt(*_board, position) : nullptr;
  return cell ? Placement::NodeOfView(_board->ViewOf(cell)) : nullptr;
}

int CellCursor::StartPosition(MapBase& board) const {
  // Both candidates are looked up again on this board and compared by pointer. A selected cell or
  // bomb centre from another board may have a valid position here, yet a different cell stands on
  // it.
  const SelectHandler& select = SelectHandler::Instance();
  if (!select.SelectNums().empty() && CellAt(board, select.SelectNums().front()->Index.Position()) ==
                                          select.SelectNums().front())
    return select.SelectNums().front()->Index.Position();
  if (const NumNode* centre = BoomSelectHandler::Instance().BoomCenter();
      centre && CellAt(board, centre->Index.Position()) == centre)
    return centre->Index.Position();
  if (dynamic_cast<Map_Survival*>(&board)) {
    // The top of the board, where reading begins.
    for (int row = kSurvivalPlaces / kPerRow - 1; row >= 0; --row)
      for (int column = 0; column < kPerRow; ++column)
        if (CellAt(board, row * kPerRow + column)) return row * kPerRow + column;
    return 0;
  }
  // The first cell of the first row wholly in sight.
  int first = 0;
  // Rounds up to the first row not cut off at the top: offset 250 with steps of 100 gives
  // ceil(2.49) = 3, position 27. The 0.01 forgives a sliver, so offset 200.5 still gives row 2.
  if (auto* endless = dynamic_cast<Map_Endless*>(&board))
    if (auto* grid = dynamic_cast<UIDynamic*>(endless->imgParent); grid && grid->LineStep() > 0.f)
      first = static_cast<int>(std::ceil(std::max(0.f, grid->ScrollOffset()) / grid->LineStep() - 0.01f)) * kPerRow;
  // Needs at least one cell, or the result would be -1; Show checks that beforehand.
  return std::min(first, CellCount(board) - 1);
}

bool CellCursor::Show() {
  MapBase* board = CurrentBoard();
  if (!board || CellCount(*board) == 0) return false;
  if (Visible() && board == _board) return true;
  // A hidden cursor comes back to its old place if the board is the same and still has a cell
  // there; otherwise a new start is chosen.
  if (board != _board || !CellAt(*board, _position)) _position = StartPosition(*board);
  _board = board;
  _shown = true;
  KeepInSight();
  return true;
}

void CellCursor::Move(CursorMove move) {
  if (!Visible()) {
    Show();
    return;
  }
  // Survival steps need to know which places are filled, so they get a test; endless cells have no
  // gaps in their numbering, and the count is enough.
  if (auto* survival = dynamic_cast<Map_Survival*>(_board))
    _position = CursorStep::Survival(_position, move, [this, survival](int p) { return CellAt(*survival, p) != nullptr; });
  else
    _position = CursorStep::Endless(_position, move, CellCount(*_board));
  KeepInSight();
}

void CellCursor::Hide() {
  _shown = false;
  if (Node* mark = _mark.Get()) mark->SetActive(false);
}

void CellCursor::Forget() {
  Hide();
  _board = nullptr;
  _position = 0;
}

void CellCursor::KeepInSight() {
  // Only the endless board scrolls, so on survival this does nothing.
  if (auto* endless = dynamic_cast<Map_Endless*>(_board); endless && endless->imgParent)
    endless->imgParent->SetIndexInSightSmoothly(_position, kScrollTime);
}

bool CellCursor::BoardInPlay() const {
  MapBase* board = CurrentBoard();
  if (!board || CellCount(*board) == 0 || !SelectHandler::Instance().IsEnable()) return false;
  // The cursor's own cell is tried first: when it can be reached, one cast settles the answer and
  // the walk over the views is spared.
  if (Visible() && _board == board)
    if (Node* view = ViewAt(_position); view && TapReaches(*view)) return true;
  std::vector<ICellView*> views;
  board->CellViews(views);
  for (ICellView* cellView : views)
    if (Node* view = Placement::NodeOfView(cellView); view && TapReaches(*view)) return true;
  return false;
}

NumNode* CellCursor::ReachableCell() const {
  if (!Visible()) return nullptr;
  NumNode* cell = CellAt(*_board, _position);
  Node* view = cell ? Placement::NodeOfView(_board->ViewOf(cell)) : nullptr;
  return view && TapReaches(*view) ? cell : nullptr;
}

bool CellCursor::Select() {
  NumNode* cell = ReachableCell();
  // A second tap is refused until Update has released the first, so presses and releases stay
  // paired.
  if (!cell || _releasePending) return false;
  Node* view = Placement::NodeOfView(_board->ViewOf(cell));
  Scene* scene = view->GetScene();
  // The mouse or a finger holds the first pointer: not ours to press.
  if (scene->GetInput().TouchCount() > 0) return false;
  // The point is kept because the release must come where the press was, even if the rows have
  // moved by then.
  _pressedAt = view->WorldCenter();
  EventSystem& events = scene->Events();
  events.PointerMove(_pressedAt);
  events.PointerDown(_pressedAt);
  _releasePending = true;
  return true;
}

void CellCursor::Update() {
  // Comes before the early returns, so a press is released even when the cursor or its board has
  // gone.
  if (_releasePending) {
    _releasePending = false;
    SceneHolder::Instance().Current().Events().PointerUp(_pressedAt);
  }
  if (!_board) return;
  // The pointers are compared first, so the old board's cell list is read only while that board is
  // still current.
  if (CurrentBoard() != _board || CellCount(*_board) == 0) {
    Forget();
    return;
  }
  // Rows went: the cursor stays on the same place, or on the last cell.
  if (!dynamic_cast<Map_Survival*>(_board) && _position >= CellCount(*_board)) _position = CellCount(*_board) - 1;
}

void CellCursor::LateUpdate() {
  Node* mark = _mark.Get();
  if (!mark) return;
  Node* view = Visible() ? ViewAt(_position) : nullptr;
  // A view out of use hides the frame but leaves _shown set, so the frame returns with the view.
  if (!view || !view->ActiveInHierarchy()) {
    mark->SetActive(false);
    return;
  }
  mark->Transform().anchoredPosition = mark->AnchoredPositionForWorld(view->WorldCenter());
  mark->Transform().sizeDelta = view->Size();
  const float scale = _board->MapScale;
  mark->Transform().localScale = {scale, scale};
  mark->SetActive(true);
}

}  // namespace tenfold
