// The keyboard shortcut table: what a malformed file does, and that every
// shipped binding names a real button of its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Template.h"
#include "screens/common/KeyBindings.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

TEST(KeyBindingsTest, ReadsAScreensBindingsAndNormalizesTheKeys) {
  const auto bindings = KeyBindings::Parse(R"({"GameUI": [{"key": "Space", "button": "Pause"},
                                                            {"key": "ctrl+Z", "button": "NormalBtn/Undo"}]})",
                                           "GameUI", "test");
  ASSERT_EQ(bindings.size(), 2u);
  EXPECT_EQ(bindings[0].key, "space");
  EXPECT_EQ(bindings[0].button, "Pause");
  EXPECT_EQ(bindings[1].key, "ctrl+z");
  EXPECT_TRUE(KeyBindings::Parse(R"({"MenuUI": []})", "GameUI", "test").empty())
      << "a screen without shortcuts";
}

TEST(KeyBindingsTest, AMalformedTableGivesNoShortcutsAndOneErrorLine) {
  const std::vector<std::string> broken = {
      "not json",
      R"([1, 2])",
      R"({"GameUI": {"key": "a"}})",
      R"({"GameUI": [{"key": "a"}]})",
      R"({"GameUI": [{"key": "a", "button": 3}]})",
      R"({"GameUI": [{"key": "a", "button": "Pause", "extra": 1}]})",
  };
  for (const std::string& text : broken) {
    Log::ScopedCapture log;
    EXPECT_TRUE(KeyBindings::Parse(text, "GameUI", "test").empty()) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
  }
}

class ShippedKeyBindingsTest : public ScreensFixture {};

TEST_F(ShippedKeyBindingsTest, EveryShippedBindingNamesAButtonOfTheGameScreen) {
  Log::ScopedCapture log;
  const auto bindings = KeyBindings::Load("GameUI");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  ASSERT_FALSE(bindings.empty());
  StartClassic();
  for (const KeyBinding& b : bindings) {
    Node* node = Widget("GameUI", b.button);
    EXPECT_TRUE(node && node->GetComponent<Button>()) << b.key << " -> " << b.button;
  }
}

}  // namespace
}  // namespace tenfold::test
