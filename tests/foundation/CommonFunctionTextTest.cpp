/*
 * Checks the text helpers: config texts where "0" means empty, seconds shown as a clock, and
 * number lists written to text and read back. The list tests also fix how stray separators and
 * unreadable pieces are handled.
 */
#include "foundation/CommonFunction_Text.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace tenfold::cftest {

namespace CF = CommonFunction;

TEST(CommonFunctionTest, ConfigNullTexts) {
  EXPECT_TRUE(CF::IsConfigStringNull(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(CF::IsConfigStringNull(""));
  EXPECT_TRUE(CF::IsConfigStringNull("0"));
  // Only the exact text "0" counts as null, not any text worth zero.
  EXPECT_FALSE(CF::IsConfigStringNull("00"));
  EXPECT_FALSE(CF::IsConfigStringNull(std::string("a")));
  EXPECT_EQ(CF::SetConfigStringToEmptyIf0("0"), "");
  EXPECT_EQ(CF::SetConfigStringToEmptyIf0("10"), "10");
}

TEST(CommonFunctionTest, GetTimerString) {
  // Hours are neither padded nor wrapped at a day: 90061 is 25 * 3600 + 61, giving 25:01:01.
  // Negative times show as zero.
  const std::pair<int, const char*> cases[] = {
      {0, "0:00:00"},    {59, "0:00:59"},     {60, "0:01:00"},     {3600, "1:00:00"},
      {3725, "1:02:05"}, {86399, "23:59:59"}, {90061, "25:01:01"}, {-5, "0:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CF::GetTimerString(seconds), text) << seconds;
}

TEST(CommonFunctionTest, ListsToAndFromText) {
  EXPECT_EQ(CF::ListToString({1, 2}, ','), "1,2,");
  EXPECT_EQ(CF::ListToString({-3}, ';'), "-3;");
  EXPECT_EQ(CF::ListToString({}, ','), "");

  struct Case {
    const char* text;
    std::vector<std::string> pieces;
    std::vector<int> ints;
  };
  // Text pieces keep inner empties and spaces, while the number list skips empties and reads " 8"
  // as 8.
  const Case cases[] = {
      {"1,2,3", {"1", "2", "3"}, {1, 2, 3}},
      {"1,2,3,", {"1", "2", "3"}, {1, 2, 3}},  // the trailing separator of ListToString
      {"", {}, {}},
      {"1,,2", {"1", "", "2"}, {1, 2}},
      {",5", {"", "5"}, {5}},
      {"4,,", {"4", ""}, {4}},  // only the last empty piece is dropped
      {"-7, 8", {"-7", " 8"}, {-7, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CF::ToStringList(c.text, ','), c.pieces) << c.text;
    EXPECT_EQ(CF::ToIntList(c.text, ','), c.ints) << c.text;
  }
  EXPECT_EQ(CF::ToIntList(CF::ListToString({9, 0, -1}, ':'), ':'), (std::vector<int>{9, 0, -1}));
}

TEST(CommonFunctionTest, PiecesThatAreNoNumberAreLeftOutAndLogged) {
  Log::ScopedCapture log;
  EXPECT_EQ(CF::ToIntList("1,x,3,99999999999", ','), (std::vector<int>{1, 3}));
  EXPECT_EQ(CF::ToUintList("1,-2,4294967295", ','), (std::vector<uint32_t>{1, 4294967295u}));
  // One error for each piece left out: "x", 99999999999 (too big for an int) and -2 (negative, so
  // not unsigned). 4294967295 is the largest uint32_t and passes.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

}  // namespace tenfold::cftest
