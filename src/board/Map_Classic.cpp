#include "board/Map_Classic.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/BoardColors.h"
#include "board/NodeIndex.h"
#include "board/records/MapSaver.h"
#include "board/rules/BoardRules.h"
#include "board/rules/RowScore.h"
#include "board/seams/BoardSeams.h"

namespace tenfold {

namespace {

constexpr int kPerLine = NodeIndex::PerLine;

constexpr int kTextAddedTwiceNoPair = 2028;

using RowScore::BandOf;
constexpr const auto& kBands = RowScore::kBands;

void ApplyBand(NumNode* cell, std::size_t band, const std::vector<Color>& colours) {
  cell->SetScore(kBands[band].score);
  if (band < colours.size()) cell->SetColor(colours[band]);
}

}  // namespace

void Map_Classic::SetColorByIndex(NumNode* cell) {
  ApplyBand(cell, BandOf(cell->Index.x), Const::Color_Classic());
}

void Map_Classic::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Classic);
}

void Map_Classic::SpawnNewNodes() {
  SpawnNewNodesCommon();
  if (_isContinuousSpawnTwice && !IsCanMerge()) BoardSeams::Get().Hint().ShowHintById(kTextAddedTwiceNoPair);
}

void Map_Classic::OnCellsMoved(int startIndex, int moved, bool) {
  // Whole rows came or went: every later row is made of the cells of one
  // former row, all scored for that row's band. A row whose band is the same
  // is right already; only rows that crossed a band boundary change.
  if (startIndex % kPerLine != 0 || moved % kPerLine != 0) {
    RefreshColor(startIndex);
    return;
  }
  const std::vector<Color>& colours = Const::Color_Classic();
  const std::size_t n = NodeList.size();
  const std::size_t first = static_cast<std::size_t>(std::max(startIndex, 0));
  // Cells that came in are coloured whatever they held before.
  const std::size_t arrivedEnd = std::min(n, first + static_cast<std::size_t>(std::max(moved, 0)));
  RefreshColor(startIndex, static_cast<int>(arrivedEnd));
  for (std::size_t rowStart = arrivedEnd; rowStart < n; rowStart += kPerLine) {
    const NumNode& head = *NodeList[rowStart];
    const std::size_t band = BandOf(head.Index.x);
    const bool right =
        head.Score == kBands[band].score && (band >= colours.size() || head.Color == colours[band]);
    if (right) continue;
    for (std::size_t p = rowStart; p < std::min(rowStart + kPerLine, n); ++p)
      ApplyBand(NodeList[p], band, colours);
  }
}

void Map_Classic::RefreshColor(int startIndex, int endIndex) {
  // Cells before startIndex kept their rows. One table look-up for the pass
  // and one band per row: a merge that removes a row on a long board passes
  // over every later cell twice (do and undo).
  const std::vector<Color>& colours = Const::Color_Classic();
  int row = -1;
  std::size_t band = 0;
  const std::size_t end =
      endIndex < 0 ? NodeList.size() : std::min(NodeList.size(), static_cast<std::size_t>(endIndex));
  for (std::size_t p = static_cast<std::size_t>(std::max(startIndex, 0)); p < end; ++p) {
    NumNode* cell = NodeList[p];
    if (cell->Index.x != row) {
      row = cell->Index.x;
      band = BandOf(row);
    }
    ApplyBand(cell, band, colours);
  }
}

}  // namespace tenfold
