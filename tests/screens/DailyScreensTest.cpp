// The daily deal's face and the mode on screen, in both languages, on the
// fixture's day (5 March 2026): the game screen's header names every mode and
// gives the daily deal its day (or "Practice"); the home card goes from
// today's deal to in progress to done with a tick and today's result; the win
// card shows the day, the streak and the day's result, says when the run was
// practice, and Share hands the host a short text (no board) with a toast;
// the mode cards say "Continue" while their mode has a saved game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "board/records/MapSaver.h"
#include "engine/core/MemorySettingsStore.h"
#include "engine/scene/Text.h"
#include "foundation/CalendarClock.h"
#include "platform/Host.h"
#include "platform/InlandSdkTools.h"
#include "play/game/DailyDealManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/common/HintItem.h"
#include "screens/common/HintUI.h"
#include "screens/deal/ClearableBadge.h"
#include "screens/deal/DailyTexts.h"
#include "screens/game/GameUI.h"
#include "screens/game/GameWinUI.h"
#include "screens/menu/MenuUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// What each language must read, word for word.
struct Words {
  const char* name;
  EAppLanguage language;
  std::vector<std::string> modes;  // Classic, Dynamic, Survival, Easy, then the daily deal
  std::string day, practice;
  std::string todaysDeal, inProgress, done, noStreak, todaysResult;
  std::string dayLine, streakLine, resultLine, practiceLine;
  std::string shareText, shared;
  std::string earlierDeal;  // the home card's detail for the 4th's unfinished deal
  // Counts: 1 and 3 moves in 65 seconds, the badge's 1 and 2 adds.
  std::vector<std::string> counted;
};

void PrintTo(const Words& w, std::ostream* os) {
  *os << w.name;
}

const Words kChinese{"Chinese", EAppLanguage::Chinese,
                     {"经典模式", "动态模式", "生存模式", "休闲模式", "每日挑战"},
                     "3月5日", "练习局",
                     "今日牌局", "进行中", "已完成", "连续 0 天", "1 步 · 0:00:02",
                     "每日挑战 · 2026年3月5日", "连续 1 天 · 最佳 1 天", "当日成绩：1 步 · 0:00:02", "练习局：本局不计分",
                     "十全十美 每日挑战 2026年3月5日\n1 步通关，用时 0:00:02\n连续 1 天", "分享语已复制到剪贴板",
                     "3月4日的牌局",
                     {"1 步 · 0:01:05", "3 步 · 0:01:05", "再加 1 次可清空", "再加 2 次可清空"}};
const Words kEnglish{"English", EAppLanguage::English,
                     {"Classic", "Dynamic", "Survival", "Casual", "Daily deal"},
                     "5 Mar", "Practice",
                     "Today's deal", "In progress", "Done", "Streak 0", "1 move · 0:00:02",
                     "Daily deal · 5 Mar 2026", "Streak 1 · Best 1", "Day's result: 1 move · 0:00:02",
                     "Practice: this run scores nothing",
                     "Tenfold daily deal, 5 Mar 2026\nCleared in 1 move, 0:00:02\nStreak: 1",
                     "Share text copied to the clipboard", "Deal of 4 Mar",
                     {"1 move · 0:01:05", "3 moves · 0:01:05", "Clearable with 1 add", "Clearable with 2 adds"}};

// The host's share: takes the text (the desktop copies it to the clipboard).
class SharingHost final : public Host {
 public:
  HostValue Call(const std::string& name, const HostArgs& args) override {
    if (name != "shareText") return {};
    if (!args.empty())
      if (const std::string* text = std::get_if<std::string>(&args[0])) shared.push_back(*text);
    return accept;
  }
  std::vector<std::string> shared;
  bool accept = true;
};

struct StoreFirst {
  MemorySettingsStore store;
};

class DailyScreensTest : public ::testing::WithParamInterface<Words>, public StoreFirst, public ScreensFixture {
 protected:
  DailyScreensTest()
      : ScreensFixture(store, [](ISettingsStore& s) {
          s.SetInt(LocalizeManager::kLanguageKey, static_cast<int>(GetParam().language));
        }) {
    host = std::make_shared<SharingHost>();
    InlandSdkTools::Instance().SetHost(host);
  }

  const Words& words() const { return GetParam(); }
  UIManager& ui() { return UIManager::Instance(); }
  DailyDealManager& deal() { return DailyDealManager::Instance(); }
  GameUI& game() { return *ui().GetGameUI<GameUI>(); }
  MenuUI& menu() { return *ui().GetGameUI<MenuUI>(); }

  // Today's deal, replaced by its last pair two seconds in: a one-move win.
  void WinTodaysDeal() {
    ASSERT_TRUE(deal().StartDaily());
    LevelManager::Instance().ResetCurMapFixed({1, 9});
    Frames(2 * 60 + 2);
    daily->Merge(daily->NodeList[0], daily->NodeList[1]);
    Frame();
    ASSERT_TRUE(Showing("GameWinUI"));
  }
  std::string LastToast() {
    HintUI* hints = ui().GetGameUI<HintUI>();
    if (!hints || hints->HintItems().empty()) return "<no toast>";
    return hints->HintItems().back()->Txt_info->text;
  }
  void Home() {
    GameManager::Instance().BackToMenu();
    Frame();
    ASSERT_TRUE(Showing("MenuUI"));
  }

  std::shared_ptr<SharingHost> host;
};

TEST_P(DailyScreensTest, ACountReadsInTheSingularForOneAndThePluralOtherwise) {
  const std::vector<std::string> read = {
      DailyTexts::MovesAndTime({1, 65}), DailyTexts::MovesAndTime({3, 65}),
      ClearableBadge::Words(EClearableState::Clearable, 1), ClearableBadge::Words(EClearableState::Clearable, 2)};
  EXPECT_EQ(read, words().counted);
}

TEST_P(DailyScreensTest, TheGameScreenNamesEachModeAndGivesTheDailyDealItsDay) {
  const EGameMode modes[] = {EGameMode::Classic, EGameMode::Dynamic, EGameMode::Survival, EGameMode::Easy};
  for (int i = 0; i < 4; ++i) {
    StartWith(modes[i], {1, 2, 3, 4, 5, 6, 7, 8, 9, 1});
    EXPECT_EQ(game().ModeColumn().ModeText(), words().modes[i]);
    EXPECT_EQ(game().ModeColumn().DayText(), "") << "a day line in " << words().modes[i];
    EXPECT_FALSE(Shown("GameUI", "Header/Day"));
  }
  ASSERT_TRUE(deal().StartDaily());
  EXPECT_EQ(TextOf("GameUI", "Header/Mode"), words().modes[4]);
  EXPECT_EQ(TextOf("GameUI", "Header/Day"), words().day);
  EXPECT_TRUE(Shown("GameUI", "Header/Day"));
  // Back to a mode game under the same screen: the day goes.
  StartWith(EGameMode::Classic, {1, 2, 3});
  EXPECT_EQ(TextOf("GameUI", "Header/Mode"), words().modes[0]);
  EXPECT_FALSE(Shown("GameUI", "Header/Day"));
}

TEST_P(DailyScreensTest, ThePauseCardOfTheDailyDealNamesTheDailyDeal) {
  ASSERT_TRUE(deal().StartDaily());
  ui().ShowGameUI("PauseUI");
  Frame();
  const std::string rules = TextOf("PauseUI", "BG/Content");
  EXPECT_EQ(rules.rfind(words().modes[4], 0), 0u) << "under a header that says the daily deal: " << rules;
  ui().CloseGameUI("PauseUI");
  StartWith(EGameMode::Classic, {1, 2, 3});
  ui().ShowGameUI("PauseUI");
  Frame();
  EXPECT_EQ(TextOf("PauseUI", "BG/Content").rfind(words().modes[0], 0), 0u) << "a classic game's own rules";
}

TEST_P(DailyScreensTest, TheHomeCardShowsTodaysStateAndTheModeCardsSayContinue) {
  ui().ShowGameUI("MenuUI");
  Frame();
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/State"), words().todaysDeal);
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/Detail"), words().noStreak);
  EXPECT_FALSE(Shown("MenuUI", "Daily/Face/Tick"));
  for (EGameMode mode : {EGameMode::Classic, EGameMode::Dynamic, EGameMode::Survival, EGameMode::Easy})
    EXPECT_FALSE(menu().ContinueShown(mode)) << ToString(mode);

  // A classic game and the daily deal left half-way.
  StartWith(EGameMode::Classic, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1});
  Home();
  ASSERT_TRUE(deal().StartDaily());
  Frame();
  Home();
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/State"), words().inProgress);
  EXPECT_TRUE(menu().ContinueShown(EGameMode::Classic));
  EXPECT_TRUE(Shown("MenuUI", "Classic/Face/Continue"));
  EXPECT_EQ(TextOf("MenuUI", "Classic/Face/Continue/Text"), Text(7000));
  for (EGameMode mode : {EGameMode::Dynamic, EGameMode::Survival, EGameMode::Easy})
    EXPECT_FALSE(menu().ContinueShown(mode)) << "the daily game counted as " << ToString(mode);

  WinTodaysDeal();
  Tap("GameWinUI", "BG/Back");
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/State"), words().done);
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/Detail"), words().todaysResult);
  EXPECT_TRUE(Shown("MenuUI", "Daily/Face/Tick"));
  EXPECT_FALSE(menu().ContinueShown(EGameMode::Easy));
}

TEST_P(DailyScreensTest, TheHomeCardNamesTheDayOfAnUnfinishedEarlierDeal) {
  CalendarClock::Instance().SetNow(MakeDateTime(2026, 3, 4, 22));
  ASSERT_TRUE(deal().StartDaily());
  Frame();
  CalendarClock::Instance().SetNow(MakeDateTime(2026, 3, 5, 9));
  Home();
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/State"), words().inProgress);
  EXPECT_EQ(TextOf("MenuUI", "Daily/Face/Detail"), words().earlierDeal);
}

TEST_P(DailyScreensTest, TheWinCardShowsTheStreakAndResultAndShareCopiesAShortText) {
  WinTodaysDeal();
  EXPECT_TRUE(Shown("GameWinUI", "BG/ModeLines/Daily"));
  EXPECT_EQ(TextOf("GameWinUI", "BG/ModeLines/Daily/Day"), words().dayLine);
  EXPECT_EQ(TextOf("GameWinUI", "BG/ModeLines/Daily/Streak"), words().streakLine);
  EXPECT_EQ(TextOf("GameWinUI", "BG/ModeLines/Daily/Result"), words().resultLine);
  EXPECT_FALSE(Shown("GameWinUI", "BG/ModeLines/Daily/Practice"));

  Tap("GameWinUI", "BG/ModeLines/Daily/Share");
  ASSERT_EQ(host->shared.size(), 1u);
  EXPECT_EQ(host->shared[0], words().shareText);
  EXPECT_EQ(LastToast(), words().shared);
  host->accept = false;
  Tap("GameWinUI", "BG/ModeLines/Daily/Share");
  EXPECT_EQ(LastToast(), Text(WinDailyLines::kShareFailedText)) << "a share the host refused told as done";

  // Played again: practice, on the game screen and on its card, which still
  // shares the day's scored result.
  Tap("GameWinUI", "BG/Restart");
  EXPECT_TRUE(deal().IsPractice());
  EXPECT_EQ(TextOf("GameUI", "Header/Day"), words().practice);
  LevelManager::Instance().ResetCurMapFixed({2, 8});
  Frames(5 * 60);
  daily->Merge(daily->NodeList[0], daily->NodeList[1]);
  Frame();
  ASSERT_TRUE(Showing("GameWinUI"));
  EXPECT_TRUE(Shown("GameWinUI", "BG/ModeLines/Daily/Practice"));
  EXPECT_EQ(TextOf("GameWinUI", "BG/ModeLines/Daily/Practice"), words().practiceLine);
  EXPECT_EQ(TextOf("GameWinUI", "BG/ModeLines/Daily/Result"), words().resultLine);
  EXPECT_FALSE(Shown("GameWinUI", "BG/NewBest")) << "a practice run set a record";
  host->accept = true;
  Tap("GameWinUI", "BG/ModeLines/Daily/Share");
  EXPECT_EQ(host->shared.back(), words().shareText);

  // Other modes' cards have no daily lines.
  Tap("GameWinUI", "BG/Back");
  ASSERT_FALSE(Showing("GameWinUI"));
  StartWith(EGameMode::Classic, {1, 9});
  classic->Merge(classic->NodeList[0], classic->NodeList[1]);
  Frame();
  ASSERT_TRUE(Showing("GameWinUI"));
  EXPECT_FALSE(Shown("GameWinUI", "BG/ModeLines"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyScreensTest, ::testing::Values(kChinese, kEnglish),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenfold::test
