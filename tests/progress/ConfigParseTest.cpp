/*
 * Pins down how the text fields of the config tables are turned into lists, numbers and prop
 * items. The cases build on each other: what counts as no value, how a text is split, how the
 * pieces become numbers, and how pairs of numbers become props. Throughout, an empty result and a
 * failed one are kept apart, so a blank field is fine while a malformed number is refused.
 */
#include "progress/config/ConfigParse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tenfold {
namespace {

// Just the empty text and a single "0" mean no value; "00" and a blank are ordinary text.
TEST(ConfigParseTest, NullTextIsEmptyOrZero) {
  EXPECT_TRUE(ConfigParse::StringIsNull(""));
  EXPECT_TRUE(ConfigParse::StringIsNull("0"));
  EXPECT_FALSE(ConfigParse::StringIsNull("00"));
  EXPECT_FALSE(ConfigParse::StringIsNull(" "));
  EXPECT_FALSE(ConfigParse::StringIsNull("1:2"));
}

// "1,2,," splits into 1, 2 and two empty pieces, of which one is dropped. In the same way ","
// splits into two empty pieces and keeps one.
TEST(ConfigParseTest, StringListDropsOnlyTheLastEmptyPiece) {
  using List = std::vector<std::string>;
  EXPECT_EQ(ConfigParse::ToStringList("", ','), List{});
  EXPECT_EQ(ConfigParse::ToStringList("0", ','), List{});
  EXPECT_EQ(ConfigParse::ToStringList("1,2,", ','), (List{"1", "2"}));
  EXPECT_EQ(ConfigParse::ToStringList("1,,2", ','), (List{"1", "", "2"}));
  EXPECT_EQ(ConfigParse::ToStringList(",", ','), List{""});
  EXPECT_EQ(ConfigParse::ToStringList("1,2,,", ','), (List{"1", "2", ""}));
}

TEST(ConfigParseTest, NumberListsSkipEmptyPiecesAndRefuseNonDecimal) {
  using Ints = std::vector<int32_t>;
  EXPECT_EQ(ConfigParse::ToIntList("1,2,3,", ','), (Ints{1, 2, 3}));
  EXPECT_EQ(ConfigParse::ToIntList("1,,2", ','), (Ints{1, 2}));
  // Spaces around a number and a leading plus sign are accepted.
  EXPECT_EQ(ConfigParse::ToIntList("-4, +5 ,6", ','), (Ints{-4, 5, 6}));
  // "0" is the mark for no value, so the result is an empty list and not a list holding zero.
  EXPECT_EQ(ConfigParse::ToIntList("0", ','), Ints{});
  EXPECT_EQ(ConfigParse::ToIntList("", ','), Ints{});
  // One bad piece refuses the whole list, even after a good one as in "1,a". 2147483648 is one
  // more than a 32-bit signed integer can hold.
  for (const char* bad : {"1,a", "1.5", "0x10", "1 2", "+-1", "2147483648", "1e3"}) {
    EXPECT_EQ(ConfigParse::ToIntList(bad, ','), std::nullopt) << bad;
  }
  EXPECT_EQ(ConfigParse::ToUintList("4294967295,7", ','), (std::vector<uint32_t>{4294967295u, 7u}));
  EXPECT_EQ(ConfigParse::ToUintList("-1", ','), std::nullopt);
}

TEST(ConfigParseTest, WrittenLineBreaksBecomeRealOnes) {
  // Both spellings are two characters in the text, a backslash or a slash followed by n.
  EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("a\\nb/nc"), "a\nb\nc");
  EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("a\\b/"), "a\\b/");
  // A backslash at the very end has no character after it and must stay as it is.
  EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("n\\"), "n\\");
}

// The flag set tells an unset optional from a list that is present but empty; items is compared
// only when the optional holds a list.
struct PropListCase {
  const char* text;
  bool set;
  std::vector<ShopDataItem> items;
};

TEST(ConfigParseTest, PropListsFollowTheFieldRules) {
  // A piece needs at least two numbers, and those after the second are ignored: "1:2:3" gives two
  // of prop 1. A negative count such as "4:-1" passes, so parsing doesn't check the range.
  const std::vector<PropListCase> cases = {
      {"0", false, {}},
      {"", false, {}},
      {"1:2,", true, {{EPropType::Tip, 2}}},
      {"1:2:3,2:1", true, {{EPropType::Boom, 1}}},
      {"1:3,3:1", true, {{EPropType::Tip, 3}, {EPropType::Undo, 1}}},
      {" 1:3 , 3:1 ", true, {{EPropType::Tip, 3}, {EPropType::Undo, 1}}},
      {"1,2", true, {}},  // pieces with one number each: set but empty
      {",", true, {}},
      {"4:-1", true, {{EPropType::Swap, -1}}},
  };
  for (const auto& c : cases) {
    std::optional<std::vector<ShopDataItem>> out;
    // A field without a value is a success too; it just leaves out unset.
    ASSERT_TRUE(ConfigParse::ToPropItems(c.text, out)) << c.text;
    EXPECT_EQ(out.has_value(), c.set) << c.text;
    if (out) {
      EXPECT_EQ(*out, c.items) << c.text;
    }
  }
}

TEST(ConfigParseTest, PropListWithNonDecimalNumberFailsNamingThePiece) {
  for (const char* bad : {"1:x", "1:2,b:1", "1:2:z", "1:2.5"}) {
    // Starts with a list in it, so the check below proves that a failure clears the output.
    std::optional<std::vector<ShopDataItem>> out = std::vector<ShopDataItem>{};
    const LoadResult result = ConfigParse::ToPropItems(bad, out);
    EXPECT_FALSE(result) << bad;
    EXPECT_FALSE(out.has_value()) << bad;
    EXPECT_NE(result.Message().find(bad), std::string::npos) << result.Message();
  }
}

}  // namespace
}  // namespace tenfold
