// The records screens on the real templates: a completion's banner and reward
// box with their timings and the props they grant, the achievements list and
// its description, the statistics lines, tabs and chart, and the menu's two
// buttons that open them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "board/records/MapSaver.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "foundation/Main.h"
#include "play/player/PlayerData.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/records/AchievementPopups.h"
#include "screens/records/AchievementProgress.h"
#include "screens/records/AchievementRewardUI.h"
#include "screens/records/AchievementTipUI.h"
#include "screens/records/AchievementUI.h"
#include "screens/records/HistoryChart.h"
#include "screens/records/PendingAchievementAward.h"
#include "screens/records/StatisticsFormat.h"
#include "screens/records/StatisticsUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// One achievement of the test table: the best score it asks for and the props it awards. The order
// tip, bomb, undo, swap is also that of the box's totals and of the stored pending award.
struct Award {
  uint32_t id;
  int value;
  int tip, bomb, undo, swap;
};

class RecordsScreensTest : public ScreensFixture {
 protected:
  // Best-score achievements with the given targets and awards.
  void UseTable(const std::vector<Award>& awards) {
    auto table = std::make_unique<AchievementDataConfig>();
    for (const Award& a : awards) {
      auto record = std::make_unique<AchievementData>();
      record->ID = a.id;
      record->Type = static_cast<int>(AchievementType::BestScore);
      record->Value = a.value;
      record->Icon = "Ach_Score";
      record->AwardTip = a.tip;
      record->AwardBomb = a.bomb;
      record->AwardUndo = a.undo;
      record->AwardSwap = a.swap;
      // The texts carry the id, so a check can tell which record is on screen and which of its
      // descriptions: for id 2 these are 名2, 要做2 while it is open and 做到2 once it is completed.
      record->NameCN = "名" + std::to_string(a.id);
      record->DesProCN = "要做" + std::to_string(a.id);
      record->DesEndCN = "做到" + std::to_string(a.id);
      table->AddData(std::move(record));
    }
    // The order matters: the table is handed over before Initialize, so that the manager starts
    // from these records, and the view is set last, so that completions reach the banner and the
    // reward box.
    ConfigManager::Instance().SetAchievementConfig(std::move(table));
    AchieveManager::Instance().Initialize();
    AchieveManager::Instance().SetView(&AchievementPopups::Instance());
  }
  // Runs whole frames of 1/60 s until s is reached. The small tolerance keeps the rounding error
  // of the summed steps from adding a frame, so 1.5 s is 90 frames. A time that is no whole number
  // of frames is rounded up.
  void Seconds(float s) {
    for (float t = 0; t < s - 1e-4f; t += 1.f / 60) Frame();
  }
  int Props(EPropType type) { return PlayerData::Instance().GetPropCount(type); }
  UIManager& ui() { return UIManager::Instance(); }
  // Looked up at each call, so a test holds no pointer to a screen that has since been destroyed.
  AchievementTipUI* tip() { return ui().GetGameUI<AchievementTipUI>(); }
  AchievementRewardUI* reward() { return ui().GetGameUI<AchievementRewardUI>(); }
};

TEST_F(RecordsScreensTest, TwoCompletionsBannerInTurnAndTheBoxGrantsTheirSumAfterATap) {
  UseTable({{1, 500, 1, 0, 0, 0}, {2, 600, 0, 1, 2, 1}});
  const int tips = Props(EPropType::Tip), booms = Props(EPropType::Boom), undos = Props(EPropType::Undo),
            swaps = Props(EPropType::Swap);
  // 612 is above both targets, 500 and 600, so this one report completes both achievements.
  AchieveManager::Instance().TriggerEnter(AchievementType::BestScore, 612);
  ASSERT_TRUE(Showing("AchievementTipUI"));
  ASSERT_TRUE(Showing("AchievementRewardUI"));
  EXPECT_EQ(TextOf("AchievementTipUI", "Banner/Name"), "名2") << "the list is walked from its end";
  EXPECT_EQ(TextOf("AchievementTipUI", "Banner/Des"), "做到2");
  EXPECT_EQ(tip()->Waiting(), 1u);
  // Added up over both awards: tip 1 + 0, bomb 0 + 1, undo 0 + 2, swap 0 + 1.
  EXPECT_EQ(reward()->Totals(), (std::array<int, 4>{1, 1, 2, 1}));
  EXPECT_TRUE(Shown("AchievementRewardUI", "MultipleTip"));
  EXPECT_EQ(TextOf("AchievementRewardUI", "Items/Undo/Num"), "+2");

  Tap("AchievementRewardUI", "Box");
  EXPECT_TRUE(Showing("AchievementRewardUI")) << "the box takes no tap before 1.5 s";
  Seconds(1.5f);
  Tap("AchievementRewardUI", "Box");
  EXPECT_FALSE(Shown("AchievementRewardUI", "MultipleTip"));
  EXPECT_EQ(Props(EPropType::Tip), tips) << "nothing is granted before the box has closed";
  Seconds(0.5f);
  EXPECT_FALSE(Showing("AchievementRewardUI"));
  EXPECT_TRUE(Showing("FlyPropUI")) << "the props fly to their buttons";
  EXPECT_EQ(Props(EPropType::Tip), tips) << "and reach the stock only when they land";
  // The closed screen can still be asked, since closing it does not destroy it.
  EXPECT_EQ(reward()->RecordCount(), 0u) << "closing forgets the totals";
  // The stored copy has to go once the flight has taken over, or GrantLeftOver would give the same
  // props a second time at the next start.
  EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "") << "handed to the flight";
  Seconds(1.4f);
  EXPECT_EQ(Props(EPropType::Tip), tips + 1);
  EXPECT_EQ(Props(EPropType::Boom), booms + 1);
  EXPECT_EQ(Props(EPropType::Undo), undos + 2);
  EXPECT_EQ(Props(EPropType::Swap), swaps + 1);

  // 0.3 s in, 2 s shown, 0.3 s out per banner: about 3.5 s have passed.
  EXPECT_EQ(TextOf("AchievementTipUI", "Banner/Name"), "名1");
  EXPECT_TRUE(Showing("AchievementTipUI"));
  // The second banner begins at about 2.6 s and is gone at about 5.2 s. This brings the time since
  // the completion to about 5.4 s.
  Seconds(2.f);
  EXPECT_FALSE(Showing("AchievementTipUI"));
}

TEST_F(RecordsScreensTest, TheBannerSlidesInStaysTwoSecondsAndSlidesOut) {
  UseTable({{1, 10, 1, 0, 0, 0}});
  AchieveManager::Instance().TriggerEnter(AchievementType::BestScore, 10);
  Node* banner = Widget("AchievementTipUI", "Banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_FLOAT_EQ(banner->Transform().anchoredPosition.y, AchievementTipUI::kHiddenHeight);
  Seconds(0.35f);
  // The resting height is measured and not written down here, so the template may move the banner
  // as long as it rests below the top edge.
  const float shown = banner->Transform().anchoredPosition.y;
  EXPECT_LT(shown, 0.f) << "below the top edge while shown";
  // Now at 2.15 s, shortly before the slide out begins at 2.3 s.
  Seconds(1.8f);
  EXPECT_FLOAT_EQ(banner->Transform().anchoredPosition.y, shown) << "still for 2 s";
  // Now at 2.65 s, just past the end of the slide out at 2.6 s.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(banner->Transform().anchoredPosition.y, AchievementTipUI::kHiddenHeight);
}

TEST_F(RecordsScreensTest, ReducedMotionCutsTheSlidesButKeepsTheTimings) {
  // Set before the achievement completes, so that it already holds when the banner and the box
  // start to move.
  tc.store.SetInt(Accessibility::kReducedMotionKey, 1);
  UseTable({{1, 10, 1, 0, 0, 0}});
  AchieveManager::Instance().TriggerEnter(AchievementType::BestScore, 10);
  Frames(Accessibility::kReducedMotionFrames + 2);
  Node* banner = Widget("AchievementTipUI", "Banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_LT(banner->Transform().anchoredPosition.y, 0.f) << "in place after a few frames";
  EXPECT_FLOAT_EQ(Widget("AchievementRewardUI", "Box")->Transform().localScale.x, 1.f);
  Tap("AchievementRewardUI", "Box");
  EXPECT_TRUE(Showing("AchievementRewardUI")) << "still no tap before 1.5 s";
  Seconds(1.7f);
  EXPECT_TRUE(Showing("AchievementTipUI")) << "still shown for 2 s";
  // About 2.2 s after the completion. A banner with its full slides would stay until 2.6 s, so
  // being gone now shows that the slides were cut while the two seconds were kept.
  Seconds(0.5f);
  EXPECT_FALSE(Showing("AchievementTipUI"));
}

TEST_F(RecordsScreensTest, AnAchievementWithoutAwardsShowsAnEmptyBoxThatClosesOnATap) {
  UseTable({{1, 10, 0, 0, 0, 0}});
  const int tips = Props(EPropType::Tip);
  AchieveManager::Instance().TriggerEnter(AchievementType::BestScore, 10);
  ASSERT_TRUE(Showing("AchievementRewardUI"));
  for (const char* cell : {"Items/Tip", "Items/Bomb", "Items/Undo", "Items/Swap"})
    EXPECT_FALSE(Shown("AchievementRewardUI", cell)) << cell;
  Seconds(1.5f);
  // The tap goes to the shade this time and not to the box: either one closes the reward.
  Tap("AchievementRewardUI", "Shade");
  Seconds(0.5f);
  EXPECT_FALSE(Showing("AchievementRewardUI"));
  EXPECT_FALSE(Showing("FlyPropUI")) << "nothing to fly";
  EXPECT_EQ(Props(EPropType::Tip), tips);
}

TEST_F(RecordsScreensTest, PropsWaitingForTheTapAreNeverLost) {
  UseTable({{1, 10, 2, 0, 1, 0}});
  const int tips = Props(EPropType::Tip), undos = Props(EPropType::Undo);
  AchieveManager::Instance().TriggerEnter(AchievementType::BestScore, 10);
  EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "2,0,1,0") << "kept until the tap";
  // The screens are discarded (a theme change) before the box was taken.
  ui().DestroyAllGameUI();
  // No frame has run since the screens were destroyed, so the props are granted right there,
  // without a flight.
  EXPECT_EQ(Props(EPropType::Tip), tips + 2);
  EXPECT_EQ(Props(EPropType::Undo), undos + 1);
  EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "");

  // A run that ended with the box still waiting: the next start gives them.
  struct Case {
    // stored is what an earlier run left behind. tip and undo are the props it has to add, both 0
    // where the text is refused.
    const char* stored;
    int tip, undo;
  };
  // The text has to be four numbers, none below 0, or nothing of it is granted: "3,0,1" adds no
  // tips although its first number can be read. A refused text is removed as well, so it is not
  // tried again at each start.
  for (const Case& c : {Case{"3,0,1,0", 3, 1}, Case{"3,0,1", 0, 0}, Case{"x,1,1,1", 0, 0}, Case{"", 0, 0},
                        Case{"-5,0,0,0", 0, 0}}) {
    // Read anew for each case, because the cases before may have added to the stock.
    const int before = Props(EPropType::Tip), undoBefore = Props(EPropType::Undo);
    tc.store.SetString(PendingAchievementAward::kKey, c.stored);
    PendingAchievementAward::GrantLeftOver();
    EXPECT_EQ(Props(EPropType::Tip), before + c.tip) << c.stored;
    EXPECT_EQ(Props(EPropType::Undo), undoBefore + c.undo) << c.stored;
    EXPECT_EQ(tc.store.GetString(PendingAchievementAward::kKey, ""), "") << "given once: " << c.stored;
  }
}

TEST_F(RecordsScreensTest, TheListShowsEveryAchievementGreyUntilCompletedAndOpensItsDescription) {
  // The targets lie far apart, so that the score of 700 reported below completes the first and
  // leaves the second open.
  UseTable({{1, 500, 1, 0, 0, 0}, {2, 100000, 0, 2, 0, 1}});
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Btm/Achieve");
  ASSERT_TRUE(Showing("AchievementUI"));
  // Kept while the screen is closed and shown again, which works because closing keeps the same
  // screen object. Its rows have to be refreshed on showing.
  auto* list = ui().GetGameUI<AchievementUI>();
  ASSERT_EQ(list->Rows().size(), 2u);
  // The ending _2 marks the grey picture of an open achievement. Once it is completed the row uses
  // the icon's plain name.
  EXPECT_EQ(list->Rows()[0].icon->sprite, "Image/Ach_Score_2");
  EXPECT_EQ(TextOf("AchievementUI", "Summary"), "已完成 0/2");
  ui().CloseGameUI("AchievementUI");

  AchieveManager::Instance().TriggerEnter(AchievementType::BestScore, 700);
  Seconds(1.5f);
  Tap("AchievementRewardUI", "Box");  // the reward box covers everything until it is taken
  // Long enough for the box to close, the props to land and the banner to leave before the list is
  // opened.
  Seconds(2.f);
  ui().ShowGameUI("AchievementUI");
  EXPECT_EQ(list->Rows()[0].icon->sprite, "Image/Ach_Score");
  EXPECT_EQ(list->Rows()[0].name->color, AchievementUI::kCompletedColour);
  EXPECT_EQ(list->Rows()[1].name->color, Rgba::White());
  EXPECT_EQ(TextOf("AchievementUI", "Summary"), "已完成 1/2");

  Tap("AchievementUI", "List/Viewport/Content/Item2");
  ASSERT_TRUE(Showing("AchievementDesUI"));
  EXPECT_EQ(TextOf("AchievementDesUI", "BG/Name"), "名2");
  EXPECT_EQ(TextOf("AchievementDesUI", "BG/Des"), "要做2");
  EXPECT_FALSE(Shown("AchievementDesUI", "BG/Awards/Tip")) << "an award of 0 is hidden";
  EXPECT_EQ(TextOf("AchievementDesUI", "BG/Awards/Bomb/Num"), "+2");
  EXPECT_FALSE(Shown("AchievementDesUI", "BG/Awards/Bomb/Got"));
  EXPECT_EQ(TextOf("AchievementDesUI", "BG/Progress/Text"), "700 / 100000") << "how far the player is";
  // Closes the description and leaves the list open beneath it, which the next tap relies on.
  Main::Instance().OnBackKey();
  Frame();
  EXPECT_FALSE(Showing("AchievementDesUI"));
  Tap("AchievementUI", "List/Viewport/Content/Item1");
  EXPECT_EQ(TextOf("AchievementDesUI", "BG/Des"), "做到1");
  EXPECT_TRUE(Shown("AchievementDesUI", "BG/Awards/Tip/Got")) << "received once completed";
  EXPECT_FALSE(Shown("AchievementDesUI", "BG/Progress"));
  Tap("AchievementDesUI", "BG/Close");
  // The description was closed by its button this time. Had its back-key entry stayed behind, this
  // key would go to that entry and the list would remain open.
  Main::Instance().OnBackKey();
  Frame();
  EXPECT_FALSE(Showing("AchievementUI"));
}

TEST_F(RecordsScreensTest, StatisticsShowEachModesLinesAndItsRecentGames) {
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Btm/Rank");
  ASSERT_TRUE(Showing("StatisticsUI"));
  // A new installation: every line 0, the times 00:00, no games yet.
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line" + std::to_string(i) + "/Value"), "0");
  EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line7/Value"), "0:00:00");
  EXPECT_TRUE(Shown("StatisticsUI", "Chart/Empty"));
  ui().CloseGameUI("StatisticsUI");

  // A reference into the map's own record, so the values set here are the ones the screen reads.
  // The local name hides the fixture's easy, hence this-> where the map is meant.
  StatisticData& easy = this->easy->GetMapSaver().Statistic();
  easy.WinGameCount.SetValue(3);
  easy.BestScore.SetValue(612);
  easy.BestTimer.SetValue(95);
  easy.TotalTimer.SetValue(3725);
  // Ends one easy game with a score of 80. That gives the chart its single bar, while the best
  // score stays 612 and the games won stay 3.
  this->easy->GetMapSaver().ChangeScore(80);
  this->easy->GetMapSaver().LevelFailed();
  ui().ShowGameUI("StatisticsUI");
  EXPECT_EQ(TextOf("StatisticsUI", "Tabs/Easy/Face/Score"), "612");
  EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line1/Value"), "0") << "classic is still selected";
  Tap("StatisticsUI", "Tabs/Easy");
  EXPECT_TRUE(Shown("StatisticsUI", "Tabs/Easy/Face/On"));
  EXPECT_FALSE(Shown("StatisticsUI", "Tabs/Classic/Face/On"));
  EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line1/Value"), "3");
  // 95 s is 1 min 35 s, and the 3725 s of the next line are 3600 + 2 * 60 + 5.
  EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line7/Value"), "0:01:35");
  EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line8/Value"), "1:02:05");
  EXPECT_FALSE(Shown("StatisticsUI", "Chart/Empty"));
  ASSERT_EQ(Widget("StatisticsUI", "Chart/Plot/Bars")->ChildCount(), 1u);

  // Each line's filler takes the room its two texts leave.
  Node* filler = Widget("StatisticsUI", "Lines/Line8/Filler");
  // Written with its namespace because a plain Text means the fixture's function that looks up a
  // text by its number.
  const float title =
      Widget("StatisticsUI", "Lines/Line8/Title")->GetComponent<tenfold::Text>()->PreferredWidth();
  const float value =
      Widget("StatisticsUI", "Lines/Line8/Value")->GetComponent<tenfold::Text>()->PreferredWidth();
  EXPECT_FLOAT_EQ(filler->Transform().sizeDelta.x, 480.f - title - value);

  // Showing the screen again with easy selected reads easy's lines afresh.
  ui().CloseGameUI("StatisticsUI");
  // Changed while the screen is closed, so a screen that kept the lines of its first showing would
  // still say 3.
  easy.WinGameCount.SetValue(4);
  ui().ShowGameUI("StatisticsUI");
  EXPECT_EQ(TextOf("StatisticsUI", "Lines/Line1/Value"), "4");
  Main::Instance().OnBackKey();
  Frame();
  EXPECT_FALSE(Showing("StatisticsUI"));
}

// A survival game is never won and removes no rows: its tab leaves out games
// won, rows removed and the best (winning) time, and the other five lines
// close up from the top.
TEST_F(RecordsScreensTest, TheSurvivalTabLeavesOutTheLinesItCanNeverFill) {
  ui().ShowGameUI("StatisticsUI");
  // Measured from the first two lines while all eight are in place. The checks below take the
  // lines to be evenly spaced.
  const float top = Widget("StatisticsUI", "Lines/Line1")->Transform().anchoredPosition.y;
  const float step = Widget("StatisticsUI", "Lines/Line2")->Transform().anchoredPosition.y - top;
  Tap("StatisticsUI", "Tabs/Survival");
  EXPECT_FALSE(Shown("StatisticsUI", "Lines/Line1"));
  EXPECT_FALSE(Shown("StatisticsUI", "Lines/Line4"));
  EXPECT_FALSE(Shown("StatisticsUI", "Lines/Line7"));
  // The lines that remain, from the top: Line2 moves up to row 0, where Line1 was, and Line8 ends
  // at row 4, which is top + 4 * step.
  const int shown[] = {2, 3, 5, 6, 8};
  for (int row = 0; row < 5; ++row) {
    const std::string line = "Lines/Line" + std::to_string(shown[row]);
    EXPECT_TRUE(Shown("StatisticsUI", line)) << line;
    EXPECT_FLOAT_EQ(Widget("StatisticsUI", line)->Transform().anchoredPosition.y, top + step * row) << line;
  }
  // Another mode has all eight again, in their places.
  Tap("StatisticsUI", "Tabs/Classic");
  // Showing the lines again is not enough, they also have to move back: Line8 goes from row 4 to
  // row 7.
  for (int i = 1; i <= 8; ++i) {
    const std::string line = "Lines/Line" + std::to_string(i);
    EXPECT_TRUE(Shown("StatisticsUI", line)) << line;
    EXPECT_FLOAT_EQ(Widget("StatisticsUI", line)->Transform().anchoredPosition.y, top + step * (i - 1)) << line;
  }
}

TEST(AchievementRewardSourceTest, NamesTheModeWithTheEasyModeAsCasual) {
  EXPECT_EQ(AchievementRewardUI::Source(EGameMode::Classic), "achievement_Classic");
  EXPECT_EQ(AchievementRewardUI::Source(EGameMode::Survival), "achievement_Survival");
  EXPECT_EQ(AchievementRewardUI::Source(EGameMode::Easy), "achievement_Casual");
}

TEST(AchievementProgressTest, CountsAndTimesAgainstTheTarget) {
  struct Case {
    AchievementType type;
    int target, progress;
    float fraction;
    const char* text;
  };
  // Counts stop at the target, so 250 of 100 reads 100 / 100, and a negative count reads 0. A best
  // time works the other way round, since less is better: 600 s against a target of 300 s is 300 /
  // 600, or half way, and the text keeps the real time. A best time of 0 means there is none yet
  // and is shown as dashes.
  const Case cases[] = {
      {AchievementType::TotalMerge, 100, 37, 0.37f, "37 / 100"},
      {AchievementType::TotalMerge, 100, 250, 1.f, "100 / 100"},
      {AchievementType::TotalGameTimer, 3600, 754, 754.f / 3600, "0:12:34 / 1:00:00"},
      {AchievementType::BestTimer, 300, 0, 0.f, "-:--:-- / 0:05:00"},
      {AchievementType::BestTimer, 300, 600, 0.5f, "0:10:00 / 0:05:00"},
      {AchievementType::CompleteAchieve, 5, -3, 0.f, "0 / 5"},
  };
  for (const Case& c : cases) {
    AchievementData record;
    record.Type = static_cast<int>(c.type);
    record.Value = c.target;
    const AchievementProgressView view = DescribeProgress(record, c.progress);
    EXPECT_FLOAT_EQ(view.fraction, c.fraction) << c.text;
    EXPECT_EQ(view.text, c.text);
  }
}

TEST(StatisticsFormatTest, TimesAndFillers) {
  struct Case {
    // The last case is 360001 s, a hundred hours and one second: the hours are neither wrapped at
    // a day nor cut to two digits. A negative time reads as zero.
    int seconds;
    const char* text;
  };
  // The game screen's form, so a time reads the same on both screens.
  for (const Case& c : {Case{0, "0:00:00"}, Case{95, "0:01:35"}, Case{3725, "1:02:05"}, Case{-4, "0:00:00"},
                        Case{6000 * 60 + 1, "100:00:01"}})
    EXPECT_EQ(StatisticsFormat::Time(c.seconds), c.text) << c.seconds;
  EXPECT_FLOAT_EQ(StatisticsFormat::FillerWidth(200, 80), 200);
  EXPECT_FLOAT_EQ(StatisticsFormat::FillerWidth(400, 120), 0) << "never negative";
}

TEST(HistoryChartTest, DrawsTheNewestGamesAgainstTheBestShown) {
  std::vector<GameRecord> games;
  // Scores rise with age reversed: 1 is the oldest game and 40, at the end of the list, the
  // newest.
  for (int i = 1; i <= 40; ++i) games.push_back({i, i, i % 2 == 0});
  const auto shown = HistoryChart::Shown(games);
  ASSERT_EQ(shown.size(), HistoryChart::kShownGames);
  // The ten oldest games, with scores 1 to 10, are dropped, and the rest keep their order with the
  // oldest in front.
  EXPECT_EQ(shown.front().score, 11);
  EXPECT_FLOAT_EQ(HistoryChart::BarHeight(40, 40, 160), 160);
  // Height grows in proportion to the best score shown: 20 of 40 is half of 160.
  EXPECT_FLOAT_EQ(HistoryChart::BarHeight(20, 40, 160), 80);
  EXPECT_FLOAT_EQ(HistoryChart::BarHeight(0, 40, 160), HistoryChart::kMinBarHeight) << "a 0 still shows";
  // With nothing but zeros the best is 0 too. The lowest height has to come out here instead of a
  // division by zero.
  EXPECT_FLOAT_EQ(HistoryChart::BarHeight(0, 0, 160), HistoryChart::kMinBarHeight);
}

}  // namespace
}  // namespace tenfold::test
