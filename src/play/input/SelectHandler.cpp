/*
 * Sorts a press on a cell into tap, scroll or drag-selection and offers the resulting cells to the
 * board in pairs. OnImgDown records the press, Update classifies it by time and distance and also
 * notices the release, and OnImgEnter adds cells while a drag-selection runs. The selecting
 * methods share _selectNums and empty it before they merge, so no merged cell stays listed.
 * Touches count only between EnableHandler and DisableHandler or ReleaseMap.
 */
#include "play/input/SelectHandler.h"

#include <algorithm>
#include <cmath>

#include "board/MapBase.h"
#include "board/NumNode.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "board/seams/IBoardScroll.h"
#include "board/seams/SoundNames.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "play/input/MouseEvent.h"
#include "play/player/PlayRules.h"

namespace tenfold {

namespace {
float Now() {
  return static_cast<float>(Context::Current().Clock().Time());
}
}  // namespace

SelectHandler::SelectHandler() {
  // Made first, the seam registry outlives this handler's uninstall below.
  BoardSeams::Get().SetSelect(this);
}

SelectHandler::~SelectHandler() {
  // Unregisters only while the registry still points here, so a handler registered in the meantime
  // keeps its place.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Select() == this)
    seams->SetSelect(nullptr);
}

void SelectHandler::Initialize() {
  TimeToJudgeDrag = Const::TimeToJudgeDrag;
  _pointerState = ESelectState::Up;
}

void SelectHandler::EnableHandler(MapBase* map, IBoardScroll* scroll) {
  // A selection left from the previous level names cells that went back to
  // the pool with that level (and may now sit on the new board): it must not
  // become the anchor of the first touch of this one. After a revive the
  // cells are still there, and their highlight goes with the list.
  ClearSelectList();
  _pointerState = ESelectState::Up;
  _downImg = nullptr;
  // Replaced after the clearing above, whose refreshes still look up their views through the
  // previous map.
  _map = map;
  _scrollRect = scroll;
  _isEnable = true;
}

// Only stops input: selection, press state and map stay until EnableHandler or ReleaseMap resets
// them.
void SelectHandler::DisableHandler() {
  _isEnable = false;
}

void SelectHandler::ReleaseMap(const MapBase* map) {
  // A late call from an earlier board must not switch off a handler that already serves another
  // one.
  if (map == nullptr || map != _map) return;
  DisableHandler();
  // Has to come before _map is reset, because ShowSelection finds no view without a map.
  ClearSelectList();
  _pointerState = ESelectState::Up;
  _downImg = nullptr;
  _map = nullptr;
  _scrollRect = nullptr;
}

void SelectHandler::ClearSelectList() {
  for (NumNode* cell : _selectNums) {
    cell->SetSelected(false);
    ShowSelection(cell);
  }
  _selectNums.clear();
}

void SelectHandler::ShowSelection(const NumNode* cell) const {
  if (_map == nullptr) return;
  if (ICellView* view = _map->ViewOf(cell)) view->Refresh();
}

void SelectHandler::OnImgDown(NumNode* cell) {
  if (!_isEnable || cell == nullptr) return;
  _downImg = cell;
  _downPos = MouseEvent::Position();
  _downTime = Now();
  _pointerState = ESelectState::Down;
}

void SelectHandler::OnImgEnter(NumNode* cell) {
  if (!_isEnable || cell == nullptr) return;
  // Cells entered while the press is unclassified or belongs to the scroll view are ignored.
  if (_pointerState == ESelectState::Multi) SelectFromDrag(cell);
}

void SelectHandler::Update() {
  Update(MouseEvent::CurrentInput());
}

void SelectHandler::Update(const Input& input) {
  if (!_isEnable) return;
  if (input.TouchCount() > 1) {
    ClearSelectList();
    // With the state at Up, the finger that remains selects nothing, even on its release, until a
    // new cell is pressed.
    _pointerState = ESelectState::Up;
    EnableScroll(true);
  } else if (_pointerState == ESelectState::Down) {
    // With a judging time of 0.2, a press 0.1 old can still turn into Drag, while one 0.2 old
    // becomes Multi. A release inside that time without much movement counts as a tap.
    if (Now() - _downTime < TimeToJudgeDrag) {
      const Vec2 pos = MouseEvent::Position(input);
      // Horizontal and vertical travel are added: 1.5 and 0.6 make 2.1 and start a Drag, 1 and 1
      // do not.
      if (std::fabs(pos.y - _downPos.y) + std::fabs(pos.x - _downPos.x) > 2.f)
        _pointerState = ESelectState::Drag;
    } else {
      _pointerState = ESelectState::Multi;
      EnableScroll(false);
      FirstSelectDrag(_downImg);
    }
  }
  // The merge above may have ended the level.
  if (_isEnable && MouseEvent::IsPointUp(input)) OnImgUp();
}

void SelectHandler::OnImgUp() {
  if (!_isEnable) return;
  switch (_pointerState) {
    case ESelectState::Multi:
      if (_selectNums.size() > 1) ClearSelectList();
      EnableScroll(true);
      break;
    case ESelectState::Down:
      SelectFromClick(_downImg);
      break;
    case ESelectState::Drag:
    case ESelectState::Up:
      break;
  }
  _pointerState = ESelectState::Up;
}

void SelectHandler::EnableScroll(bool on) {
  if (_scrollRect != nullptr) _scrollRect->SetVerticalScroll(on);
}

bool SelectHandler::Judge(NumNode* first, NumNode* second) {
  return _map != nullptr && _map->Judge(first, second);
}

void SelectHandler::Merge(NumNode* first, NumNode* second) {
  if (_map != nullptr) _map->Merge(first, second);
}

bool SelectHandler::IsSelected(const NumNode* cell) const {
  return std::find(_selectNums.begin(), _selectNums.end(), cell) != _selectNums.end();
}

void SelectHandler::FirstSelectDrag(NumNode* cell) {
  // Pressing the anchor again keeps it selected here, whereas a tap on it in SelectFromClick
  // deselects it.
  if (cell == nullptr || IsSelected(cell)) return;
  if (_selectNums.size() > 1) {
    MDebug::LogError("[SelectHandler] a drag-selection began with several cells selected");
    return;
  }
  if (_selectNums.size() == 1) {
    NumNode* anchor = _selectNums.front();
    // Emptied before judging, so after a failed pair the new cell is the only entry and thus the
    // next anchor.
    ClearSelectList();
    if (Judge(anchor, cell)) {
      Merge(anchor, cell);
      return;
    }
    ShowWrongPair(cell);
  }
  AddToSelectList(cell);
}

void SelectHandler::ShowWrongPair(NumNode* cell) {
  // The new cell becomes the selection as before; the shake and the knock
  // only say that the two did not pair.
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::WrongPair);
  if (ICellView* view = _map != nullptr ? _map->ViewOf(cell) : nullptr) view->ShowWrongPair();
}

// A failed pair appends the cell and keeps the anchor. With A selected and B not matching, the
// list is A, B, and C is then judged against A. After a merge the list is empty while the drag
// goes on, so the next cell entered becomes the anchor.
void SelectHandler::SelectFromDrag(NumNode* cell) {
  if (IsSelected(cell)) return;
  if (!_selectNums.empty()) {
    NumNode* anchor = _selectNums.front();
    if (Judge(anchor, cell)) {
      ClearSelectList();
      Merge(anchor, cell);
      return;
    }
  }
  AddToSelectList(cell);
}

void SelectHandler::SelectFromClick(NumNode* cell) {
  if (cell == nullptr) return;
  if (_selectNums.size() == 1) {
    NumNode* anchor = _selectNums.front();
    ClearSelectList();
    // A second tap on the anchor just deselects it, as the list is already empty.
    if (anchor == cell) return;
    if (Judge(anchor, cell)) {
      Merge(anchor, cell);
      return;
    }
    ShowWrongPair(cell);
  } else if (_selectNums.size() > 1) {
    MDebug::LogError("[SelectHandler] a tap arrived with several cells selected");
    return;
  }
  AddToSelectList(cell);
}

void SelectHandler::AddToSelectList(NumNode* cell) {
  _selectNums.push_back(cell);
  cell->SetSelected(true);
  ShowSelection(cell);
  // Holds only for a new anchor; cells appended later in a drag are not passed to PreWarmNode.
  if (_selectNums.size() == 1 && _map != nullptr) _map->PreWarmNode(cell->Index);
}

}  // namespace tenfold
