// Neighbours, match rules and the pair searches of the endless board.
#include "board/Map_Endless.h"

#include <algorithm>

#include "board/cmd/CmdMergeInactive.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

namespace {
constexpr int kPerLine = NodeIndex::PerLine;
constexpr int kTipTextNoPair = 4100;
}  // namespace

// ---- neighbours ----------------------------------------------------------

int Map_Endless::WalkNeighbors(int p, NumNode* out[4]) const {
  const int n = static_cast<int>(NodeList.size());
  int count = 0;
  // Forward, wrapping past the last cell to the first.
  for (int q = p + 1 == n ? 0 : p + 1; q != p; q = q + 1 == n ? 0 : q + 1) {
    if (NodeList[q]->IsActive) {
      out[count++] = NodeList[q];
      break;
    }
  }
  // Backward, wrapping past the first cell to the last.
  for (int q = p == 0 ? n - 1 : p - 1; q != p; q = q == 0 ? n - 1 : q - 1) {
    if (NodeList[q]->IsActive) {
      out[count++] = NodeList[q];
      break;
    }
  }
  for (int q = p + kPerLine; q < n; q += kPerLine) {
    if (NodeList[q]->IsActive) {
      out[count++] = NodeList[q];
      break;
    }
  }
  for (int q = p - kPerLine; q >= 0; q -= kPerLine) {
    if (NodeList[q]->IsActive) {
      out[count++] = NodeList[q];
      break;
    }
  }
  return count;
}

const NodeList_t& Map_Endless::GetNeighbors(NodeIndex index) {
  if (auto it = _neighborRecord.find(index); it != _neighborRecord.end()) return *it->second;
  NodeList_t* list = SpawnList();
  const int p = index.Position();
  const int n = static_cast<int>(NodeList.size());
  // A coordinate off the board has no neighbours: walking from it could never
  // arrive back at its start.
  if (p < 0) {
    MDebug::LogError("GetNeighbors listIndex < 0");
  } else if (p >= n) {
    MDebug::LogError("GetNeighbors listIndex >= NodeList.Count");
  } else {
    NumNode* found[4];
    const int count = WalkNeighbors(p, found);
    list->assign(found, found + count);
  }
  _neighborRecord.emplace(index, list);
  return *list;
}

void Map_Endless::PreWarmNode(NodeIndex index) {
  GetNeighbors(index);
}

// ---- match rules and pair search -------------------------------------------

bool Map_Endless::Judge(NumNode* first, NumNode* second) {
  if (first == nullptr || second == nullptr) return false;
  if (!JudgeNumber(first->Number, second->Number)) return false;
  const NodeList_t& neighbors = GetNeighbors(first->Index);
  return std::find(neighbors.begin(), neighbors.end(), second) != neighbors.end();
}

void Map_Endless::Merge(NumNode* first, NumNode* second) {
  if (first == nullptr || second == nullptr) return;
  auto* cmd = ObjectPool::Spawn<CmdMergeInactive>();
  cmd->Init(first, second);
  MapCmdManager::Instance().DoCommand(cmd);
}

// The neighbour relation is symmetric, so every pair is seen from its earlier
// cell as a forward or a downward neighbour: consecutive active cells in reading
// order (plus the wrap from the last active cell to the first) and consecutive
// active cells of a column. One pass over the list covers them all.
bool Map_Endless::IsCanMerge() {
  const int n = static_cast<int>(NodeList.size());
  int colLast[kPerLine];
  std::fill(std::begin(colLast), std::end(colLast), -1);
  int firstActive = -1;
  int prev = -1;
  for (int p = 0, c = 0; p < n; ++p, c = c + 1 == kPerLine ? 0 : c + 1) {
    const NumNode* cell = NodeList[p];
    if (!cell->IsActive) continue;
    const int d = cell->Number;
    if (prev >= 0 && JudgeNumber(NodeList[prev]->Number, d)) return true;
    if (colLast[c] >= 0 && JudgeNumber(NodeList[colLast[c]]->Number, d)) return true;
    if (firstActive < 0) firstActive = p;
    prev = p;
    colLast[c] = p;
  }
  return firstActive >= 0 && prev != firstActive &&
         JudgeNumber(NodeList[prev]->Number, NodeList[firstActive]->Number);
}

std::optional<std::pair<NumNode*, NumNode*>> Map_Endless::FindFirstPair(PairRule pred) {
  // The searched cell is the earliest cell that belongs to any matching pair,
  // i.e. the smallest earlier end over all matching forward/down pairs.
  const int n = static_cast<int>(NodeList.size());
  int first = -1;
  int last = -1;
  for (int p = 0; p < n; ++p) {
    if (NodeList[p]->IsActive) {
      first = p;
      break;
    }
  }
  if (first < 0) return std::nullopt;
  for (int p = n - 1; p >= first; --p) {
    if (NodeList[p]->IsActive) {
      last = p;
      break;
    }
  }
  int best = -1;
  if (last != first && pred(*this, NodeList[last]->Number, NodeList[first]->Number)) {
    best = first;  // nothing comes before the first active cell
  } else {
    int colLast[kPerLine];
    std::fill(std::begin(colLast), std::end(colLast), -1);
    int prev = -1;
    for (int p = first, c = first % kPerLine; p <= last; ++p, c = c + 1 == kPerLine ? 0 : c + 1) {
      const NumNode* cell = NodeList[p];
      if (!cell->IsActive) continue;
      const int d = cell->Number;
      if (prev >= 0 && pred(*this, NodeList[prev]->Number, d) && (best < 0 || prev < best)) best = prev;
      if (colLast[c] >= 0 && pred(*this, NodeList[colLast[c]]->Number, d) && (best < 0 || colLast[c] < best))
        best = colLast[c];
      prev = p;
      colLast[c] = p;
      if (best >= 0) {
        // Pairs found later start at a column's last active cell or at
        // prev, and those only move forward: stop once none can beat best.
        int bound = prev;
        for (int col : colLast)
          if (col >= 0) bound = std::min(bound, col);
        if (best <= bound) break;
      }
    }
  }
  if (best < 0) return std::nullopt;
  NumNode* found[4];
  const int count = WalkNeighbors(best, found);
  for (int i = 0; i < count; ++i) {
    if (pred(*this, NodeList[best]->Number, found[i]->Number))
      return std::make_pair(NodeList[best], found[i]);
  }
  return std::nullopt;  // unreachable for a consistent board
}

void Map_Endless::MarkTip(NumNode* a, NumNode* b) {
  a->SetTip(true);
  b->SetTip(true);
  TipList.clear();
  TipList.push_back(a);
  TipList.push_back(b);
}

bool Map_Endless::ShowTip() {
  GetMapSaver().UseTip();
  auto pair = FindFirstPair(&Map_Endless::MatchRule);
  if (!pair) {
    BoardSeams::Get().Hint().ShowHintById(kTipTextNoPair);
    return false;
  }
  MarkTip(pair->first, pair->second);
  LocateTip();
  return true;
}

}  // namespace tenfold
