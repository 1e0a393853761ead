// The daily deal in the game: its own board and saved game, the day from the
// calendar clock (fixed here), and the streak fed by cleared daily games only.
#include "play/game/DailyDealManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "PlayFixture.h"
#include "board/Map_Daily.h"
#include "board/records/MapSaver.h"
#include "engine/core/SettingsStore.h"
#include "foundation/CalendarClock.h"
#include "foundation/Context.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/leaderboard/UserManager.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/achieve/AchievementType.h"

namespace tenfold::test {
namespace {

// Joins digits with commas in the form BoardText uses, so {4, 7, 6} becomes "4,7,6" and a deal can
// be compared with a board directly.
std::string DealText(const std::vector<int>& digits) {
  std::string out;
  for (int d : digits) out += (out.empty() ? "" : ",") + std::to_string(d);
  return out;
}

class DailyDealManagerTest : public PlayFixture {
 protected:
  // The board gets its grid and scroll before Awake, and is bound to LevelManager before any test
  // starts a daily game. The date is fixed before Initialize, so the manager never sees the
  // machine's real day.
  DailyDealManagerTest() {
    daily = std::make_unique<Map_Daily>();
    dailyGrid = std::make_unique<AllInSightGrid>(scene().CreateRoot("DailyGrid"));
    daily->imgParent = dailyGrid.get();
    daily->scroll = boardScroll;
    daily->Awake();
    LevelManager::Instance().BindDailyBoard(daily.get());
    SetToday(2026, 12, 24);
    manager().Initialize();
  }
  // Unbinds while the board is still alive: the destructor body runs before the members are
  // destroyed, so LevelManager is not left holding a pointer to a dead board.
  ~DailyDealManagerTest() override { LevelManager::Instance().BindDailyBoard(nullptr); }

  static DailyDealManager& manager() { return DailyDealManager::Instance(); }
  static ISettingsStore& store() { return Context::Current().Store(); }

  // Moves the fixture's date and the game's clock together, so that DailyDeal::For(today) in the
  // checks means the same day the manager sees. The clock is put at noon.
  void SetToday(int year, int month, int day) {
    today = {year, month, day};
    CalendarClock::Instance().SetNow(MakeDateTime(year, month, day, 12));
  }

  // Two cells of the daily board that make a pair (the test fails without one).
  std::pair<NumNode*, NumNode*> FirstPair() const {
    const NodeList_t& cells = daily->NodeList;
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j)
        if (daily->Judge(cells[i], cells[j])) return {cells[i], cells[j]};
    ADD_FAILURE() << "no pair on " << daily->BoardText();
    return {nullptr, nullptr};
  }
  void MergeFirstPair() {
    const auto [first, second] = FirstPair();
    if (first) daily->Merge(first, second);
    Frame();
  }
  // The daily game won, as the board reports the last pair.
  void WinDaily() {
    LevelManager::Instance().LevelSuccess();
    GameManager::Instance().BackToMenu();
  }

  CalendarDate today;
  std::unique_ptr<Map_Daily> daily;
  std::unique_ptr<AllInSightGrid> dailyGrid;
};

TEST_F(DailyDealManagerTest, StartsTodaysDealOnItsOwnBoardAndSaveKeys) {
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_EQ(&Cur(), daily.get());
  EXPECT_TRUE(LevelManager::Instance().IsDaily());
  EXPECT_EQ(BoardText(), DealText(DailyDeal::For(today).digits));
  // The deal of the checked-in table's first date.
  EXPECT_EQ(BoardText().substr(0, 17), "4,7,6,8,2,1,8,2,7");
  // The date is stored as year * 10000 + month * 100 + day: 20260000 + 1200 + 24 = 20261224.
  EXPECT_EQ(store().GetInt("Daily_key_Date", 0), 20261224);
  EXPECT_EQ(store().GetString("Daily_key_CurNodeList", ""), BoardText());
  EXPECT_EQ(store().GetString("Classic_key_CurNodeList", ""), "") << "the classic game's save was touched";
}

// The saved daily game's opening, for the win card's shortest way: the deal
// in hand with its certificate, or, once another day's deal has taken its
// place, the stored code's deal (a seed past 2^31 too) without one; a stored
// value that is no code gives none.
TEST_F(DailyDealManagerTest, TheSavedGamesOpeningComesFromItsStoredCode) {
  while (DailyDeal::For(today).seed <= static_cast<uint32_t>(INT_MAX)) SetToday(today.year, today.month, today.day + 1);
  const DailyDealInfo deal = DailyDeal::For(today);
  ASSERT_TRUE(manager().StartDaily());
  int steps = 0;
  EXPECT_EQ(manager().GameOpening(&steps), deal.digits);
  EXPECT_EQ(steps, static_cast<int>(deal.solution.size()));

  manager().DealOf(CalendarDate{2027, 3, 1});  // the deal kept in hand is another day's now
  EXPECT_EQ(manager().GameOpening(&steps), deal.digits);
  EXPECT_EQ(steps, 0);

  store().SetString("Daily_key_DealCode", "not a code");
  manager().Initialize();
  EXPECT_EQ(manager().GameOpening(&steps), std::nullopt);
}

TEST_F(DailyDealManagerTest, ContinuesTheSavedGameAndARestartDealsToday) {
  StartFixedClassic();  // a classic game in progress stays as it was
  const std::string classicSave = store().GetString("Classic_key_CurNodeList", "");
  ASSERT_FALSE(classicSave.empty());

  ASSERT_TRUE(manager().StartDaily());
  daily->GetMapSaver().ChangeScore(40);
  GameManager::Instance().BackToMenu();
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_EQ(daily->GetMapSaver().CurScore(), 40) << "today's daily game was not continued";
  GameManager::Instance().BackToMenu();

  // A restart deals today's deal again, never the opening chooser.
  SetToday(2026, 12, 25);
  ASSERT_TRUE(manager().StartDaily());
  GameManager::Instance().RestartGame();
  EXPECT_EQ(&Cur(), daily.get());
  EXPECT_EQ(BoardText(), DealText(DailyDeal::For(today).digits));
  EXPECT_EQ(daily->GetMapSaver().CurScore(), 0);
  EXPECT_EQ(store().GetString("Classic_key_CurNodeList", ""), classicSave);
}

TEST_F(DailyDealManagerTest, ClearedDailyGamesMakeTheStreakAndClassicWinsDoNot) {
  // Plays one daily game to a win and returns to the menu. A failed ASSERT leaves just this
  // lambda, not the test around it.
  auto clearDaily = [this] {
    ASSERT_TRUE(manager().StartDaily());
    LevelManager::Instance().LevelSuccess();
    GameManager::Instance().BackToMenu();
  };
  clearDaily();
  EXPECT_EQ(manager().CurrentStreak(), 1);
  EXPECT_TRUE(manager().IsClearedToday());
  clearDaily();  // twice on one day
  EXPECT_EQ(manager().CurrentStreak(), 1);

  StartFixedClassic();
  // The day moves on before the classic win, so a win wrongly counted would raise the streak to 2
  // and mark the 25th as cleared.
  SetToday(2026, 12, 25);
  LevelManager::Instance().LevelSuccess();
  EXPECT_EQ(manager().CurrentStreak(), 1) << "a classic win counted for the daily streak";
  EXPECT_FALSE(manager().IsClearedToday());
  GameManager::Instance().BackToMenu();

  clearDaily();
  EXPECT_EQ(manager().CurrentStreak(), 2);
  // The last clear was on the 25th, so by the 27th the streak reads 0 even before a game is
  // played. The next clear starts again at 1, while the best streak stays at 2.
  SetToday(2026, 12, 27);  // the 26th missed
  EXPECT_EQ(manager().CurrentStreak(), 0);
  clearDaily();
  EXPECT_EQ(manager().CurrentStreak(), 1);
  EXPECT_EQ(manager().BestStreak(), 2);
  EXPECT_EQ(store().GetInt("key_DailyStreakBest", 0), 2);
  EXPECT_EQ(store().GetInt("key_DailyLastClearedDay", 0), 20261227);
}

TEST_F(DailyDealManagerTest, ImpossibleStoredStreaksReadAsPossibleOnes) {
  struct Case {
    const char* name;
    int lastCleared, run, best;
    int current, bestShown, clearedToday;
  };
  // Today is 2026-12-24.
  const Case cases[] = {
      {"a negative run and best", 20261223, -5, -7, 0, 0, 20261223},
      {"a cleared day after today", 20270101, 3, 9, 3, 9, 20261224},
      {"a cleared day that is no day", 20261399, 3, 9, 0, 9, 0},
      {"the longest run there is", 20261223, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 20261223},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().SetInt("key_DailyLastClearedDay", c.lastCleared);
    store().SetInt("key_DailyStreakRun", c.run);
    store().SetInt("key_DailyStreakBest", c.best);
    manager().Initialize();
    EXPECT_EQ(manager().CurrentStreak(), c.current);
    EXPECT_EQ(manager().BestStreak(), c.bestShown);
    EXPECT_EQ(store().GetInt("key_DailyLastClearedDay", -1), c.clearedToday);
  }
  // A run at the limit stays there when today is cleared too.
  ASSERT_TRUE(manager().StartDaily());
  LevelManager::Instance().LevelSuccess();
  EXPECT_EQ(manager().CurrentStreak(), INT_MAX);
  EXPECT_EQ(manager().BestStreak(), INT_MAX);
}

TEST_F(DailyDealManagerTest, EveryChangeOfTheDailyGameIsSavedLikeAnyModesGame) {
  ASSERT_TRUE(manager().StartDaily());
  const std::string deal = BoardText();
  MergeFirstPair();
  const std::string moved = daily->BoardText();
  EXPECT_NE(moved, deal);
  EXPECT_EQ(store().GetString("Daily_key_CurNodeList", ""), moved) << "the move waited for leaving the game";
  EXPECT_GT(store().GetInt("Daily_key_CurScore", 0), 0);

  // A change after the frame's save is written by the flush before a quit.
  daily->SwapNodeNumber(daily->NodeList[0], daily->NodeList[1]);
  ASSERT_NE(daily->BoardText(), moved);
  LevelManager::Instance().SavePendingBoards();
  EXPECT_EQ(store().GetString("Daily_key_CurNodeList", ""), daily->BoardText());
}

// Everything a game may add to for good, read back from where it is kept.
struct Lifelong {
  int points, wins, merges, seconds, bestScore, history;
  std::vector<int> achievements;
  int streak, lastCleared;
  std::optional<DailyResult> result;
  bool operator==(const Lifelong&) const = default;
};

Lifelong ReadLifelong(const CalendarDate& today) {
  ISettingsStore& s = Context::Current().Store();
  Lifelong l{UserManager::Instance().GuestScore(),
             s.GetInt("Classic_key_WinGameCount", 0),
             s.GetInt("Classic_key_TotalMerge", 0),
             s.GetInt("Classic_key_TotalTimer", 0),
             s.GetInt("Classic_key_BestScore", 0),
             static_cast<int>(s.GetString("Classic_key_History", "").size()),
             {},
             DailyDealManager::Instance().CurrentStreak(),
             s.GetInt("key_DailyLastClearedDay", 0),
             DailyDealManager::Instance().ResultOf(today)};
  for (AchievementType type : {AchievementType::TotalMerge, AchievementType::BestScore, AchievementType::TotalWinGame,
                               AchievementType::WinGameClassic, AchievementType::TotalGameTimer})
    l.achievements.push_back(AchieveManager::Instance().GetAchieveProgress(static_cast<int>(type)));
  return l;
}

TEST_F(DailyDealManagerTest, OnceTodayIsClearedItsDealIsPracticeThatScoresNothing) {
  EXPECT_EQ(manager().TodayState(), EDailyState::NotStarted);
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_FALSE(manager().IsPractice());
  EXPECT_EQ(manager().TodayState(), EDailyState::InProgress);
  const Lifelong before = ReadLifelong(today);
  Wait(2.1f);
  MergeFirstPair();
  MergeFirstPair();
  WinDaily();
  const Lifelong scored = ReadLifelong(today);
  EXPECT_GT(scored.points, before.points) << "the day's first game scored nothing";
  EXPECT_EQ(scored.wins, before.wins + 1);
  EXPECT_EQ(scored.merges, before.merges + 2);
  EXPECT_EQ(scored.streak, 1);
  EXPECT_EQ(scored.result, (DailyResult{2, 2}));
  EXPECT_NE(scored.achievements, before.achievements);
  EXPECT_EQ(manager().TodayState(), EDailyState::Done);

  // Played again, the deal is practice: it plays and keeps its own score,
  // continues after leaving, and adds nothing anywhere.
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_TRUE(manager().IsPractice());
  EXPECT_EQ(BoardText(), DealText(DailyDeal::For(today).digits));
  Wait(2.1f);
  MergeFirstPair();
  const int practiceScore = daily->GetMapSaver().CurScore();
  EXPECT_GT(practiceScore, 0);
  GameManager::Instance().BackToMenu();
  EXPECT_EQ(manager().TodayState(), EDailyState::Done);
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_TRUE(manager().IsPractice());
  EXPECT_EQ(daily->GetMapSaver().CurScore(), practiceScore) << "the practice game was not continued";
  MergeFirstPair();
  WinDaily();
  EXPECT_EQ(ReadLifelong(today), scored);

  // A classic game after it scores again (the switch belongs to the daily game).
  StartFixedClassic();
  Tap(0);
  Tap(9);
  EXPECT_GT(UserManager::Instance().GuestScore(), scored.points);
}

TEST_F(DailyDealManagerTest, ADealLeftAtMidnightStaysThatDaysGameUntilWonOrAbandoned) {
  ASSERT_TRUE(manager().StartDaily());
  MergeFirstPair();
  const std::string left = BoardText();
  const int score = daily->GetMapSaver().CurScore();
  GameManager::Instance().BackToMenu();

  SetToday(2026, 12, 25);
  EXPECT_EQ(manager().TodayState(), EDailyState::InProgress);
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_EQ(BoardText(), left) << "the 24th's unfinished deal gave way to the 25th's";
  EXPECT_EQ(daily->GetMapSaver().CurScore(), score);
  EXPECT_FALSE(manager().IsPractice());
  WinDaily();
  // It counts for its own day; the 25th's deal is still to play, and scored.
  EXPECT_EQ(store().GetInt("key_DailyLastClearedDay", 0), 20261224);
  EXPECT_EQ(manager().CurrentStreak(), 1);
  EXPECT_FALSE(manager().IsClearedToday());
  EXPECT_EQ(manager().TodayState(), EDailyState::NotStarted);
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_EQ(BoardText(), DealText(DailyDeal::For(today).digits));
  EXPECT_FALSE(manager().IsPractice());
  WinDaily();
  EXPECT_EQ(manager().CurrentStreak(), 2);

  // A practice game left at midnight gives way to the new day's deal.
  ASSERT_TRUE(manager().StartDaily());
  ASSERT_TRUE(manager().IsPractice());
  MergeFirstPair();
  GameManager::Instance().BackToMenu();
  SetToday(2026, 12, 26);
  EXPECT_EQ(manager().TodayState(), EDailyState::NotStarted);
  ASSERT_TRUE(manager().StartDaily());
  EXPECT_EQ(BoardText(), DealText(DailyDeal::For(today).digits));
  EXPECT_FALSE(manager().IsPractice());

  // An unfinished deal is abandoned by a restart, which deals today's.
  MergeFirstPair();
  const std::string left26 = BoardText();
  GameManager::Instance().BackToMenu();
  SetToday(2026, 12, 27);
  ASSERT_TRUE(manager().StartDaily());
  ASSERT_EQ(BoardText(), left26);
  GameManager::Instance().PauseToRestartGame();
  EXPECT_EQ(BoardText(), DealText(DailyDeal::For(today).digits));
  EXPECT_EQ(store().GetInt("Daily_key_Date", 0), 20261227);
  EXPECT_EQ(daily->GetMapSaver().CurScore(), 0);
}

TEST_F(DailyDealManagerTest, DailyAndClassicWinsBothCountInTheClassicRecords) {
  ASSERT_TRUE(manager().StartDaily());
  MergeFirstPair();
  WinDaily();
  StartFixedClassic();
  Tap(0);
  Tap(9);
  LevelManager::Instance().LevelSuccess();
  GameManager::Instance().BackToMenu();
  EXPECT_EQ(store().GetInt("Classic_key_WinGameCount", 0), 2);
  EXPECT_EQ(store().GetInt("Classic_key_TotalMerge", 0), 2);
  EXPECT_EQ(classic->GetMapSaver().Statistic().WinGameCount.Value(), 2) << "the statistics screen reads this";
}

// With no board bound, StartDaily reports failure through its return value.
TEST_F(DailyDealManagerTest, RefusesWithoutADailyBoard) {
  LevelManager::Instance().BindDailyBoard(nullptr);
  EXPECT_FALSE(manager().StartDaily());
}

}  // namespace
}  // namespace tenfold::test
