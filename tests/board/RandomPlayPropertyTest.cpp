// Random legal play on random boards, undos mixed in: the storage invariants
// hold after every step, the fast pair search agrees with a plain reference
// walk, and undoing everything gives back the opening board, score and
// statistics exactly.
#include <gtest/gtest.h>

#include <random>

#include "BoardFixture.h"

namespace tenfold::test {
namespace {

// Neighbours straight from the rules, no cache, no shortcuts.
std::vector<int> RefNeighbors(const MapBase& board, int p) {
  const auto& l = board.NodeList;
  const int n = static_cast<int>(l.size());
  std::vector<int> out;
  for (int i = 1; i < n; ++i) {
    const int q = (p + i) % n;
    if (l[q]->IsActive) {
      out.push_back(q);
      break;
    }
  }
  for (int i = 1; i < n; ++i) {
    const int q = ((p - i) % n + n) % n;
    if (l[q]->IsActive) {
      out.push_back(q);
      break;
    }
  }
  for (int q = p + 9; q < n; q += 9)
    if (l[q]->IsActive) {
      out.push_back(q);
      break;
    }
  for (int q = p - 9; q >= 0; q -= 9)
    if (l[q]->IsActive) {
      out.push_back(q);
      break;
    }
  return out;
}

bool Matches(int a, int b) {
  return a == b || a + b == 10;
}

// The first pair of the tip search order, as positions; (-1, -1) for none.
std::pair<int, int> RefFirstPair(const MapBase& board) {
  const auto& l = board.NodeList;
  for (int p = 0; p < static_cast<int>(l.size()); ++p) {
    if (!l[p]->IsActive) continue;
    for (int q : RefNeighbors(board, p))
      if (Matches(l[p]->Number, l[q]->Number)) return {p, q};
  }
  return {-1, -1};
}

// clearedPercent of the cells cleared, then one cell of every all-cleared row
// put back.
std::string RandomBoard(std::mt19937& rng, int clearedPercent = 50) {
  const int cells = std::uniform_int_distribution<int>(9, 80)(rng);
  std::vector<int> v(cells);
  for (int& d : v) {
    d = std::uniform_int_distribution<int>(1, 9)(rng);
    if (static_cast<int>(rng() % 100) < clearedPercent) d = -d;
  }
  for (int row = 0; row * 9 < cells; ++row) {
    const int end = std::min(cells, row * 9 + 9);
    bool any = false;
    for (int p = row * 9; p < end; ++p) any = any || v[p] > 0;
    if (!any) v[row * 9] = -v[row * 9];
  }
  std::string text;
  for (int d : v) text += std::to_string(d) + ",";
  return text;
}

template <class Board>
class RandomPlay : public BoardTest<Board> {
 protected:
  struct Snapshot {
    std::string text;
    int score, userScore, totalMerge, totalDelLine;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    auto& saver = this->board->GetMapSaver();
    return {Text(*this->board), saver.CurScore(), this->seams.userScore, saver.Statistic().TotalMerge.Value(),
            saver.Statistic().TotalDelLine.Value()};
  }

  // Every pair the board's own Judge accepts.
  std::vector<std::pair<int, int>> LegalPairs() {
    std::vector<std::pair<int, int>> pairs;
    auto& b = *this->board;
    for (int p = 0; p < static_cast<int>(b.NodeList.size()); ++p) {
      if (!b.NodeList[p]->IsActive) continue;
      for (int q : RefNeighbors(b, p))
        if (b.Judge(b.NodeList[p], b.NodeList[q])) pairs.push_back({p, q});
    }
    return pairs;
  }

  void Play(std::uint32_t seed, int steps) {
    std::mt19937 rng(seed);
    auto& b = *this->board;
    this->Load(RandomBoard(rng));
    const Snapshot opening = Take();
    for (int step = 0; step < steps && !b.NodeList.empty(); ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
      const int roll = static_cast<int>(rng() % 100);
      const int n = static_cast<int>(b.NodeList.size());
      if (roll < 55) {
        auto pairs = LegalPairs();
        if (!pairs.empty()) {
          auto [p, q] = pairs[rng() % pairs.size()];
          b.Merge(b.NodeList[p], b.NodeList[q]);
        }
      } else if (roll < 65) {
        if (n < 400) b.SpawnNewNodes();
      } else if (roll < 72) {
        b.Boom(b.NodeList[rng() % n]);
      } else if (roll < 80) {
        b.SwapNodeNumber(b.NodeList[rng() % n], b.NodeList[rng() % n]);
      } else {
        b.Undo();
      }
      b.Update();
      ASSERT_TRUE(Consistent(b));
      const auto ref = RefFirstPair(b);
      ASSERT_EQ(b.IsCanMerge(), ref.first >= 0);
      for (int p = 0; p < static_cast<int>(b.NodeList.size()); p += 7) {
        std::vector<int> cached;
        for (const NumNode* c : b.GetNeighbors(NodeIndex::SwitchIndex(p)))
          cached.push_back(c->Index.Position());
        ASSERT_EQ(cached, RefNeighbors(b, p)) << "position " << p;
      }
    }
    while (this->Cmds().Count() > 0) b.Undo();
    b.Update();
    EXPECT_EQ(Take(), opening);
    EXPECT_EQ(b.GetMapSaver().CurNodeListText(), opening.text);
  }
};

using ClassicRandomPlay = RandomPlay<Map_Classic>;
using EasyRandomPlay = RandomPlay<Map_Easy>;

TEST_F(ClassicRandomPlay, InvariantsHoldAndEverythingUndoes) {
  for (std::uint32_t seed = 1; seed <= 25; ++seed) Play(seed, 200);
}

TEST_F(EasyRandomPlay, InvariantsHoldAndEverythingUndoes) {
  for (std::uint32_t seed = 101; seed <= 115; ++seed) Play(seed, 200);
}

TEST_F(ClassicRandomPlay, TipFindsTheFirstPairOfTheSearchOrder) {
  std::mt19937 rng(7);
  int none = 0;
  for (int round = 0; round < 600; ++round) {
    // Sparse boards make pairs rare and far apart (long column walks, the wrap).
    Load(RandomBoard(rng, round % 2 ? 50 : 90));
    const auto ref = RefFirstPair(*board);
    const bool found = board->ShowTip();
    ASSERT_EQ(found, ref.first >= 0) << Text(*board);
    none += found ? 0 : 1;
    if (found) {
      ASSERT_EQ(board->TipList, (NodeList_t{At(ref.first), At(ref.second)})) << Text(*board);
    }
  }
  // Both answers occur.
  EXPECT_GT(none, 0);
  EXPECT_LT(none, 600);
}

}  // namespace
}  // namespace tenfold::test
