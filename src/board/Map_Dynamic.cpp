/*
 * Runs the refresh cycle of the dynamic board on top of the endless one. Removed rows and repeated
 * adds feed two tests, and either can store an offer and post a message. RefreshScoreMultiple then
 * spends the offer: it raises the records and rebuilds the list from the cells still active.
 * InitMapSaver has to run before a resetting Init, which writes through the records created there.
 * Replayed moves do not touch the row count or the offer, since their effects are stored already.
 */
#include "board/Map_Dynamic.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "board/BoardColors.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "foundation/Context.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"
#include "foundation/StoredNumbers.h"

namespace tenfold {

namespace {
constexpr const char* kCanRefreshKey = "Dynamic_canMapRefresh";
}

void Map_Dynamic::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Dynamic);
  _scoreMultiple = std::make_unique<RecordInt>("Map_Dynamic_ScoreMultiple");
  _levelUpCount = std::make_unique<RecordInt>("Map_Dynamic_LevelUpCount");
  _delLineCount = std::make_unique<RecordInt>("Map_Dynamic_DelLineCount");
  _canMapRefresh.emplace(kCanRefreshKey, false);
  // A multiple below 1 would make scores shrink or go negative; a level-up
  // count below 1 would offer the refresh after every row.
  ClampRecord(*_scoreMultiple, 1);
  ClampRecord(*_levelUpCount, 1);
  ClampRecord(*_delLineCount, 0);
}

void Map_Dynamic::ClampRecord(RecordInt& record, int lo) {
  if (!Context::Current().Store().HasKey(record.Key())) return;  // a new game sets it
  const int value = ClampStored(record.Value(), lo, INT_MAX, record.Key());
  // Writes back only a changed value, so a stored multiple of 0 becomes 1 while a valid 4 causes
  // no write.
  if (value != record.Value()) record.SetValue(value);
}

void Map_Dynamic::Init(const std::vector<int>& values, bool reset) {
  Map_Endless::Init(values, reset);
  const auto& colours = Const::Color_Survival();
  if (!colours.empty()) {
    _randomColor = colours[static_cast<std::size_t>(
        Context::Current().GlobalRandom().Range(0, static_cast<int>(colours.size())))];
  }
  // The base Init has already tinted the new cells through OnCellsMoved, but with the previous
  // colour, so the whole list is painted again after the draw.
  RefreshColor(0);
  _canMapRefresh.emplace(kCanRefreshKey, false);
  if (reset) {
    _canMapRefresh->SetValue(false);
    _delLineCount->SetValue(0);
    _scoreMultiple->SetValue(1);
    _levelUpCount->SetValue(FirstLevelUpCount);
  }
}

void Map_Dynamic::RefreshColor(int startIndex) {
  const int n = static_cast<int>(NodeList.size());
  for (int p = startIndex < 0 ? 0 : startIndex; p < n; ++p) SetColorByIndex(NodeList[p]);
}

// Every cell keeps the Score of 1 it got from Init: the multiple does the rest.
void Map_Dynamic::SetColorByIndex(NumNode* cell) {
  cell->SetColor(_randomColor);
}

void Map_Dynamic::OnCellsMoved(int startIndex, int moved, bool arrived) {
  // One colour for the whole board: only cells that came need it.
  if (!arrived) return;
  const int end = std::min(static_cast<int>(NodeList.size()), startIndex + moved);
  for (int p = std::max(startIndex, 0); p < end; ++p) SetColorByIndex(NodeList[static_cast<std::size_t>(p)]);
}

void Map_Dynamic::OnRowsRemoved(int rows) {
  // A replayed row was counted when it first went.
  if (IsReplaying()) return;
  // Rows are counted one at a time with a test after each. With 9 counted and a limit of 10,
  // removing two rows makes the offer at 10 and repeats it at 11.
  for (int i = 0; i < rows; ++i) {
    _delLineCount->SetValue(SaturatingAdd(_delLineCount->Value(), 1));
    CheckCanRefreshByDelLine();
  }
}

void Map_Dynamic::SpawnNewNodes() {
  SpawnNewNodesCommon();
  // The flag is set by the common step just before, even when a full board refused the add, so the
  // pair test can still earn an offer there.
  if (_isContinuousSpawnTwice && !IsReplaying()) CheckCanRefreshByNoMove();
}

int Map_Dynamic::ChangeScore(int score) {
  // With a multiple of 3, 2 points become 6; the product saturates instead of overflowing.
  return Map_Endless::ChangeScore(SaturatingMul(score, ScoreMultiple()));
}

void Map_Dynamic::TakeBackScore(int score, int given) {
  Map_Endless::TakeBackScore(SaturatingMul(score, ScoreMultiple()), given);
}

void Map_Dynamic::LevelStart() {
  Map_Endless::LevelStart();
  InitRefreshState();
}

void Map_Dynamic::InitRefreshState() {
  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, CanMapRefresh());
}

void Map_Dynamic::CheckCanRefreshByDelLine() {
  // The count keeps growing while an offer waits, so the test is "at least" and not "equal".
  if (DelLineCount() >= LevelUpCount()) OfferRefresh();
}

void Map_Dynamic::CheckCanRefreshByNoMove() {
  if (!IsCanMerge()) OfferRefresh();
}

void Map_Dynamic::OfferRefresh() {
  // Stored before the message goes out, so a listener that reads CanMapRefresh already sees the
  // offer.
  _canMapRefresh->SetValue(true);
  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, true);
}

void Map_Dynamic::RefreshScoreMultiple(int multiple) {
  _canMapRefresh->SetValue(false);
  // The selection may hold cells that go back to the pool below, so it is dropped first.
  BoardSeams::Get().Select().ClearSelectList();
  _levelUpCount->SetValue(_levelUpCount->Value() + LevelUpStep);
  _delLineCount->SetValue(0);
  _scoreMultiple->SetValue(_scoreMultiple->Value() + multiple);

  // The tip marks name cells that may be about to leave the board.
  ClearTip();
  TipList.clear();

  NodeList_t active;
  active.reserve(NodeList.size());
  for (NumNode* cell : NodeList) {
    if (cell->IsActive) {
      active.push_back(cell);
    } else {
      // Its view is handed the cell at its place again below (RefreshUIGrid).
      ObjectPool::Recycle<NumNode>(cell);
    }
  }
  Random& random = Context::Current().GlobalRandom();
  const int count = static_cast<int>(active.size());
  std::vector<int> values(active.size());
  for (int i = 0; i < count; ++i) {
    // Position i draws from the cells not yet placed and is final afterwards, so its index and
    // digit can be set in the same pass.
    const int j = random.Range(i, count);
    std::swap(active[static_cast<std::size_t>(i)], active[static_cast<std::size_t>(j)]);
    active[static_cast<std::size_t>(i)]->SetIndex(NodeIndex::SwitchIndex(i));
    values[static_cast<std::size_t>(i)] = active[static_cast<std::size_t>(i)]->Number;
  }
  NodeList.assign(active.begin(), active.end());
  // The state takes the digits in the order of the list, which keeps position p the same cell in
  // both.
  _state.Reset(values);

  RefreshUIGrid();
  OnMapChange();
  BoardSeams::Get().Moves().Clear();
}

}  // namespace tenfold
