/*
 * Tests LocalizeManager on small fixture tables first, using local instances, and then on the
 * shipped texts through the shared instance. Load reads a text and a sprite table together, and
 * lookups by id answer from them. A failed Load must leave the earlier pair in use while Status
 * reports the failure. The last test follows the language choice from the settings store into the
 * tables and back at the next start.
 */
#include "progress/config/LocalizeManager.h"

#include "support/ScopedResourceRoot.h"
#include "ConfigFixtures.h"

#include "engine/core/Log.h"
#include "foundation/Main.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

TEST(LocalizeManagerTest, FirstItemOfAnIdWins) {
  ScopedResourceRoot root(ConfigFixtures());
  LocalizeManager localize;
  ASSERT_TRUE(localize.Load("LocalizationTool/text_duplicate", "LocalizationTool/sprite_small"));
  EXPECT_EQ(localize.GetTextContent(1002), "确定");
  EXPECT_EQ(localize.GetTextContent(1003), "取消");
  EXPECT_EQ(localize.GetSpriteContent(12), "Shop_bomb");
  // Repeated ids do not count as a failed load.
  EXPECT_TRUE(localize.Status());
}

TEST(LocalizeManagerTest, UnknownIdGivesEmptyTextAndItsErrorLine) {
  ScopedResourceRoot root(ConfigFixtures());
  LocalizeManager localize;
  ASSERT_TRUE(localize.Load("LocalizationTool/text_duplicate", "LocalizationTool/sprite_small"));
  // Started after the load, so the two lines counted below come from the two lookups alone.
  Log::ScopedCapture log;
  EXPECT_EQ(localize.GetTextContent(4100), "");
  EXPECT_EQ(localize.GetSpriteContent(99), "");
  const auto errors = log.Lines(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("GetTextContent Error:No Such Item 4100"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("GetSpriteContent Error:No Such Item 99"), std::string::npos) << errors[1];
}

// Four cases damage the text table and the last one the sprite table, so a failure of either half
// must reject the pair. Each case loads a good pair first to have something that could be lost.
TEST(LocalizeManagerTest, BrokenTextFileFailsWithOneLineAndKeepsThePreviousTables) {
  const struct {
    const char* text;
    const char* sprite;
    const char* file;
    const char* detail;
  } cases[] = {
      {"LocalizationTool/text_truncated", "LocalizationTool/sprite_small", "text_truncated.json",
       "not valid JSON"},
      {"LocalizationTool/text_missing_content", "LocalizationTool/sprite_small", "text_missing_content.json",
       "item #1 (ID 1003): missing field \"Content\""},
      {"LocalizationTool/text_string_id", "LocalizationTool/sprite_small", "text_string_id.json",
       "item #0: field \"ID\" must be a 32-bit integer"},
      {"LocalizationTool/no_such_text", "LocalizationTool/sprite_small", "no_such_text.json",
       "file is missing"},
      {"LocalizationTool/text_duplicate", "LocalizationTool/no_such_sprite", "no_such_sprite.json",
       "file is missing"},
  };
  ScopedResourceRoot root(ConfigFixtures());
  for (const auto& c : cases) {
    LocalizeManager localize;
    ASSERT_TRUE(localize.Load("LocalizationTool/text_duplicate", "LocalizationTool/sprite_small"));
    // Opened after the good load, so the single error line belongs to the second one.
    Log::ScopedCapture log;
    const LoadResult result = localize.Load(c.text, c.sprite);
    EXPECT_FALSE(result) << c.file;
    // Status reflects the latest Load, even though the lookups below still answer from the earlier
    // tables.
    EXPECT_FALSE(localize.Status()) << c.file;
    const auto errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.file;
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.detail), std::string::npos) << errors[0];
    // Nothing half-loaded: the earlier tables still answer.
    EXPECT_EQ(localize.GetTextContent(1002), "确定") << c.file;
    EXPECT_EQ(localize.GetSpriteContent(11), "Shop_hint") << c.file;
  }
}

// Uses the shipped assets because switching needs full tables in both languages. The TestContext
// supplies the settings store in which the choice is written and read.
TEST(LocalizeManagerTest, TheLanguageIsStoredSwitchesAtOnceAndIsReadAtStartUp) {
  ScopedResourceRoot root(TENFOLD_ASSETS_DIR);
  TestContext tc;
  LocalizeManager& localize = LocalizeManager::Instance();
  localize.Initialize();
  ASSERT_TRUE(localize.Status());
  EXPECT_EQ(localize.CurrentLanguage(), EAppLanguage::Chinese);  // the default
  EXPECT_EQ(localize.GetTextContent(1002), "确定");

  // The switch has to be visible in three places at once: the text lookups, Main's current
  // language and the stored key.
  ASSERT_TRUE(localize.SetLanguage(EAppLanguage::English));
  EXPECT_EQ(localize.GetTextContent(1002), "OK");
  EXPECT_EQ(Main::Instance().CurrentLanguage(), EAppLanguage::English);
  EXPECT_EQ(tc.store.GetInt(LocalizeManager::kLanguageKey), static_cast<int>(EAppLanguage::English));

  // A separate instance has no language in memory from the switch above, so English can only come
  // from the store.
  LocalizeManager restarted;  // the next run reads the stored choice
  restarted.Initialize();
  EXPECT_EQ(restarted.CurrentLanguage(), EAppLanguage::English);
  EXPECT_EQ(restarted.GetTextContent(1003), "Cancel");

  // Writes the number straight into the store, past SetLanguage, as a leftover or foreign value
  // would appear there. StoredLanguage must map it to Chinese instead of returning it.
  tc.store.SetInt(LocalizeManager::kLanguageKey, 3);  // a language without a table reads as the default
  EXPECT_EQ(LocalizeManager::StoredLanguage(), EAppLanguage::Chinese);
}

}  // namespace
}  // namespace tenfold
