// Buttons without a pointer, on the real screens: Tab and Shift+Tab walk the
// buttons a tap could reach (only a pop-up's while it covers the screen),
// Enter presses the focused one or, with none focused, the pop-up's main
// button; arrows move the focus where no board is in play; a finger drops it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "play/game/GameManager.h"
#include "uikit/KeyFocus.h"
#include "uikit/TapPress.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

class KeyNavigationTest : public ScreensFixture {
 protected:
  std::string Press(const std::string& key) {
    Key(key);
    Frame();
    return KeyFocus::Instance().FocusedPath();
  }
  // Tab round the screen once: every focused path, in order, until the first comes again.
  std::vector<std::string> TabRound() {
    std::vector<std::string> seen{Press("tab")};
    for (int i = 0; i < 40; ++i) {
      const std::string next = Press("tab");
      if (next == seen.front()) break;
      seen.push_back(next);
    }
    return seen;
  }
};

TEST_F(KeyNavigationTest, TabWalksTheReachableButtonsInReadingOrderAndWraps) {
  StartClassic();
  const std::vector<std::string> round = TabRound();
  ASSERT_GE(round.size(), 5u);
  EXPECT_EQ(round.front(), "GameUI/Pause") << "the top left comes first";
  EXPECT_EQ(std::set<std::string>(round.begin(), round.end()).size(), round.size()) << "each button once a round";
  const auto at = [&round](const char* path) { return std::find(round.begin(), round.end(), path) - round.begin(); };
  // Nothing to undo yet: its switched-off button is passed over, as a tap would be refused.
  EXPECT_EQ(at("GameUI/NormalBtn/Undo"), static_cast<long>(round.size()));
  // The prop row reads left to right.
  EXPECT_LT(at("GameUI/NormalBtn/Tip"), at("GameUI/NormalBtn/Add"));
  EXPECT_LT(at("GameUI/NormalBtn/Add"), at("GameUI/NormalBtn/Boom"));
  EXPECT_LT(at("GameUI/NormalBtn/Boom"), at("GameUI/NormalBtn/Swap"));
  EXPECT_LT(at("GameUI/NormalBtn/Swap"), static_cast<long>(round.size()));
  // Shift+Tab goes back, over the start to the end.
  EXPECT_EQ(KeyFocus::Instance().FocusedPath(), round.front());
  EXPECT_EQ(Press("shift+tab"), round.back());
  EXPECT_EQ(Press("shift+tab"), round[round.size() - 2]);
}

TEST_F(KeyNavigationTest, APopUpKeepsTheFocusAndEnterPressesWhatIsFocused) {
  StartClassic();
  EXPECT_EQ(Press("tab"), "GameUI/Pause");
  Press("return");
  ASSERT_TRUE(Showing("PauseUI")) << "Enter pressed the focused pause button";
  EXPECT_EQ(KeyFocus::Instance().FocusedPath(), "") << "the pause button is covered now";
  for (const std::string& path : TabRound()) EXPECT_EQ(path.rfind("PauseUI/", 0), 0u) << path << " is under the pop-up";
  // Arrows walk the pop-up's buttons too (no board is in play under it).
  const std::string focused = KeyFocus::Instance().FocusedPath();
  EXPECT_NE(Press("down"), focused);
  EXPECT_EQ(Press("up"), focused);
}

TEST_F(KeyNavigationTest, WithNothingFocusedEnterTakesThePopUpsMainButton) {
  StartClassic();
  Tap("GameUI", "Pause");
  ASSERT_TRUE(Showing("PauseUI"));
  Press("return");
  EXPECT_FALSE(Showing("PauseUI")) << "Enter resumed the game";
  EXPECT_TRUE(GameManager::Instance().IsPlaying());
}

TEST_F(KeyNavigationTest, AFingerDropsTheFocus) {
  StartClassic();
  ASSERT_EQ(Press("tab"), "GameUI/Pause");
  Node* mark = Widget("GameUI", std::string("Pause/") + KeyFocus::kMarkName);
  ASSERT_NE(mark, nullptr) << "the focus mark sits on the focused button";
  EXPECT_TRUE(mark->ActiveInHierarchy());
  Tap("GameUI", "NormalBtn/Tip");
  EXPECT_EQ(KeyFocus::Instance().FocusedPath(), "");
  EXPECT_FALSE(mark->ActiveInHierarchy());
  EXPECT_FALSE(Showing("PauseUI")) << "and Enter then presses nothing of the old focus";
}

TEST_F(KeyNavigationTest, AListScrollsTheFocusedButtonIntoSight) {
  UIManager::Instance().ShowGameUI("AchievementUI");
  Frames(3);
  Node* content = Widget("AchievementUI", "List/Viewport/Content");
  ASSERT_NE(content, nullptr);
  std::vector<Node*> items;
  for (Node* item : content->ChildrenSnapshot())
    if (item->ActiveInHierarchy() && TapPress::Pressable(*item)) items.push_back(item);
  ASSERT_GE(items.size(), 10u);
  Node* last = items.back();
  ASSERT_FALSE(TapPress::Reaches(*last)) << "the last achievement starts out of sight";
  // Shift+Tab from nothing takes the last button in reading order: the list's end.
  Press("shift+tab");
  EXPECT_EQ(KeyFocus::Instance().Focused(), last);
  EXPECT_TRUE(TapPress::Reaches(*last)) << "focusing it scrolled it into sight";
  EXPECT_FALSE(TapPress::Reaches(*items.front())) << "and the list's start out of it";
  // Tab round to the start again: the list follows back.
  for (int i = 0; i < 60 && KeyFocus::Instance().Focused() != items.front(); ++i) Press("tab");
  EXPECT_EQ(KeyFocus::Instance().Focused(), items.front());
  EXPECT_TRUE(TapPress::Reaches(*items.front()));
}

}  // namespace
}  // namespace tenfold::test
