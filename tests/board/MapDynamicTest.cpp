// The dynamic board: one point per cell times the score multiple, the two ways
// to earn a refresh, the refresh itself (compact shuffled board, multiple and
// level-up arithmetic, undo stack emptied), the 100-row limit, the stored state
// across a restart, and random play with undos between refreshes.
#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <map>
#include <random>

#include "BoardFixture.h"
#include "board/BoardColors.h"
#include "board/Map_Dynamic.h"
#include "engine/core/Log.h"

namespace tenfold::test {
namespace {

class RefreshLog {
 public:
  RefreshLog() {
    MessageCenter::AddListener(MessageID::MAP_DYNAMIC_CAN_REFRESH, MAKE_CALLBACK(this, &RefreshLog::On));
  }
  ~RefreshLog() {
    MessageCenter::RemoveListener(MessageID::MAP_DYNAMIC_CAN_REFRESH, MAKE_CALLBACK(this, &RefreshLog::On));
  }
  void On(bool can) { offers.push_back(can); }
  std::vector<bool> offers;
};

// `rows` rows whose only digits are two 5s at the row's start, then "3,4".
std::string PairRows(int rows) {
  std::string text;
  for (int r = 0; r < rows; ++r) text += "5,5,-1,-1,-1,-1,-1,-1,-1,";
  return text + "3,4";
}

class MapDynamicTest : public BoardTest<Map_Dynamic> {
 protected:
  MapDynamicTest() {
    board->imgParent = &grid;
    board->scroll = &scroll;
  }
  std::vector<int> ActiveDigits() {
    std::vector<int> d;
    for (const NumNode* c : board->NodeList)
      if (c->IsActive) d.push_back(c->Number);
    std::sort(d.begin(), d.end());
    return d;
  }
  NumNode* FindDigit(int digit) {
    for (NumNode* c : board->NodeList)
      if (c->IsActive && c->Number == digit) return c;
    return nullptr;
  }

  Log::ScopedCapture quiet;  // headless cells have no views: the merges say so
  FakeGrid grid;
  FakeScroll scroll;
  RefreshLog refresh;
};

TEST_F(MapDynamicTest, ANewGameStartsAtMultipleOneWithNoOffer) {
  Load("4,6,1,2,3,-5,7,8,9, 1,1");
  EXPECT_EQ(board->ScoreMultiple(), 1);
  EXPECT_EQ(board->LevelUpCount(), 10);
  EXPECT_EQ(board->DelLineCount(), 0);
  EXPECT_FALSE(board->CanMapRefresh());
  EXPECT_EQ(tc.store.GetInt("key_Map_Dynamic_ScoreMultiple"), 1);
  EXPECT_EQ(tc.store.GetInt("key_Map_Dynamic_LevelUpCount"), 10);
  EXPECT_TRUE(tc.store.HasKey("key_Map_Dynamic_DelLineCount"));
  EXPECT_TRUE(tc.store.HasKey("Dynamic_canMapRefresh"));

  const auto& table = Const::Color_Survival();
  EXPECT_NE(std::find(table.begin(), table.end(), board->RandomColor()), table.end());
  for (const NumNode* c : board->NodeList) {
    EXPECT_EQ(c->Color, board->RandomColor());
    EXPECT_EQ(c->Score, 1);
  }
  board->LevelStart();
  EXPECT_EQ(refresh.offers, std::vector<bool>{false});
  EXPECT_EQ(grid.count, 11);
}

TEST_F(MapDynamicTest, TheTenthRemovedRowOffersARefreshThatUndoKeeps) {
  Load(PairRows(11));
  board->LevelStart();
  refresh.offers.clear();
  for (int row = 1; row <= 9; ++row) board->Merge(At(0), At(1));
  EXPECT_EQ(board->DelLineCount(), 9);
  EXPECT_TRUE(refresh.offers.empty());
  board->Merge(At(0), At(1));
  EXPECT_EQ(board->DelLineCount(), 10);
  EXPECT_TRUE(board->CanMapRefresh());
  EXPECT_EQ(refresh.offers, std::vector<bool>{true});
  EXPECT_EQ(tc.store.GetInt("Dynamic_canMapRefresh"), 1);

  board->Undo();
  EXPECT_EQ(board->NodeList.size(), 9u + 2u + 9u);  // the row is back
  EXPECT_EQ(board->DelLineCount(), 10);
  EXPECT_TRUE(board->CanMapRefresh());
  EXPECT_EQ(refresh.offers, std::vector<bool>{true});
  // Every further removed row offers it again.
  board->Merge(At(0), At(1));
  EXPECT_EQ(board->DelLineCount(), 11);
  EXPECT_EQ(refresh.offers, (std::vector<bool>{true, true}));

  // The removal's view update waits for the next frame, and cells keep the
  // game's one colour after rows move.
  board->Update();
  EXPECT_FALSE(grid.deletes.empty());
  for (const NumNode* c : board->NodeList) EXPECT_EQ(c->Color, board->RandomColor());
}

TEST_F(MapDynamicTest, AddingTwiceInARowWithNoPairOffersARefresh) {
  const std::string noPair = "1,2,3,1,2,3,1,2,3, 4";
  Load(noPair);
  board->SpawnNewNodes();
  EXPECT_TRUE(refresh.offers.empty());
  board->SpawnNewNodes();
  EXPECT_EQ(refresh.offers, std::vector<bool>{true});
  EXPECT_TRUE(board->CanMapRefresh());
  EXPECT_EQ(board->DelLineCount(), 0);
  EXPECT_TRUE(seams.hints.empty());  // the classic warning is not this board's

  // With a change in between, or a pair on the board, nothing is offered.
  refresh.offers.clear();
  Load(noPair);
  board->SpawnNewNodes();
  board->Undo();
  board->SpawnNewNodes();
  Load("1,1,3,1,2,3,1,2,3, 4");
  board->SpawnNewNodes();
  board->SpawnNewNodes();
  EXPECT_TRUE(refresh.offers.empty());
}

TEST_F(MapDynamicTest, ARefreshShufflesTheActiveDigitsIntoACompactBoard) {
  // Three rows holding eleven active digits.
  Load("1,-2,3,-4,5,-6,7,-8,9, -1,2,-3,4,-5,6,-7,8,-9, 9,-8,7,-6,-5,-4,-3,-2,-1");
  board->LevelStart();
  board->SwapNodeNumber(At(0), At(2));  // something on the undo stack
  ASSERT_TRUE(board->ShowTip());        // stale tip marks
  NumNode* cleared = At(1);
  const auto digits = ActiveDigits();
  messages.canUndo.clear();
  seams.calls.clear();

  board->RefreshScoreMultiple(4);
  ASSERT_EQ(board->NodeList.size(), 11u);
  EXPECT_TRUE(Consistent(*board));
  EXPECT_EQ(At(10)->Index, NodeIndex(1, 1));
  EXPECT_EQ(ActiveDigits(), digits);
  for (const NumNode* c : board->NodeList) EXPECT_FALSE(c->IsTip);
  EXPECT_TRUE(board->TipList.empty());
  EXPECT_EQ(board->ScoreMultiple(), 5);
  EXPECT_EQ(board->LevelUpCount(), 15);
  EXPECT_EQ(board->DelLineCount(), 0);
  EXPECT_FALSE(board->CanMapRefresh());
  EXPECT_FALSE(Cmds().CanUndo());
  EXPECT_EQ(messages.canUndo, std::vector<bool>{false});
  EXPECT_TRUE(seams.Called("select clear"));
  EXPECT_EQ(grid.count, 11);
  // The cleared cell went back to the pool: no cell of the board is it.
  EXPECT_EQ(std::count(board->NodeList.begin(), board->NodeList.end(), cleared), 0);
  board->Update();
  EXPECT_EQ(board->GetMapSaver().CurNodeListText(), Text(*board));

  // Multiples add up and each refresh asks for five more rows.
  board->RefreshScoreMultiple(3);
  EXPECT_EQ(board->ScoreMultiple(), 8);
  EXPECT_EQ(board->LevelUpCount(), 20);
}

TEST_F(MapDynamicTest, TheShuffleIsUniform) {
  // A biased shuffle (drawing from the whole list each time) gives some of the
  // six orders of three digits 4/27 and others 5/27 of the draws.
  tc.ctx.ReseedGlobalRandom(12345);
  std::map<std::string, int> seen;
  const int rounds = 6000;
  for (int i = 0; i < rounds; ++i) {
    Load("1,2,3");
    board->RefreshScoreMultiple(1);
    ++seen[Text(*board)];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, rounds / 6, 80) << order;
}

TEST_F(MapDynamicTest, PointsAreMultipliedAndUndoTakesTheSameBack) {
  Load("2,8,5");
  board->RefreshScoreMultiple(4);
  ASSERT_EQ(board->ScoreMultiple(), 5);
  board->Merge(FindDigit(2), FindDigit(8));
  EXPECT_EQ(board->GetMapSaver().CurScore(), 20);
  EXPECT_EQ(seams.userScore, 20);
  EXPECT_EQ(messages.scores.back(), 20);
  board->Undo();
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
  EXPECT_EQ(seams.userScore, 0);
}

TEST_F(MapDynamicTest, FullAtRow100) {
  auto rows = [](int cells) {
    std::string text;
    for (int p = 0; p < cells; ++p) text += std::to_string(p % 9 == 0 ? 1 : -1) + ",";
    return text;
  };
  Load("");
  EXPECT_FALSE(board->IsFull());
  Load(rows(99 * 9 + 1));  // last cell in row index 99
  EXPECT_FALSE(board->IsFull());
  board->SpawnNewNodes();
  EXPECT_TRUE(board->IsFull());
  const auto cells = board->NodeList.size();
  board->SpawnNewNodes();
  EXPECT_EQ(board->NodeList.size(), cells);
}

TEST_F(MapDynamicTest, ARemovedRowCountAtTheIntLimitStaysThere) {
  // A damaged or edited file's count, read back by a continued game.
  Load(PairRows(2));
  board->Update();
  tc.store.SetInt("key_Map_Dynamic_DelLineCount", INT_MAX);
  auto again = std::make_unique<Map_Dynamic>();
  again->Awake();
  Cmds().CurMap = again.get();
  ASSERT_TRUE(again->Init());
  again->Merge(again->NodeList[0], again->NodeList[1]);
  EXPECT_EQ(again->DelLineCount(), INT_MAX);
  EXPECT_EQ(tc.store.GetInt("key_Map_Dynamic_DelLineCount"), INT_MAX);
  Cmds().CurMap = board.get();
}

TEST_F(MapDynamicTest, AContinuedGameKeepsItsMultipleCountsAndOffer) {
  Load("1,2,3");
  board->RefreshScoreMultiple(3);
  // Fifteen rows are needed now; a board filled without a reset keeps the
  // records, as a restore does.
  Load(PairRows(16), false);
  for (int row = 0; row < 15; ++row) board->Merge(At(0), At(1));
  ASSERT_TRUE(board->CanMapRefresh());
  board->Update();
  const std::string saved = board->GetMapSaver().CurNodeListText();

  // The application restarts: a fresh board reads everything back.
  auto again = std::make_unique<Map_Dynamic>();
  again->Awake();
  Cmds().CurMap = again.get();
  ASSERT_TRUE(again->Init());
  EXPECT_EQ(Text(*again), saved);
  EXPECT_EQ(again->ScoreMultiple(), 4);
  EXPECT_EQ(again->LevelUpCount(), 15);
  EXPECT_EQ(again->DelLineCount(), 15);
  EXPECT_TRUE(again->CanMapRefresh());
  for (const NumNode* c : again->NodeList) EXPECT_EQ(c->Color, again->RandomColor());
  refresh.offers.clear();
  again->LevelStart();
  EXPECT_EQ(refresh.offers, std::vector<bool>{true});
  again->LevelExit();
  Cmds().CurMap = board.get();
}

// ---- random play -----------------------------------------------------------

std::string RandomBoard(std::mt19937& rng) {
  const int cells = std::uniform_int_distribution<int>(9, 60)(rng);
  std::vector<int> v(cells);
  for (int& d : v) {
    d = std::uniform_int_distribution<int>(1, 9)(rng);
    if (rng() % 2) d = -d;
  }
  for (int row = 0; row * 9 < cells; ++row) v[row * 9] = std::abs(v[row * 9]);
  std::string text;
  for (int d : v) text += std::to_string(d) + ",";
  return text;
}

TEST_F(MapDynamicTest, RandomPlayKeepsTheInvariantsAndUndoesBackToEachRefresh) {
  struct Snapshot {
    std::string text;
    int score, userScore, delLines;
    bool operator==(const Snapshot&) const = default;
  };
  auto take = [&] {
    return Snapshot{Text(*board), board->GetMapSaver().CurScore(), seams.userScore, board->DelLineCount()};
  };
  auto legalPairs = [&] {
    std::vector<std::pair<NumNode*, NumNode*>> pairs;
    for (NumNode* c : board->NodeList) {
      if (!c->IsActive) continue;
      for (NumNode* other : board->GetNeighbors(c->Index))
        if (board->Judge(c, other)) pairs.push_back({c, other});
    }
    return pairs;
  };
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    tc.ctx.ReseedGlobalRandom(seed);
    Load(RandomBoard(rng));
    for (int segment = 0; segment < 4 && !board->NodeList.empty(); ++segment) {
      if (segment > 0) board->RefreshScoreMultiple(1 + static_cast<int>(rng() % 7));
      const int multiple = board->ScoreMultiple();
      const Snapshot opening = take();
      for (int step = 0; step < 60 && !board->NodeList.empty(); ++step) {
        const int roll = static_cast<int>(rng() % 100);
        const int n = static_cast<int>(board->NodeList.size());
        if (roll < 55) {
          auto pairs = legalPairs();
          if (!pairs.empty()) {
            auto [a, b] = pairs[rng() % pairs.size()];
            board->Merge(a, b);
          }
        } else if (roll < 65) {
          if (n < 300) board->SpawnNewNodes();
        } else if (roll < 72) {
          board->Boom(board->NodeList[rng() % n]);
        } else if (roll < 80) {
          board->SwapNodeNumber(board->NodeList[rng() % n], board->NodeList[rng() % n]);
        } else {
          board->Undo();
        }
        board->Update();
        ASSERT_TRUE(Consistent(*board)) << Text(*board);
        for (const NumNode* c : board->NodeList) {
          ASSERT_EQ(c->Score, 1);
          ASSERT_EQ(c->Color, board->RandomColor());
        }
        // Every amount reaches both scores multiplied alike.
        ASSERT_EQ(board->GetMapSaver().CurScore() - opening.score, seams.userScore - opening.userScore);
        ASSERT_EQ((board->GetMapSaver().CurScore() - opening.score) % multiple, 0);
        ASSERT_EQ(board->GetMapSaver().CurNodeListText(), Text(*board));
      }
      const int delLines = board->DelLineCount();
      while (Cmds().CanUndo()) board->Undo();
      board->Update();
      // Removed rows stay counted; everything else is as at the refresh.
      Snapshot back = take();
      EXPECT_EQ(back.delLines, delLines);
      back.delLines = opening.delLines;
      EXPECT_EQ(back, opening);
    }
  }
}

}  // namespace
}  // namespace tenfold::test
