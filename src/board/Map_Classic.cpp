#include "board/Map_Classic.h"

#include <array>

#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "foundation/Const.h"

namespace tenfold {

namespace {

// Last row (counted from 1) of each band, its Score and its colour index.
struct RowBand {
  int lastRow;
  int score;
};
constexpr std::array<RowBand, 8> kBands = {
    {{5, 8}, {15, 7}, {30, 6}, {50, 5}, {75, 4}, {105, 3}, {140, 2}, {1 << 30, 1}}};

constexpr int kTextAddedTwiceNoPair = 2028;

}  // namespace

void Map_Classic::SetColorByIndex(NumNode* cell) {
  const int r = cell->Index.x + 1;
  std::size_t band = 0;
  while (r > kBands[band].lastRow) ++band;
  cell->SetScore(kBands[band].score);
  const auto& colours = Const::Color_Classic();
  if (band < colours.size()) cell->SetColor(colours[band]);
}

void Map_Classic::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Classic);
}

void Map_Classic::Init(const std::vector<int>& values, bool reset) {
  Map_Endless::Init(values, reset);
  RefreshColor();
}

NodeList_t* Map_Classic::RemoveNodeRange(int startIndex, int count, bool delayRefreshUI) {
  NodeList_t* removed = Map_Endless::RemoveNodeRange(startIndex, count, delayRefreshUI);
  RefreshColor();
  RefreshGridAfterRemove(startIndex, static_cast<int>(removed->size()), delayRefreshUI);
  return removed;
}

void Map_Classic::InsertNodeRange(int startIndex, const NodeList_t& cells) {
  Map_Endless::InsertNodeRange(startIndex, cells);
  RefreshColor();
  RefreshUIGrid();
}

bool Map_Classic::IsFull() {
  if (NodeList.empty()) return false;
  return NodeList.back()->Index.x > Const::MaxRow_Classic - 1;
}

void Map_Classic::SpawnNewNodes() {
  SpawnNewNodesCommon();
  if (_isContinuousSpawnTwice && !IsCanMerge()) BoardSeams::Get().Hint().ShowHintById(kTextAddedTwiceNoPair);
}

void Map_Classic::RefreshColor() {
  for (NumNode* cell : NodeList) SetColorByIndex(cell);
}

}  // namespace tenfold
