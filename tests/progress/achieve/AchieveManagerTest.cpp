// The achievement manager against small tables: counters, the completion walk
// with its nested CompleteAchieve step, the stored keys, and the triggers the
// record keeper and the level flow send through the board's seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Map_Classic.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/Log.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/AchievementData.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

// Short form of an achievement for the test tables. Awards left out are zero, so {1, TotalMerge,
// 10, 1} means ID 1, a target of ten merges and one tip as award.
struct Row {
  uint32_t id;
  AchievementType type;
  int value;
  int tip = 0, bomb = 0, undo = 0, swap = 0;
};

// Turns the rows into a real table, giving each record to it. Row order is kept, and the tests
// depend on it because it decides the order in which targets met together are completed.
std::unique_ptr<AchievementDataConfig> Table(const std::vector<Row>& rows) {
  auto table = std::make_unique<AchievementDataConfig>();
  for (const Row& r : rows) {
    auto record = std::make_unique<AchievementData>();
    record->ID = r.id;
    record->Type = static_cast<int>(r.type);
    record->Value = r.value;
    record->Icon = "Ach_Test";
    record->AwardTip = r.tip;
    record->AwardBomb = r.bomb;
    record->AwardUndo = r.undo;
    record->AwardSwap = r.swap;
    record->NameCN = "成就" + std::to_string(r.id);
    table->AddData(std::move(record));
  }
  return table;
}

// Stands in for the screen and notes the IDs in the order shown, so a test can check the sequence
// as well as the set.
class RecordingView final : public IAchievementView {
 public:
  void ShowCompletion(const AchievementData& record) override { shown.push_back(record.ID); }
  std::vector<uint32_t> shown;
};

// Gives out its board for Classic and null for the other modes. It does not own the board; the
// test keeps it alive.
class LevelWithBoard final : public ILevelManager {
 public:
  void LevelSuccess() override {}
  void LevelFailed() override {}
  MapBase* CurrentMap() const override { return board; }
  MapBase* BoardOf(EGameMode mode) const override { return mode == EGameMode::Classic ? board : nullptr; }
  MapBase* board = nullptr;
};

// Drives a manager through complete runs. Start builds a table and a manager, and Restart replaces
// only the manager, so the table, the settings store and the IDs noted by the view carry over from
// one run to the next.
class AchieveManagerTest : public ::testing::Test {
 protected:
  void Start(const std::vector<Row>& rows) {
    table = Table(rows);
    Restart();
  }
  // A new run on the same settings store.
  void Restart() {
    manager = std::make_unique<TestManager>();
    // The manager gets a plain pointer, so the fixture must keep the table alive for as long as
    // the manager.
    manager->Initialize(table.get());
    manager->SetView(&view);
  }
  void Trigger(AchievementType type, int value = 0, EGameMode mode = EGameMode::Classic) {
    manager->TriggerEnter(type, value, mode);
  }
  int Progress(AchievementType type) const { return manager->GetAchieveProgress(static_cast<int>(type)); }
  // Falls back to -1, which tells a key that was never written from a stored zero.
  int StoredInt(const std::string& key) const { return ctx.store.GetInt(key, -1); }

  // The manager's constructor is protected (a Singleton); a test makes its own.
  struct TestManager : AchieveManager {};

  // Members are destroyed in reverse order, so the store and the table declared here outlive the
  // manager that uses them.
  TestContext ctx;
  std::unique_ptr<AchievementDataConfig> table;
  std::unique_ptr<TestManager> manager;
  RecordingView view;
};

// Follows one counter past two targets. The tenth merge completes ID 1, which raises the
// completion counter to 1 and so completes ID 3 within the same trigger. Ninety more merges reach
// 100 and complete ID 2.
TEST_F(AchieveManagerTest, TenthMergeCompletesTheFirstTargetAndCountsAsACompletion) {
  Start({{1, AchievementType::TotalMerge, 10, 1},
         {2, AchievementType::TotalMerge, 100, 2},
         {3, AchievementType::CompleteAchieve, 1, 0, 1}});
  // Nine merges stay one short of the target of ten, so nothing may be shown yet.
  for (int i = 0; i < 9; ++i) Trigger(AchievementType::TotalMerge);
  EXPECT_TRUE(view.shown.empty());
  Trigger(AchievementType::TotalMerge);
  // The merge target first, then the completion it caused, inside the same call.
  EXPECT_EQ(view.shown, (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(Progress(AchievementType::CompleteAchieve), 1);
  for (int i = 0; i < 90; ++i) Trigger(AchievementType::TotalMerge);
  EXPECT_EQ(view.shown, (std::vector<uint32_t>{1, 3, 2}));
  // Three achievements are complete but the counter stands at 2, because ID 3 is of the counting
  // kind itself. Counting it too would let such an achievement feed its own kind.
  EXPECT_EQ(Progress(AchievementType::CompleteAchieve), 2) << "CompleteAchieve itself is not counted";
  EXPECT_TRUE(manager->UncompletedList.empty());
  EXPECT_EQ(manager->CompletedList.size(), 3u);
  // Progress is stored under the name of the kind, state under the ID of the single achievement.
  EXPECT_EQ(StoredInt("AchievementProgress_TotalMerge"), 100);
  EXPECT_EQ(StoredInt("AchievementState_2"), 1);
}

TEST_F(AchieveManagerTest, TwoTargetsMetByOneTriggerCompleteTogether) {
  Start({{1, AchievementType::BestScore, 500, 1}, {2, AchievementType::BestScore, 600, 0, 1}});
  // 612 passes both 500 and 600, so one trigger has to complete both rows.
  Trigger(AchievementType::BestScore, 612);
  // Walked from the end of the list.
  EXPECT_EQ(view.shown, (std::vector<uint32_t>{2, 1}));
  EXPECT_TRUE(manager->GetAchievementState(1));
  EXPECT_TRUE(manager->GetAchievementState(2));
}

// A series of reported times with the progress and state expected after the last one, against a
// target of 300.
struct TimerCase {
  std::vector<int> wins;  // the mode's best time reported after each win
  int progress;
  bool completed;
};

class BestTimerTest : public AchieveManagerTest, public ::testing::WithParamInterface<TimerCase> {};

// Unlike the other counters, this one keeps the smallest time, and zero means that no time exists.
// For 400, 250, 500 the progress goes to 400, then to 250, which completes the target, and the
// slower 500 changes nothing. Exactly 300 also completes it.
TEST_P(BestTimerTest, LowerIsBetterAndZeroIsNoTime) {
  Start({{1, AchievementType::BestTimer, 300}});
  for (int best : GetParam().wins) Trigger(AchievementType::BestTimer, best);
  EXPECT_EQ(Progress(AchievementType::BestTimer), GetParam().progress);
  EXPECT_EQ(manager->GetAchievementState(1), GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(Wins, BestTimerTest,
                         ::testing::Values(TimerCase{{400}, 400, false}, TimerCase{{400, 250}, 250, true},
                                           TimerCase{{400, 250, 500}, 250, true}, TimerCase{{0}, 0, false},
                                           // A report of 0 must not wipe a time already reached.
                                           TimerCase{{400, 0}, 400, false}, TimerCase{{300}, 300, true}));

// Covers three runs on one store. Reading progress back is not enough to complete an achievement,
// even when the value already meets the target; its own kind has to change first.
TEST_F(AchieveManagerTest, StoredProgressCountsOnlyAfterItsNextChange) {
  Start({{1, AchievementType::TotalWinGame, 1}, {2, AchievementType::TotalWinGame, 2}});
  Trigger(AchievementType::TotalWinGame);
  ASSERT_EQ(view.shown, (std::vector<uint32_t>{1}));

  Restart();
  EXPECT_TRUE(manager->GetAchievementState(1)) << "states read back";
  EXPECT_FALSE(manager->GetAchievementState(2));
  EXPECT_EQ(Progress(AchievementType::TotalWinGame), 1) << "progress read back";
  // Written between two runs, so the next Restart reads 5 against a target of 2 for ID 2.
  ctx.store.SetInt("AchievementProgress_TotalWinGame", 5);  // met, but not changed in this run
  Restart();
  Trigger(AchievementType::BestScore, 10);  // another kind's trigger runs the check too
  // The view is kept across restarts, so the one entry is still ID 1 from the first run.
  EXPECT_EQ(view.shown.size(), 1u);
  Trigger(AchievementType::TotalWinGame);
  EXPECT_EQ(view.shown, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(manager->CompletedList.back()->ID, 2u);
}

TEST_F(AchieveManagerTest, AnyNonZeroStoredStateIsCompleted) {
  // Must be written before Start, because the states are read while the manager is being
  // initialised.
  ctx.store.SetInt("AchievementState_1", 2);
  Start({{1, AchievementType::TotalWinGame, 1}, {2, AchievementType::TotalWinGame, 3}});
  EXPECT_TRUE(manager->GetAchievementState(1));
  ASSERT_EQ(manager->AchieveList.size(), 2u);
  // Only ID 2 is left open, while AchieveList still holds both records.
  EXPECT_EQ(manager->UncompletedList.size(), 1u);
}

// The numbers in the log lines are the values of the kinds: 8 for TotalGameTimer and 3 for
// BestScore. Neither is in the table, so there is no counter to change, and reading one gives 0
// together with an error line.
TEST_F(AchieveManagerTest, KindsWithoutAnAchievementLogAndChangeNothing) {
  Start({{1, AchievementType::TotalWinGame, 1}});
  Log::ScopedCapture log;
  Trigger(AchievementType::TotalGameTimer);
  EXPECT_TRUE(log.Contains("AddAchieveProgress ERROR : 8"));
  manager->SetAchieveProgress(static_cast<int>(AchievementType::BestScore), 5);
  EXPECT_TRUE(log.Contains("SetAchieveProgress ERROR : 3"));
  EXPECT_EQ(manager->GetAchieveProgress(static_cast<int>(AchievementType::BestScore)), 0);
  EXPECT_TRUE(log.Contains("GetAchieveProgress ERROR : 3"));
  EXPECT_TRUE(view.shown.empty());
  EXPECT_EQ(StoredInt("AchievementProgress_TotalGameTimer"), -1) << "no key for a kind without a counter";
}

// Uses a real MapSaver, and the test connects neither object to the other by hand. Easy mode is
// enough here, since total merges and best score are counted outside the three run modes as well.
TEST_F(AchieveManagerTest, TheRecordKeeperReportsThroughTheBoardSeam) {
  Start({{1, AchievementType::TotalMerge, 3},
         {2, AchievementType::BestScore, 100},
         {3, AchievementType::TotalGameTimer, 100},
         {4, AchievementType::BestTimer, 600}});
  MapSaver saver(EGameMode::Easy);
  saver.DoMerge(true);
  saver.DoMerge(true);
  saver.DoMerge(false);  // an undo counts towards the merges made as well
  // The two sides count differently: the saver's own statistic goes up twice and down once to 1,
  // while the achievement counter rises on all three calls and reaches its target of 3.
  EXPECT_EQ(saver.Statistic().TotalMerge.Value(), 1);
  EXPECT_EQ(Progress(AchievementType::TotalMerge), 3);
  // 120 passes the best score target of 100, which accounts for ID 2 in the list below.
  saver.ChangeScore(120);
  saver.LevelSuccess();
  EXPECT_EQ(view.shown, (std::vector<uint32_t>{1, 2})) << "a best time of 0 s completes nothing";
}

// The longest runs without tip or undo are read from the statistics of the board, not passed in
// the trigger. The test sets them by hand and then sends a merge to have them picked up.
TEST_F(AchieveManagerTest, MergesRaiseTheRunsOfClassicDynamicAndSurvivalOnly) {
  Start({{1, AchievementType::TotalMerge, 1000},
         {2, AchievementType::MergeWithoutTip, 50},
         {3, AchievementType::MergeWithoutUndo, 80}});
  Map_Classic board;
  board.Awake();
  LevelWithBoard level;
  level.board = &board;
  // Makes the board reachable through the level seam, where it can be asked for by game mode.
  BoardSeams::Get().SetLevel(&level);
  board.GetMapSaver().Statistic().MaxStepWithoutTip.SetValue(60);
  board.GetMapSaver().Statistic().MaxStepWithoutUndo.SetValue(20);

  Trigger(AchievementType::TotalMerge, 0, EGameMode::Easy);
  EXPECT_EQ(Progress(AchievementType::MergeWithoutTip), 0) << "easy games skip the runs";
  // The same trigger in Classic takes over both runs: 60 passes the target of 50 and completes ID
  // 2, while 20 stays below 80.
  Trigger(AchievementType::TotalMerge, 0, EGameMode::Classic);
  EXPECT_EQ(Progress(AchievementType::MergeWithoutTip), 60);
  EXPECT_EQ(Progress(AchievementType::MergeWithoutUndo), 20);
  EXPECT_EQ(view.shown, (std::vector<uint32_t>{2}));
  // Lowers the board's value below the 20 already recorded, to show that the next merge does not
  // copy it over.
  board.GetMapSaver().Statistic().MaxStepWithoutUndo.SetValue(10);
  Trigger(AchievementType::TotalMerge, 0, EGameMode::Classic);
  EXPECT_EQ(Progress(AchievementType::MergeWithoutUndo), 20) << "a run's record never goes down";
  // The seam is shared by all tests and holds a pointer to a local object, so it must be cleared
  // before that object goes out of scope.
  BoardSeams::Get().SetLevel(nullptr);
}

}  // namespace
}  // namespace tenfold
