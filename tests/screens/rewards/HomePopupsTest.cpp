// The home screen's pop-ups on a calendar the test sets: nothing before the
// player has played, then one a visit in the order theme choice, daily
// reward, rating prompt, mode recommendation, each at most once a day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ScreensFixture.h"
#include "foundation/CalendarClock.h"
#include "play/game/GameManager.h"
#include "play/presentation/ThemeManager.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/HomePopups.h"
#include "play/rewards/RateManager.h"
#include "play/rewards/RecommendModeManager.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

const std::vector<std::string> kPopups = {"ChooseThemeUI", "DailyRewardUI", "RateUI", "RecommendModeUI"};

class HomePopupsTest : public ScreensFixture {
 protected:
  UIManager& ui() { return UIManager::Instance(); }
  // Everything due on the 5th: the theme never offered, no daily reward
  // yet, the rating earned, a mode never played.
  void AllDue(int played, int finished) {
    CalendarClock::Instance().SetNow(MakeDateTime(2026, 3, 5, 9));
    tc.store.SetInt(ThemeManager::kHasChooseThemeKey, 0);
    tc.store.DeleteKey(DailyRewardManager::kDateKey);
    tc.store.SetInt(RateManager::kStateKey, 1);
    tc.store.SetInt(RateManager::kShowDayKey, 0);
    tc.store.SetString(RecommendModeManager::kDateKey, "");
    for (const char* mode : {"Classic", "Dynamic", "Survival", "Easy"})
      tc.store.SetInt(std::string(RecommendModeManager::kCountKeyPrefix) + mode, mode[0] == 'E' ? 0 : played);
    tc.store.SetInt(RecommendModeManager::kFinishedKey, finished);
    ThemeManager::Instance().Initialize();
    DailyRewardManager::Instance().Initialize();
    RateManager::Instance().Initialize();
    RecommendModeManager::Instance().Initialize();
  }
  // The pop-ups showing over the home screen.
  std::vector<std::string> Popups() {
    std::vector<std::string> shown;
    for (const std::string& name : kPopups)
      if (Showing(name)) shown.push_back(name);
    return shown;
  }
  void CloseEverything() {
    const std::vector<std::string> showing = ui().ShowingViews();
    for (const std::string& name : showing) ui().CloseGameUI(name);
  }
  // Home, then a game started and left: the next showing is a new visit.
  std::vector<std::string> NextVisit() {
    CloseEverything();
    StartClassic();
    GameManager::Instance().BackToMenu();
    return Popups();
  }
};

TEST_F(HomePopupsTest, NothingOpensBeforeThePlayerHasPlayed) {
  AllDue(0, 0);
  ui().ShowGameUI("MenuUI");
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(NextVisit(), std::vector<std::string>{"ChooseThemeUI"}) << "a game started: the player has played";
}

TEST_F(HomePopupsTest, OneAVisitInTheirOrderAndEachOnceADay) {
  AllDue(1, 1);
  ui().ShowGameUI("MenuUI");
  EXPECT_EQ(Popups(), std::vector<std::string>{"ChooseThemeUI"});
  Tap("ChooseThemeUI", "BG/Theme01");
  EXPECT_TRUE(Popups().empty()) << "the theme was this visit's pop-up";
  // Back from the settings: the same visit.
  ui().CloseGameUI("MenuUI");
  ui().ShowGameUI("MenuUI");
  EXPECT_TRUE(Popups().empty());

  EXPECT_EQ(NextVisit(), std::vector<std::string>{"DailyRewardUI"});
  Tap("DailyRewardUI", "BG/Normal");
  Frames(2);
  ASSERT_TRUE(Showing("RewardUI")) << "the claim's own list of props";
  Tap("RewardUI", "BG/BtnClose");
  EXPECT_TRUE(Popups().empty()) << "nothing follows the daily reward on its visit";

  EXPECT_EQ(NextVisit(), std::vector<std::string>{"RateUI"});
  EXPECT_EQ(NextVisit(), std::vector<std::string>{"RecommendModeUI"});
  EXPECT_TRUE(NextVisit().empty()) << "each once that day";

  CalendarClock::Instance().SetNow(MakeDateTime(2026, 3, 6, 9));
  EXPECT_EQ(NextVisit(), std::vector<std::string>{"DailyRewardUI"});
  Tap("DailyRewardUI", "BG/Normal");
  EXPECT_EQ(NextVisit(), std::vector<std::string>{"RateUI"});
  EXPECT_EQ(NextVisit(), std::vector<std::string>{"RecommendModeUI"});
  EXPECT_TRUE(NextVisit().empty());
}

TEST_F(HomePopupsTest, TheRecommendationWaitsForAGamePlayedToItsEnd) {
  AllDue(1, 0);
  tc.store.SetInt(ThemeManager::kHasChooseThemeKey, 1);
  tc.store.SetString(DailyRewardManager::kDateKey, "2026-03-05 08:00:00");
  tc.store.SetInt(RateManager::kStateKey, 0);
  ThemeManager::Instance().Initialize();
  DailyRewardManager::Instance().Initialize();
  RateManager::Instance().Initialize();
  ui().ShowGameUI("MenuUI");
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(NextVisit().empty()) << "games started and left are not played to their end";

  CloseEverything();
  StartWith(EGameMode::Survival, std::vector<int>(60, 1));
  GameManager::Instance().UserAct_AddNewNodes();  // more than half full: lost
  ASSERT_TRUE(Showing("GameLoseUI"));
  EXPECT_EQ(RecommendModeManager::Instance().FinishedGames(), 1);
  Tap("GameLoseUI", "BG/Home");
  EXPECT_EQ(Popups(), std::vector<std::string>{"RecommendModeUI"});
}

TEST_F(HomePopupsTest, TheChoosersSecondThemeBringsBackTheHomeScreenAlone) {
  AllDue(1, 1);
  ui().ShowGameUI("MenuUI");
  ASSERT_EQ(Popups(), std::vector<std::string>{"ChooseThemeUI"});
  Tap("ChooseThemeUI", "BG/Theme02");
  Frames(70);  // the loading cover's second
  EXPECT_EQ(ThemeManager::Instance().ThemeIndex(), 1);
  std::vector<std::string> showing = ui().ShowingViews();
  std::erase(showing, "LoadingUI");
  EXPECT_EQ(showing, std::vector<std::string>{"MenuUI"}) << "no settings screen, and no second pop-up";
}

}  // namespace
}  // namespace tenfold::test
