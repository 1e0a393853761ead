// The check that keeps docs/storage.md complete must itself catch what it is for.
#include "support/StorageAudit.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

// Matching covers the whole key, so a trailing X fails. Each placeholder takes a limited set:
// {mode} accepts Classic and Survival but not Arcade, {prop} accepts Swap but not Gem, and {day}
// needs at least something after the prefix. A dot in a pattern is a plain dot.
TEST(StorageAuditTest, PatternsStandForModesPropsAndFreeNames) {
  struct Case {
    const char* pattern;
    const char* key;
    bool matches;
  } cases[] = {
      {"{mode}_key_BestScore", "Classic_key_BestScore", true},
      {"{mode}_key_BestScore", "Survival_key_BestScore", true},
      {"{mode}_key_BestScore", "Arcade_key_BestScore", false},
      {"{mode}_key_BestScore", "Classic_key_BestScoreX", false},
      {"key_PropCount_{prop}", "key_PropCount_Swap", true},
      {"key_PropCount_{prop}", "key_PropCount_Gem", false},
      {"key_Gift_{day}", "key_Gift_3", true},
      {"key_Gift_{day}", "key_Gift_", false},
      {"a.b", "axb", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StorageAudit::Matches(c.pattern, c.key), c.matches) << c.pattern << " " << c.key;
}

// The title, header and dash lines yield no row, so the text gives two. The backticks around a key
// are not part of its pattern.
TEST(StorageAuditTest, ReadsKeyRowsWithTheirTypesAndRefusesAnUnknownType) {
  std::string error;
  const auto rows = StorageAudit::ReadDocument(
      "# t\n| key | type |\n|---|---|\n| `a` | int | 0 | x | y |\n| `b_{mode}` | string | \"\" | x | y |\n", &error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].pattern, "a");
  EXPECT_EQ(rows[0].type, StorageAudit::Type::Int);
  EXPECT_EQ(rows[1].type, StorageAudit::Type::String);

  // The returned rows are dropped, as only the message is checked here.
  StorageAudit::ReadDocument("| `a` | integer |\n", &error);
  EXPECT_NE(error.find("unknown type"), std::string::npos) << error;
}

}  // namespace
}  // namespace tenfold
