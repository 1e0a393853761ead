// The keyboard shortcut table: what a malformed file does, and that every
// shipped binding names a real button of its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Button.h"
#include "engine/scene/Template.h"
#include "screens/common/KeyBindings.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Keys come back in lower case, modifiers included, while button paths keep their case because
// they are looked up as node paths. Bindings keep the order of the file.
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
  // In turn: no JSON at all, a root that is not an object, a screen whose value is not a list, a
  // missing button, a button that is not a string, and an unknown field.
  const std::vector<std::string> broken = {
      "not json",
      R"([1, 2])",
      R"({"GameUI": {"key": "a"}})",
      R"({"GameUI": [{"key": "a"}]})",
      R"({"GameUI": [{"key": "a", "button": 3}]})",
      R"({"GameUI": [{"key": "a", "button": "Pause", "extra": 1}]})",
  };
  for (const std::string& text : broken) {
    // A new capture for each text starts the count at zero, so every text must log exactly one
    // error itself.
    Log::ScopedCapture log;
    EXPECT_TRUE(KeyBindings::Parse(text, "GameUI", "test").empty()) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
  }
}

class ShippedKeyBindingsTest : public ScreensFixture {};

// The raw JSON says how many bindings each screen should have and Load says how many the program
// gets, so an entry dropped on the way shows up as a difference in size.
TEST_F(ShippedKeyBindingsTest, EveryShippedBindingNamesAButtonOfItsScreenInBothThemes) {
  const auto text = Resources::ReadText(KeyBindings::kResPath, ".json");
  ASSERT_TRUE(text);
  const nlohmann::json table = nlohmann::json::parse(*text);
  // Keeps the loop from passing on an empty table.
  ASSERT_TRUE(table.contains("GameUI"));
  for (const auto& [screen, entries] : table.items()) {
    Log::ScopedCapture log;
    const auto bindings = KeyBindings::Load(screen);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << screen;
    EXPECT_EQ(bindings.size(), entries.size()) << screen;
    // The same paths must resolve in both theme folders, since one table serves both.
    for (const char* themePath : {"Prefabs/UI/", "Prefabs/UI_pink/"}) {
      TemplatePtr prefab = TemplateLoader::Load(std::string(themePath) + screen);
      ASSERT_TRUE(prefab) << themePath << screen;
      // The detached tree is owned here and freed before the next theme loads.
      const std::unique_ptr<Node> root = prefab->InstantiateDetached();
      for (const KeyBinding& b : bindings) {
        Node* node = root->Find(b.button);
        EXPECT_TRUE(node && node->GetComponent<Button>()) << themePath << screen << ": " << b.key << " -> " << b.button;
      }
    }
  }
}

}  // namespace
}  // namespace tenfold::test
