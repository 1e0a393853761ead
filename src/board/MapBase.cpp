#include "board/MapBase.h"

#include <algorithm>
#include <string>

#include "board/records/MapSaver.h"
#include "board/rules/DigitMatch.h"
#include "board/seams/BoardSeams.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

MapBase::MapBase() {
  TipList.reserve(2);
  NodeList.reserve(432);
  // Lists go back empty. The pool hands its lists out in turn, so one that
  // held a big board (adding copies every live cell) would, kept whole, in
  // time make every pooled list as big as the largest board played: memory
  // that crept up through a long session. Small lists keep their storage,
  // so steady play still allocates nothing.
  ObjectPool::SetRecycleAction<NodeList_t>([](NodeList_t& list) {
    list.clear();
    if (list.capacity() > kPooledListCapacity) list.shrink_to_fit();
  });
}

MapBase::~MapBase() = default;

void MapBase::Awake() {
  InitMapSaver();
  MapScale = SetMapScale();
}

float MapBase::SetMapScale() {
  return 1.f;
}

void MapBase::Update() {
  FlushSave();
  RunDelayCallbacks();
}

bool MapBase::FlushSave() {
  if (!_saveMap) return false;
  _saveMap = false;
  if (_saveSuspended) return false;
  SaveMap();
  // The undo history goes with the board it replays onto, in the same write.
  GetMapSaver().SaveUndoHistory(BoardSeams::Get().Moves().HistoryText(*this));
  return true;
}

void MapBase::RunDelayCallbacks() {
  if (_delayCallback.empty()) return;
  // An action may queue another; that one waits for the next frame.
  std::vector<std::function<void()>> actions;
  actions.swap(_delayCallback);
  for (auto& action : actions) {
    if (action) action();
  }
}

bool MapBase::Init() {
  auto values = MapSaver::ParseBoardText(GetMapSaver().CurNodeListText());
  // The new game that follows a refused board replaces its text: keep a copy
  // first, so a fault in the reader can never destroy a game.
  if (!values) {
    GetMapSaver().SetAsideBoardText("the board reader refused it");
    return InitParsed(values, false);
  }
  // Rows without a live cell are never left on a board in play; a board with
  // no live cell is a game with nothing to clear and no win: no game at all.
  if (const int dropped = MapSaver::DropRowsWithoutLiveCell(*values)) {
    MDebug::LogError(std::string("MapSaver: the saved ") + ToString(GetMapSaver().GameMode()) +
                     " board had " + std::to_string(dropped) + " row(s) without a live cell; removed");
  }
  if (values->empty()) return InitParsed(std::nullopt, false);
  if (!InitParsed(values, false)) return false;
  // The game's undo goes on where it was: the stack is rebuilt from the
  // stored steps, which must replay onto exactly this board.
  BoardSeams::Get().Moves().Restore(*this, *values);
  return true;
}

bool MapBase::Init(std::string_view initParams, bool resetCurRecord) {
  return InitParsed(MapSaver::ParseBoardText(initParams), resetCurRecord);
}

bool MapBase::InitParsed(const std::optional<std::vector<int>>& values, bool resetCurRecord) {
  if (!values) {
    Init(std::vector<int>{}, false);
    return false;
  }
  Init(*values, resetCurRecord);
  return true;
}

void MapBase::ShowMap(bool show) {
  MapGroup.alpha = show ? 1.f : 0.f;
  MapGroup.interactable = show;
  MapGroup.blocksRaycasts = show;
}

void MapBase::ClearTip() {
  bool marked = false;
  for (NumNode* cell : TipList) {
    marked = marked || cell->IsTip;
    cell->SetTip(false);
  }
  if (marked) RefreshViews();
}

void MapBase::Undo() {
  BoardSeams::Get().Moves().UndoLastCommand();
  GetMapSaver().UseUndo();
}

void MapBase::OnMapChange() {
  ++_changeCount;
  ClearNeighbors();
  ClearTip();
  _saveMap = true;
}

void MapBase::SaveMap() {
  GetMapSaver().SaveBoardText(BoardText());
}

bool MapBase::ShowMarkedTip() {
  if (TipList.size() != 2) return false;
  for (const NumNode* cell : TipList)
    if (cell == nullptr || !cell->IsTip || !cell->IsActive) return false;
  LocateTip();
  return true;
}

void MapBase::ClearNeighbors() {
  for (auto& [index, list] : _neighborRecord) RecycleList(list);
  _neighborRecord.clear();
}

void MapBase::CleanMap() {
  ++_changeCount;
  for (NumNode* cell : NodeList) ObjectPool::Recycle<NumNode>(cell);
  NodeList.clear();
  ClearNeighbors();
  // The cells are gone: their tip marks and any view refresh queued for them
  // have nothing left to act on.
  TipList.clear();
  _delayCallback.clear();
}

bool MapBase::JudgeNumber(int a, int b) {
  return DigitsClear(a, b);
}

void MapBase::LevelStart() {
  ShowMap(true);
  GetMapSaver().LevelStart();
}

void MapBase::LevelSuccess() {
  GetMapSaver().LevelSuccess();
  BoardSeams::Get().Select().DisableHandler();
  CleanMap();
  // The won game must not be continued: the next frame writes the empty board.
  _saveMap = true;
}

void MapBase::LevelExit() {
  // A move made in this very frame is still unsaved: write it now, while the
  // cells are still here, and write nothing more until the board is refilled.
  FlushSave();
  ShowMap(false);
  GetMapSaver().LevelExit();
  BoardSeams::Get().Select().DisableHandler();
  // The undo history is saved: the stack goes while its cells are still here,
  // and comes back from the save with the board.
  BoardSeams::Get().Moves().ForgetBoard(this);
  CleanMap();
  _saveSuspended = true;
}

void MapBase::LevelFailed() {
  GetMapSaver().LevelFailed();
  BoardSeams::Get().Select().DisableHandler();
  // A lost game is over: nothing of it is kept to be continued, even if the
  // game is quit under its end card (its statistics have counted it). A
  // revive saves the board again (ResumeSaving).
  GetMapSaver().DropSavedBoard();
  _saveSuspended = true;
}

void MapBase::ResumeSaving() {
  _saveSuspended = false;
  _saveMap = true;
}

void MapBase::LevelRevive() {}

int MapBase::ChangeScore(int score) {
  // A practice run's points are its own: none reach the lifelong total.
  const bool lifelong = !GetMapSaver().IsPractice() && score > 0;
  // A replayed step's points were given when it was first played: it only
  // learns what they were, for its undo.
  if (_replaying) return lifelong ? score : 0;
  GetMapSaver().ChangeScore(score);
  if (!lifelong) return 0;
  return BoardSeams::Get().User().AddScore(score);
}

void MapBase::BeginReplay() {
  _replaying = true;
  GetMapSaver().SetQuiet(true);
}

void MapBase::EndReplay() {
  _replaying = false;
  GetMapSaver().SetQuiet(false);
  // Views queued for the replay's rows have nothing to show: the views are
  // built for the board as it ends.
  _delayCallback.clear();
}

NumNode* MapBase::CellAt(int position) const {
  if (position < 0 || position >= static_cast<int>(NodeList.size())) return nullptr;
  NumNode* cell = NodeList[static_cast<std::size_t>(position)];
  return cell->Index.Position() == position ? cell : nullptr;
}

void MapBase::TakeBackScore(int score, int given) {
  GetMapSaver().ChangeScore(-score);
  BoardSeams::Get().User().TakeBackScore(given);
}

void MapBase::SwapNodeNumber(NumNode* first, NumNode* second) {
  GetMapSaver().UseSwap();
  BoardSeams::Get().Moves().Swap(*this, first, second);
}

void MapBase::RecycleList(NodeList_t* list) {
  if (list == nullptr) return;
  list->clear();
  ObjectPool::Recycle<NodeList_t>(list);
}

NodeList_t* MapBase::SpawnList() {
  NodeList_t* list = ObjectPool::Spawn<NodeList_t>();
  list->clear();
  return list;
}

}  // namespace tenfold
