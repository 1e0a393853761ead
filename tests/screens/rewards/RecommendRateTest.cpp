// The home screen's two prompts: the mode recommendation (its conditions,
// its days and the buttons' order) and the rating prompt (its thirty
// minutes, once per day number, and what the stars do).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../ScreensFixture.h"
#include "foundation/CalendarClock.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "play/player/HintManager.h"
#include "play/rewards/RateManager.h"
#include "play/rewards/RecommendModeManager.h"
#include "engine/scene/Button.h"
#include "screens/rewards/RateUI.h"
#include "screens/rewards/RecommendModeUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Asks both prompts whether they are due, at moments the tests choose on a calendar clock they set
// themselves. The recommendation tests write counts and dates straight into the store, have the
// manager read them again, and then ask. Asking is not free of effects: a yes uses up that day, so
// the order of the checks inside a test matters. The rating tests build up play time in frames or
// set the state directly, then press the widgets of the opened screen.
class RecommendTest : public ScreensFixture {
 protected:
  RecommendModeManager& rec() { return RecommendModeManager::Instance(); }
  // Stored counts for Classic, Dynamic, Survival, Easy, the last showing's
  // day and the games played to their end, read again.
  void Stored(std::array<int, 4> counts, const std::string& lastShown, int finished = 1) {
    const char* names[] = {"Classic", "Dynamic", "Survival", "Easy"};
    // The names above must stay in the order the callers use for their counts: {3, 1, 2, 0} stores
    // Classic 3, Dynamic 1, Survival 2 and Easy 0.
    for (int i = 0; i < 4; ++i) tc.store.SetInt(std::string("_playModeCount_") + names[i], counts[i]);
    tc.store.SetString(RecommendModeManager::kDateKey, lastShown);
    tc.store.SetInt(RecommendModeManager::kFinishedKey, finished);
    // Has to come after the writes: the manager is a singleton and would otherwise go on with the
    // counts of its last read.
    rec().Initialize();
  }
  // A true answer also stores the day under kDateKey, so the same question later that day is
  // answered false. The clock stays at the given moment for whatever runs next.
  bool DueAt(int month, int day, int hour, int minute = 0, int second = 0) {
    CalendarClock::Instance().SetNow(MakeDateTime(2026, month, day, hour, minute, second));
    return rec().IsShowModeRecommend();
  }
};

TEST_F(RecommendTest, NeverDuringTheFirstRun) {
  Main::Instance().RecordFirstLaunch();  // a fresh store: this is the first run
  ASSERT_TRUE(Main::Instance().IsFirstLaunchGame());
  // Zero counts with one finished game would give Zero, as in the once-a-day test, so the first
  // launch is seen to take precedence.
  Stored({0, 0, 0, 0}, "");
  EXPECT_EQ(rec().Condition(), EConditionType::FirstLaunch);
  EXPECT_FALSE(DueAt(3, 5, 9));
}

TEST_F(RecommendTest, NeverBeforeAGamePlayedToItsEnd) {
  // Dynamic's 0 would make the prompt due; the finished count of 0 is what holds it back.
  Stored({3, 0, 1, 2}, "", 0);
  EXPECT_FALSE(DueAt(3, 5, 9));
  // The manager listens to this event, so the stored count goes from 0 to 1 without another
  // Initialize. The refusal above used up no day, and the same moment is now accepted.
  GameManager::Instance().OnGameFinished.Invoke();
  EXPECT_EQ(tc.store.GetInt(RecommendModeManager::kFinishedKey), 1);
  EXPECT_TRUE(DueAt(3, 5, 9));
}

TEST_F(RecommendTest, WithAModeNeverPlayedItIsDueOnceADay) {
  Stored({3, 0, 1, 2}, "");
  // One mode at 0 is enough, whatever the others hold.
  ASSERT_EQ(rec().Condition(), EConditionType::Zero);
  EXPECT_TRUE(DueAt(3, 5, 9));
  Frame(600.f);
  EXPECT_FALSE(DueAt(3, 5, 23, 59)) << "not again that day, however long the game runs";
  EXPECT_TRUE(DueAt(3, 6, 0, 0, 1));
}

TEST_F(RecommendTest, OnceEveryModeIsPlayedItWaitsADayOrTwo) {
  struct Case {
    std::array<int, 4> counts;
    EConditionType condition;
    int firstDueDay;  // of March; last shown on the 10th
  };
  for (const Case& c :
       {Case{{3, 4, 9, 7}, EConditionType::Less5, 11}, Case{{5, 6, 9, 7}, EConditionType::More5, 12}}) {
    SCOPED_TRACE(c.firstDueDay);
    Stored(c.counts, "2026-03-10");
    ASSERT_EQ(rec().Condition(), c.condition);
    EXPECT_FALSE(DueAt(3, 10, 23, 59));
    EXPECT_FALSE(DueAt(3, c.firstDueDay, 0, 0, 0)) << "due only after midnight";
    EXPECT_TRUE(DueAt(3, c.firstDueDay, 0, 0, 1));
    // The yes just above wrote this date; no screen had to be opened for it.
    EXPECT_EQ(tc.store.GetString(RecommendModeManager::kDateKey), "2026-03-" + std::to_string(c.firstDueDay));
    EXPECT_FALSE(DueAt(3, c.firstDueDay, 18)) << "once that day";
  }
}

TEST_F(RecommendTest, GamesStartedCountPerModeAndTheButtonsGoLeastPlayedFirst) {
  Stored({3, 1, 2, 0}, "");
  StartClassic();
  EXPECT_EQ(rec().PlayCount(EGameMode::Classic), 4);
  EXPECT_EQ(tc.store.GetInt("_playModeCount_Classic"), 4);
  GameManager::Instance().BackToMenu();

  UIManager::Instance().ShowGameUI("RecommendModeUI");
  auto* ui = UIManager::Instance().GetGameUI<RecommendModeUI>();
  // The game just started makes the counts Classic 4, Dynamic 1, Survival 2, Easy 0, which sorted
  // upwards gives this order.
  EXPECT_EQ(ui->ShownOrder(), (std::array<EGameMode, 4>{EGameMode::Easy, EGameMode::Dynamic,
                                                        EGameMode::Survival, EGameMode::Classic}));
  int started = -1;
  RecommendModeUI::ClickAction = {[&] { started = 0; }, [&] { started = 1; }, [&] { started = 2; },
                                  [&] { started = 3; }};
  Tap("RecommendModeUI", "Survival");
  EXPECT_EQ(started, 2);
  EXPECT_FALSE(Showing("RecommendModeUI"));
  // ClickAction is static and its lambdas refer to the local variable started, so they must not
  // outlive this test.
  RecommendModeUI::ClickAction = {};
}

class RateTest : public ScreensFixture {
 protected:
  RateManager& rate() { return RateManager::Instance(); }
  void Minutes(int n) {
    for (int i = 0; i < n; ++i) Frame(60.f);
  }
  // Both asks and opens: after a true answer RateUI is on screen, and the tests close it before
  // asking for another day.
  bool ShowOn(int day, int month = 3) {
    CalendarClock::Instance().SetNow(MakeDateTime(2026, month, day, 10));
    return rate().ShowRateUI();
  }
  // A missing widget, or one without a Button, also counts as not interactable, so a false result
  // alone does not prove that the path exists.
  bool Interactable(const std::string& screen, const std::string& path) const {
    const Node* node = Widget(screen, path);
    const Button* button = node ? node->GetComponent<Button>() : nullptr;
    return button && button->IsInteractable();
  }
};

TEST_F(RateTest, DueAfterThirtyMinutesAtMostOncePerDayNumber) {
  Minutes(29);
  EXPECT_EQ(rate().PlayMinutes(), 29);
  EXPECT_FALSE(ShowOn(5));
  // The thirtieth minute is what turns the state to CanGet; at 29 the prompt was still refused.
  Minutes(1);
  EXPECT_EQ(rate().RateState(), EGetRewardState::CanGet);
  EXPECT_TRUE(ShowOn(5));
  UIManager::Instance().CloseGameUI("RateUI");
  EXPECT_FALSE(ShowOn(5));
  EXPECT_TRUE(ShowOn(6));
  UIManager::Instance().CloseGameUI("RateUI");
  EXPECT_TRUE(ShowOn(6, 4)) << "the same day of the next month is another day";
  UIManager::Instance().CloseGameUI("RateUI");
  Minutes(5);
  EXPECT_EQ(rate().PlayMinutes(), 30) << "counted up to 30 only";
}

TEST_F(RateTest, TheBackKeyClosesThePromptAsItsCloseButtonDoes) {
  int exits = 0;
  // The exit is replaced by a counter, so a back key that gets past the prompt shows up as a
  // number.
  Main::Instance().SetExitAction([&exits] { ++exits; });
  rate().SetRateState(EGetRewardState::CanGet);
  // Taken before the prompt opens, so the later comparison shows that closing removes whatever
  // back key handler the prompt added.
  const std::size_t keys = Main::Instance().KeyEscapeCount();
  ASSERT_TRUE(ShowOn(5));
  Main::Instance().OnBackKey();
  EXPECT_EQ(exits, 0) << "the game ended with the prompt open";
  EXPECT_FALSE(Showing("RateUI"));
  EXPECT_EQ(Main::Instance().KeyEscapeCount(), keys);
  EXPECT_EQ(rate().RateState(), EGetRewardState::CanGet) << "closing is no rating";
}

TEST_F(RateTest, FourStarsThankAndComeBackFiveStarsEndThePromptForGood) {
  rate().SetRateState(EGetRewardState::CanGet);
  ASSERT_TRUE(ShowOn(5));
  auto* ui = UIManager::Instance().GetGameUI<RateUI>();
  EXPECT_EQ(ui->CurStarNum(), 0) << "no star is given for the player";
  for (int star = 1; star <= 5; ++star) EXPECT_FALSE(ui->IsStarFilled(star));
  EXPECT_FALSE(Interactable("RateUI", "BG/Continue")) << "nothing to submit yet";
  EXPECT_FALSE(Shown("RateUI", "BG/Mail")) << "no mail on this host";
  // The star widgets are numbered from 0: Star3 is the fourth star and gives 4, and Star4 further
  // down gives 5.
  Tap("RateUI", "BG/stars/Star3");
  EXPECT_EQ(ui->CurStarNum(), 4);
  EXPECT_TRUE(ui->IsStarFilled(4));
  EXPECT_FALSE(ui->IsStarFilled(5));
  Tap("RateUI", "BG/Continue");
  EXPECT_FALSE(Showing("RateUI"));
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(RateUI::kThanksText));
  EXPECT_EQ(rate().RateState(), EGetRewardState::CanGet);

  ASSERT_TRUE(ShowOn(6));
  // The pointer was fetched before the first close, so this relies on the closed screen being kept
  // and reused.
  EXPECT_EQ(ui->CurStarNum(), 0) << "it opens with none again";
  Tap("RateUI", "BG/stars/Star4");
  EXPECT_TRUE(Interactable("RateUI", "BG/Continue"));
  Tap("RateUI", "BG/Continue");
  EXPECT_EQ(rate().RateState(), EGetRewardState::HasGot);
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(RateUI::kFiveStarsText));
  // Day 7 has not been used yet, so the refusal comes from HasGot and not from the once-a-day
  // rule.
  EXPECT_FALSE(ShowOn(7));
}

}  // namespace
}  // namespace tenfold::test
