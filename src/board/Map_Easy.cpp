/*
 * Gives the easy board its own save slot and a tip that prefers clearing pairs over partial sums.
 */
#include "board/Map_Easy.h"

#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"

namespace tenfold {

namespace {
constexpr int kTipTextNoPair = 4100;
}

void Map_Easy::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Easy);
}

bool Map_Easy::ShowTip() {
  // Called before the search, so it runs whatever the answer is.
  GetMapSaver().UseTip();
  if (auto pair = FirstPair(PairKind::Clearing)) {
    MarkTip(pair->first, pair->second);
    LocateTip();
    return true;
  }
  if (auto sum = FirstPair(PairKind::Sum)) {
    MarkTip(sum->first, sum->second);
    LocateTip();
    return false;
  }
  BoardSeams::Get().Hint().ShowHintById(kTipTextNoPair);
  return false;
}

}  // namespace tenfold
