/*
 * Widens the endless board's pair rule so that neighbours with a small sum can be joined as well
 * as cleared. Judge decides whether a pair is allowed, then Merge picks the command from the
 * digits alone, so callers need Judge's answer before they merge.
 */
#include "board/Map_Easy.h"

#include <algorithm>

#include "board/cmd/CmdMergeAdd.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

namespace {
constexpr int kTipTextNoPair = 4100;
}

void Map_Easy::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Easy);
}

bool Map_Easy::Judge(NumNode* first, NumNode* second) {
  if (first == nullptr || second == nullptr) return false;
  const int a = first->Number;
  const int b = second->Number;
  // 3 and 4 pass with a sum of 7; 8 and 5 make 13 and depend on JudgeNumber alone.
  if (!JudgeNumber(a, b) && a + b > 10) return false;
  const NodeList_t& neighbors = GetNeighbors(first->Index);
  return std::find(neighbors.begin(), neighbors.end(), second) != neighbors.end();
}

void Map_Easy::Merge(NumNode* first, NumNode* second) {
  if (first == nullptr || second == nullptr) return;
  if (JudgeNumber(first->Number, second->Number)) {
    Map_Endless::Merge(first, second);
    return;
  }
  auto* cmd = ObjectPool::Spawn<CmdMergeAdd>();
  cmd->Init(first, second);
  MapCmdManager::Instance().DoCommand(cmd);
}

bool Map_Easy::ShowTip() {
  GetMapSaver().UseTip();
  if (auto pair = FindFirstPair(&Map_Endless::MatchRule)) {
    MarkTip(pair->first, pair->second);
    LocateTip();
    return true;
  }
  // Reached only when no clearing pair exists. False therefore covers two outcomes: a marked
  // partial pair, or just the hint text.
  if (auto partial = FindFirstPair([](Map_Endless&, int a, int b) { return a + b <= 9; })) {
    MarkTip(partial->first, partial->second);
    LocateTip();
    return false;
  }
  BoardSeams::Get().Hint().ShowHintById(kTipTextNoPair);
  return false;
}

void Map_Easy::ChangeNodeNumber(NumNode* cell, int number) {
  if (cell == nullptr) return;
  OnMapChange();
  cell->SetNumber(number);
}

}  // namespace tenfold
