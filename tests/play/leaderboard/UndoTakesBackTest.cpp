// Undo takes back what the undone move gave the lifelong total: every kind of
// scoring move, undone, leaves the total, the rank band and the rank-up
// rewards where they were, on the real boards and the real managers. A band
// lost by an undo and reached again rewards nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "board/records/MapSaver.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/player/PlayerData.h"

namespace tenfold::test {
namespace {

class UndoTakesBackTest : public PlayFixture {
 protected:
  int Total() const { return UserManager::Instance().ShownScore(); }
  uint32_t Band() const {
    const RankData* band = LeaderBoardManager::Instance().GetRankDataByScore(Total());
    return band ? band->ID : 0;
  }
  int GameScore() const { return Cur().GetMapSaver().CurScore(); }
  std::vector<int> Stock() const {
    PlayerData& p = PlayerData::Instance();
    return {p.GetPropCount(EPropType::Tip), p.GetPropCount(EPropType::Boom), p.GetPropCount(EPropType::Undo),
            p.GetPropCount(EPropType::Swap)};
  }
  // The cell at a board position (row x * 9 + column), on any board.
  NumNode* At(int position) const {
    if (&Cur() == survival.get()) return survival->NodeAt(position / 9, position % 9);
    return Cell(position);
  }
  // A pair from `first` to `second`, or a bomb on `first` when `second` < 0.
  void Move(int first, int second) {
    if (second < 0) {
      Cur().Boom(At(first));
    } else {
      Cur().Merge(At(first), At(second));
    }
    Frame();
  }
};

struct Cycle {
  const char* name;
  EGameMode mode;
  std::vector<int> board;
  int first, second;
};

TEST_F(UndoTakesBackTest, EveryKindOfMoveUndoneLeavesTheTotalAndItsBandWhereTheyWere) {
  const std::vector<Cycle> cycles = {
      {"a pair", EGameMode::Classic, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3}, 0, 9},
      {"a pair that removes its row", EGameMode::Classic, {-1, -2, -3, -4, -5, -6, -7, 5, 5, 1, 2, 3}, 7, 8},
      {"a bomb that removes two rows", EGameMode::Classic,
       {-1, -2, 3, 4, 5, -6, -7, -8, -9, -1, -2, 3, 4, 5, -6, -7, -8, -9, 1, 2, 3}, 12, -1},
      {"an easy sum that removes its row", EGameMode::Easy, {-1, -2, -3, -4, -5, -6, -7, -8, 2, 3, 4, 5}, 8, 9},
      {"a dynamic pair that removes its row", EGameMode::Dynamic, {-1, -2, -3, -4, -5, -6, -7, 4, 6, 1, 2, 3}, 7,
       8},
      {"a survival pair", EGameMode::Survival, {3, 7, 5, 1, 2}, 0, 1},
      {"a survival bomb", EGameMode::Survival, {3, 7, 5, 1, 2, 4, 6, 8, 9, 1, 2, 3}, 1, -1},
  };
  for (const Cycle& c : cycles) {
    SCOPED_TRACE(c.name);
    StartWith(c.mode, c.board);
    const int total = Total(), score = GameScore();
    const uint32_t band = Band();
    const std::vector<int> stock = Stock();
    for (int round = 0; round < 3; ++round) {
      Move(c.first, c.second);
      ASSERT_GT(GameScore(), score) << "the move scored nothing";
      EXPECT_EQ(Total() - total, GameScore() - score) << "the total took the game's points";
      Cur().Undo();
      Frame();
      EXPECT_EQ(GameScore(), score);
      EXPECT_EQ(Total(), total) << "round " << round;
      EXPECT_EQ(Band(), band);
    }
    EXPECT_EQ(Stock(), stock) << "props were given";
  }
}

TEST_F(UndoTakesBackTest, ABandLostByAnUndoAndReachedAgainRewardsNothing) {
  UserManager::Instance().AddScore(995);  // five points below the second band
  StartWith(EGameMode::Classic, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3});
  ASSERT_EQ(Band(), 1u);
  const std::vector<int> stock = Stock();

  Move(0, 9);
  ASSERT_EQ(Band(), 2u);
  const std::vector<int> rewarded = Stock();
  EXPECT_NE(rewarded, stock) << "reaching the band gave nothing";

  for (int round = 0; round < 3; ++round) {
    Cur().Undo();
    Frame();
    EXPECT_EQ(Total(), 995);
    EXPECT_EQ(Band(), 1u);
    Move(0, 9);
    EXPECT_EQ(Band(), 2u);
  }
  EXPECT_EQ(Stock(), rewarded) << "the band's props were given again";
  EXPECT_EQ(LeaderBoardManager::Instance().RewardedRankID(), 2);
}

}  // namespace
}  // namespace tenfold::test
