// The bounded history of finished games: its stored text, the bound, damaged
// entries, and how the record keeper fills it at a game's end.
#include <gtest/gtest.h>

#include "board/records/GameHistory.h"
#include "board/records/MapSaver.h"
#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

class GameHistoryTest : public ::testing::Test {
 protected:
  // Built before each test's body, so it is in place before a history or a saver is made; what
  // those write shows up in its store.
  TestContext ctx;
};

TEST_F(GameHistoryTest, KeepsTheNewestHundredGamesUnderTheModesKey) {
  {
    GameHistory history(EGameMode::Survival);
    // Even games are wins. Of 105 games the first five fall out, so the oldest one left is game 6
    // with 60 points, a win.
    for (int i = 1; i <= 105; ++i) history.Add({i * 10, i, i % 2 == 0});
    ASSERT_EQ(history.Games().size(), GameHistory::kMaxGames);
    EXPECT_EQ(history.Games().front(), (GameRecord{60, 6, true})) << "the oldest five went";
    EXPECT_EQ(history.Games().back(), (GameRecord{1050, 105, false}));
  }
  const std::string text = ctx.store.GetString("Survival_key_History", "");
  // The two newest entries take 21 characters, so finding them at size minus 21 proves that they
  // end the text, with no separator after them.
  EXPECT_EQ(text.rfind("1040,104,W;1050,105,L"), text.size() - 21);
  GameHistory again(EGameMode::Survival);
  EXPECT_EQ(again.Games().size(), GameHistory::kMaxGames) << "read back after a restart";
  EXPECT_TRUE(GameHistory(EGameMode::Classic).Games().empty()) << "each mode has its own";
}

TEST_F(GameHistoryTest, ADamagedEntryIsDroppedAndTheRestKept) {
  struct Case {
    const char* text;
    std::vector<GameRecord> games;
    int damaged;
  };
  // An empty piece between or after separators is skipped without counting as damage. In the fifth
  // text all five entries count: a missing field, an unknown letter, a negative number, a field
  // too many and a number too large for an int.
  const Case cases[] = {
      {"", {}, 0},
      {"612,95,W", {{612, 95, true}}, 0},
      {"612,95,W;x,1,L;80,40,L", {{612, 95, true}, {80, 40, false}}, 1},
      {"1,2,W;;3,4,L;", {{1, 2, true}, {3, 4, false}}, 0},
      {"1,2;3,4,X;-5,1,W;7,8,W,9;99999999999,1,L", {}, 5},
      {"\xff\xfe;5,6,W", {{5, 6, true}}, 1},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that a parse which finds no damage must still write 0.
    int damaged = -1;
    EXPECT_EQ(GameHistory::Parse(c.text, &damaged), c.games) << c.text;
    EXPECT_EQ(damaged, c.damaged) << c.text;
  }
  ctx.store.SetString("Easy_key_History", "612,95,W;garbage;80,40,L");
  Log::ScopedCapture log;
  GameHistory history(EGameMode::Easy);
  EXPECT_EQ(history.Games().size(), 2u);
  EXPECT_TRUE(log.Contains("Easy_key_History")) << "the loss of an entry is logged";
  history.Add({1, 1, true});
  // Adding a game writes the whole list anew, so the damaged piece is gone from the store too.
  EXPECT_EQ(ctx.store.GetString("Easy_key_History", ""), "612,95,W;80,40,L;1,1,W");
}

TEST_F(GameHistoryTest, TheRecordKeeperAddsWinsAndLossesAndARevivedLossLeaves) {
  MapSaver saver(EGameMode::Survival);
  saver.ChangeScore(300);
  saver.LevelFailed();
  // LevelStart is never called here, and the second number stays 0 in both records.
  ASSERT_EQ(saver.History().Games(), (std::vector<GameRecord>{{300, 0, false}}));
  saver.LevelRevive();  // the game goes on
  EXPECT_TRUE(saver.History().Games().empty());
  // The revived game keeps its 300 points, so the win is recorded with 350.
  saver.ChangeScore(50);
  saver.LevelSuccess();
  EXPECT_EQ(saver.History().Games(), (std::vector<GameRecord>{{350, 0, true}}));
  saver.LevelRevive();
  EXPECT_EQ(saver.History().Games().size(), 1u) << "a win is never taken back";
}

}  // namespace
}  // namespace tenfold
