// The win card's line on the way's length: its words in both languages for
// each state of what is known, and in a real game flow the line of a classic
// game from the fixed opening (following the search's answer while the card
// is open), of the daily deal (under the daily lines, the certificate known
// at once), and none for a board without a named opening.
#include "screens/game/WinShortestLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../play/ManualSolverRunner.h"
#include "ScreensFixture.h"
#include "engine/core/MemorySettingsStore.h"
#include "play/game/DailyDealManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/game/ShortestWayManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/game/GameWinUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

struct WordsCase {
  EAppLanguage language;
  int playerSteps;
  std::optional<int> known;
  bool searching;
  std::string words;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
  *os << (c.language == EAppLanguage::English ? "en " : "zh ") << c.playerSteps << " " << c.words;
}

struct StoreFirst {
  MemorySettingsStore store;
};

class WinShortestWords : public ::testing::WithParamInterface<WordsCase>, public StoreFirst, public ScreensFixture {
 protected:
  WinShortestWords()
      : ScreensFixture(store, [](ISettingsStore& s) {
          s.SetInt(LocalizeManager::kLanguageKey, static_cast<int>(GetParam().language));
        }) {}
};

TEST_P(WinShortestWords, SayWhatIsKnown) {
  const WordsCase& c = GetParam();
  EXPECT_EQ(WinShortestLine::Words(c.playerSteps, c.known, c.searching), c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinShortestWords,
    ::testing::Values(
        WordsCase{EAppLanguage::English, 41, 26, false, "You: 41 steps · shortest known: 26"},
        // A figure known while the search goes on for a shorter one.
        WordsCase{EAppLanguage::English, 41, 26, true, "You: 41 steps · shortest known: 26"},
        // As short as the solver's, or shorter (a bomb or a swap helps).
        WordsCase{EAppLanguage::English, 26, 26, false, "You: 26 steps · the shortest known"},
        WordsCase{EAppLanguage::English, 19, 26, false, "You: 19 steps · the shortest known"},
        WordsCase{EAppLanguage::English, 41, std::nullopt, true, "You: 41 steps · finding the shortest…"},
        WordsCase{EAppLanguage::English, 41, std::nullopt, false, "You: 41 steps"},
        // One step (a board of one pair): the singular.
        WordsCase{EAppLanguage::English, 1, 26, false, "You: 1 step · the shortest known"},
        WordsCase{EAppLanguage::English, 1, std::nullopt, true, "You: 1 step · finding the shortest…"},
        WordsCase{EAppLanguage::English, 1, std::nullopt, false, "You: 1 step"},
        WordsCase{EAppLanguage::Chinese, 1, std::nullopt, false, "你：1 步"},
        WordsCase{EAppLanguage::Chinese, 41, 26, false, "你：41 步 · 已知最短：26 步"},
        WordsCase{EAppLanguage::Chinese, 26, 26, false, "你：26 步 · 已知最短"},
        WordsCase{EAppLanguage::Chinese, 41, std::nullopt, true, "你：41 步 · 正在寻找最短…"},
        WordsCase{EAppLanguage::Chinese, 41, std::nullopt, false, "你：41 步"}));

class WinShortestLineTest : public ScreensFixture {
 protected:
  WinShortestLineTest() {
    auto owned = std::make_unique<ManualSolverRunner>();
    owned->busyWithJobs = true;
    runner = owned.get();
    ShortestWayManager::Instance().SetRunner(std::move(owned));
  }
  UIManager& ui() { return UIManager::Instance(); }
  // The game in play replaced by its last pair, and that pair played: a
  // one-step win of the game as it began.
  void WinAtOnce(MapBase& board) {
    LevelManager::Instance().ResetCurMapFixed({1, 9});
    board.Merge(board.NodeList[0], board.NodeList[1]);
    Frame();
    ASSERT_TRUE(Showing("GameWinUI"));
  }
  std::string Line() { return TextOf("GameWinUI", "BG/ModeLines/Shortest/Text"); }

  ManualSolverRunner* runner = nullptr;
};

TEST_F(WinShortestLineTest, AFixedOpeningsWinShowsTheStepsAndFollowsTheSearchsAnswer) {
  GameManager::Instance().SetGameMode(EGameMode::Classic);
  ui().CloseGameUI("ChooseLvInitUI");
  GameManager::Instance().InitClassicMap(true);
  Frame();
  ASSERT_EQ(runner->jobs.size(), 1u);
  WinAtOnce(*classic);
  EXPECT_TRUE(Shown("GameWinUI", "BG/ModeLines/Shortest"));
  EXPECT_FALSE(Shown("GameWinUI", "BG/ModeLines/Daily"));
  EXPECT_EQ(Line(), WinShortestLine::Words(1, std::nullopt, true));

  runner->AnswerCleared(26);
  Frame();
  EXPECT_EQ(Line(), WinShortestLine::Words(1, 26, false));
  // The card's panel makes room for the line: the buttons stay under it.
  const Rect line = Widget("GameWinUI", "BG/ModeLines/Shortest")->WorldRect();
  const Rect restart = Widget("GameWinUI", "BG/Restart")->WorldRect();
  EXPECT_GT(line.Min().y, restart.Max().y);
}

TEST_F(WinShortestLineTest, ADailyWinShowsTheLineUnderTheDailyLinesWithTheCertificateKnown) {
  DailyDealManager& deal = DailyDealManager::Instance();
  ASSERT_TRUE(deal.StartDaily());
  Frame();
  const int certificate = static_cast<int>(deal.DealOf(deal.Today()).solution.size());
  ASSERT_GT(certificate, 0);
  EXPECT_EQ(ShortestWayManager::Instance().ShortestSteps(), certificate) << "known before any search answers";
  WinAtOnce(*daily);
  EXPECT_TRUE(Shown("GameWinUI", "BG/ModeLines/Daily"));
  EXPECT_TRUE(Shown("GameWinUI", "BG/ModeLines/Shortest"));
  EXPECT_EQ(Line(), WinShortestLine::Words(1, certificate, true));
  const Rect dailyLines = Widget("GameWinUI", "BG/ModeLines/Daily")->WorldRect();
  const Rect line = Widget("GameWinUI", "BG/ModeLines/Shortest")->WorldRect();
  EXPECT_LE(line.Max().y, dailyLines.Min().y) << "under the daily lines, not over them";
  const Rect row = Widget("GameWinUI", "BG/ModeLines")->WorldRect();
  EXPECT_GE(line.Min().y, row.Min().y - 1.f) << "inside the row the card lays out";
}

TEST_F(WinShortestLineTest, AWinWithoutANamedOpeningHasNoLine) {
  StartWith(EGameMode::Easy, {1, 9});
  WinAtOnce(*easy);
  EXPECT_FALSE(Shown("GameWinUI", "BG/ModeLines/Shortest"));
  EXPECT_FALSE(Shown("GameWinUI", "BG/ModeLines"));
  EXPECT_TRUE(runner->jobs.empty());
}

}  // namespace
}  // namespace tenfold::test
