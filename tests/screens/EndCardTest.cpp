// The end cards in a real game flow: the move that wins (or the add that
// loses) puts its card up alone, lists what it earned, and gives the props at
// one tap or when the card is left; a reward earned in play still shows
// itself; and the "new best" ribbon says which best fell.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "board/Map_Classic.h"
#include "board/Map_Daily.h"
#include "board/records/MapSaver.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/player/PlayerData.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/AchievementData.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"
#include "screens/game/GameLoseUI.h"
#include "screens/game/GameWinUI.h"
#include "screens/records/AchievementPopups.h"
#include "screens/records/PendingAchievementAward.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Plays short real games on boards dealt by hand, then reads the end card's nodes, the player's
// prop counts and the stored award. The constructor leaves the player just short of both an
// achievement and a rank, so a single pair of 1 and 9 earns the two together. Their props are
// first listed on the card and saved under a settings key, and reach the player's stock through
// the Collect button or when the card is left. The ribbon test skips the game and opens the cards
// with results made by hand.
class EndCardTest : public ScreensFixture {
 protected:
  EndCardTest() {
    // One best-score achievement: a score of 10 gives a bomb.
    auto table = std::make_unique<AchievementDataConfig>();
    // Filled in completely before it is moved into the table, which owns it from then on.
    auto record = std::make_unique<AchievementData>();
    record->ID = 1;
    record->Type = static_cast<int>(AchievementType::BestScore);
    record->Value = 10;
    record->Icon = "Ach_Score";
    // The one prop this achievement gives, so a bomb on a card comes from here, and tips and undos
    // come from the rank.
    record->AwardBomb = 1;
    record->NameCN = "十分";
    table->AddData(std::move(record));
    ConfigManager::Instance().SetAchievementConfig(std::move(table));
    AchieveManager::Instance().Initialize();
    AchieveManager::Instance().SetView(&AchievementPopups::Instance());
    // Ten points short of the second rank ("学徒": two tips and an undo).
    UserManager::Instance().AddScore(990);
  }

  UIManager& ui() { return UIManager::Instance(); }
  int Props(EPropType type) { return PlayerData::Instance().GetPropCount(type); }
  // Tip, bomb, undo, swap: the same order as the numbers in the stored award, so "2,1,1,0" reads
  // as two tips, a bomb and an undo.
  std::array<int, 4> Stock() {
    return {Props(EPropType::Tip), Props(EPropType::Boom), Props(EPropType::Undo), Props(EPropType::Swap)};
  }
  void Seconds(float s) {
    // The small margin absorbs the rounding of repeated float additions, which could otherwise add
    // a frame: 1.5 seconds is 90 frames. With 0 the loop doesn't run at all.
    for (float t = 0; t < s - 1e-4f; t += 1.f / 60) Frame();
  }
  // The last pair of a classic board: 1 and 9 make 10.
  void WinClassic(float afterSeconds = 0.f) {
    StartWith(EGameMode::Classic, {1, 9});
    Seconds(afterSeconds);
    // No frame follows the merge, so the callers' checks need the card to be up by the time Merge
    // returns.
    classic->Merge(classic->NodeList[0], classic->NodeList[1]);
  }
  std::string Line(int id, const std::string& name) {
    return ScreenText::Format(Text(id), name);
  }
  void ExpectCardAlone(const char* card) {
    EXPECT_TRUE(Showing(card));
    // The popups that the same awards open during play, as ARewardEarnedInPlayStillShowsItself
    // shows.
    for (const char* popup : {"AchievementTipUI", "AchievementRewardUI", "RewardUI"})
      EXPECT_FALSE(Showing(popup)) << popup << " over the card";
  }
};

TEST_F(EndCardTest, TheWinningMoveShowsTheCardAloneWithWhatItEarnedAndOneTapCollectsIt) {
  const std::array<int, 4> before = Stock();
  WinClassic();
  ExpectCardAlone("GameWinUI");
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Line0/Text"), Line(EndCardEarned::kAchievementLine, "十分"));
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Line1/Text"), Line(EndCardEarned::kRankUpLine, "学徒"));
  EXPECT_FALSE(Shown("GameWinUI", "BG/Earned/Line2"));
  // Props are added up over both awards: two tips and an undo from the rank, a bomb from the
  // achievement. Swap has nothing to give, so its slot stays hidden.
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Props/Tip/Num"), "+2");
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Props/Bomb/Num"), "+1");
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Props/Undo/Num"), "+1");
  EXPECT_FALSE(Shown("GameWinUI", "BG/Earned/Props/Swap"));
  EXPECT_EQ(Stock(), before) << "nothing is given before the tap";
  EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "2,1,1,0") << "kept against a crash";

  Tap("GameWinUI", "BG/Earned/Collect");
  EXPECT_TRUE(Shown("GameWinUI", "BG/Earned/Collected"));
  EXPECT_FALSE(Shown("GameWinUI", "BG/Earned/Collect"));
  // The stored award is cleared at the tap itself, while the stock is checked after the 1.5
  // seconds given to the flight.
  EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "") << "handed to the flight";
  Seconds(1.5f);
  EXPECT_EQ(Stock(), (std::array<int, 4>{before[0] + 2, before[1] + 1, before[2] + 1, before[3]}));
  EXPECT_TRUE(Showing("GameWinUI")) << "the card stays for the player's next choice";

  // Leaving a card also hands out what wasn't collected, so going back after the tap is where a
  // second payment would show.
  Tap("GameWinUI", "BG/Back");
  EXPECT_EQ(Stock(), (std::array<int, 4>{before[0] + 2, before[1] + 1, before[2] + 1, before[3]}))
      << "collected once";
}

TEST_F(EndCardTest, AWonDailyDealShowsTheSameCardAloneWithWhatItEarned) {
  // A board local to this test, so it has to be unbound at the end, or LevelManager would be left
  // holding a pointer to a destroyed object.
  Map_Daily board;
  board.Awake();
  LevelManager& level = LevelManager::Instance();
  level.BindDailyBoard(&board);
  // Daily mode comes before the reset because ResetCurMapFixed deals to the current map.
  level.SetDailyMode();
  level.ResetCurMapFixed({1, 9});
  GameManager::Instance().StartGame();
  board.Merge(board.NodeList[0], board.NodeList[1]);
  ExpectCardAlone("GameWinUI");
  EXPECT_TRUE(ui().GetGameUI<GameWinUI>()->Result().daily);
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Line0/Text"), Line(EndCardEarned::kAchievementLine, "十分"));
  EXPECT_EQ(TextOf("GameWinUI", "BG/Earned/Line1/Text"), Line(EndCardEarned::kRankUpLine, "学徒"));
  Tap("GameWinUI", "BG/Back");
  level.BindDailyBoard(nullptr);
}

class LeavingTheCard : public EndCardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeavingTheCard, WithoutTheTapGivesWhatItListed) {
  const std::array<int, 4> before = Stock();
  WinClassic();
  ASSERT_TRUE(Showing("GameWinUI"));
  // A std::string, so that the comparison below looks at the characters and not at pointers.
  const std::string way = GetParam();
  if (way == "back key")
    Main::Instance().OnBackKey();
  else
    Tap("GameWinUI", way);
  EXPECT_FALSE(Showing("GameWinUI"));
  // Checked straight after leaving, with no wait for a flight: on this path the props have to
  // arrive at once.
  EXPECT_EQ(Stock(), (std::array<int, 4>{before[0] + 2, before[1] + 1, before[2] + 1, before[3]}));
  EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "");
}

// Apart from "back key", a value is the path of a button on the card, so another way out by button
// needs just one more entry.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheCard, ::testing::Values("BG/Back", "BG/Restart", "back key"));

TEST_F(EndCardTest, ARewardEarnedInPlayStillShowsItself) {
  // Four numbers remain after the merge, so the board isn't cleared and the awards have no end
  // card to go to.
  StartWith(EGameMode::Classic, {1, 9, 5, 5, 2, 3});
  classic->Merge(classic->NodeList[0], classic->NodeList[1]);
  EXPECT_FALSE(Showing("GameWinUI"));
  EXPECT_TRUE(Showing("AchievementTipUI"));
  EXPECT_TRUE(Showing("AchievementRewardUI"));
  EXPECT_TRUE(Showing("RewardUI")) << "the rank-up";
}

TEST_F(EndCardTest, ASurvivalLossCardListsWhatTheLosingAddEarned) {
  // More than half full: the next add loses.
  std::vector<int> values(108, 0);
  // Fills 60 of the 108 cells with digits 1 to 9, shifted by one from row to row: the first row is
  // 1, 8, 6, 4, 2, 9, 7, 5, 3 and the second starts at 2.
  for (int p = 0; p < 60; ++p) values[p] = 1 + (p * 7 + p / 9) % 9;
  StartWith(EGameMode::Survival, values);
  GameManager::Instance().UserAct_AddNewNodes();
  ExpectCardAlone("GameLoseUI");
  UserManager::Instance().AddScore(20);  // a rank-up that arrives while the card shows
  ExpectCardAlone("GameLoseUI");
  EXPECT_EQ(TextOf("GameLoseUI", "BG/Earned/Line0/Text"), Line(EndCardEarned::kRankUpLine, "学徒"));
  // Read after the rank-up but before leaving, so the two extra tips below prove that they were
  // held back until then.
  const int tips = Props(EPropType::Tip);
  Tap("GameLoseUI", "BG/Home");
  EXPECT_EQ(Props(EPropType::Tip), tips + 2);
}

// Which bests a result claims to have beaten, and the id of the text the winning card's ribbon
// must show.
struct BestCase {
  bool score, time;
  int text;  // 0: no ribbon
};

TEST_F(EndCardTest, TheRibbonNamesTheBestsTheGameBeat) {
  const BestCase cases[] = {{false, false, 0}, {true, false, 7201}, {false, true, 7202}, {true, true, 7203}};
  for (const BestCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.score << " time " << c.time);
    GameResult result{EGameMode::Classic, false, true, 60, 500, c.score, c.time};
    ui().ShowGameUI("GameWinUI", result);
    EXPECT_EQ(Shown("GameWinUI", "BG/NewBest"), c.text != 0);
    if (c.text) {
      EXPECT_EQ(TextOf("GameWinUI", "BG/NewBest/Text"), Text(c.text));
    }
    ui().CloseGameUI("GameWinUI");
    // The same result turned into a loss with both flags kept, so the case with a best time alone
    // must now show no ribbon.
    result.won = false;
    ui().ShowGameUI("GameLoseUI", result);
    EXPECT_EQ(Shown("GameLoseUI", "BG/NewBest"), c.score) << "a loss has no best time";
    ui().CloseGameUI("GameLoseUI");
  }
}

TEST_F(EndCardTest, ANewBestIsMeasuredAgainstTheBestsBeforeTheGame) {
  MapSaver& saver = classic->GetMapSaver();
  // A score out of reach and a time of 1 second, which a game of 2.5 seconds can't beat. The
  // second round turns both around with 5 points and 3600 seconds.
  saver.Statistic().BestScore.SetValue(100000);
  saver.Statistic().BestTimer.SetValue(1);
  WinClassic(2.5f);
  ASSERT_TRUE(Showing("GameWinUI"));
  const GameResult& result = ui().GetGameUI<GameWinUI>()->Result();
  EXPECT_FALSE(result.newBestScore);
  EXPECT_FALSE(result.newBestTime);
  EXPECT_FALSE(Shown("GameWinUI", "BG/NewBest"));
  Tap("GameWinUI", "BG/Back");

  saver.Statistic().BestScore.SetValue(5);
  saver.Statistic().BestTimer.SetValue(3600);
  WinClassic(2.5f);
  // Fetched again after the second win, so the flags belong to that game.
  const GameResult& again = ui().GetGameUI<GameWinUI>()->Result();
  EXPECT_TRUE(again.newBestScore);
  EXPECT_TRUE(again.newBestTime);
}

}  // namespace
}  // namespace tenfold::test
