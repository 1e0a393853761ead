#include "board/rules/GameWords.h"

#include <gtest/gtest.h>

namespace tenfold::gamewordstest {

TEST(GameWordsTest, ToStringGivesTheMemberName) {
  EXPECT_STREQ(ToString(EGameMode::Classic), "Classic");
  EXPECT_STREQ(ToString(EGameMode::Dynamic), "Dynamic");
  EXPECT_STREQ(ToString(EGameMode::Survival), "Survival");
  EXPECT_STREQ(ToString(EGameMode::Easy), "Easy");
  EXPECT_STREQ(ToString(EGameMode::Tutorial), "Tutorial");
  EXPECT_STREQ(ToString(EPropType::Tip), "Tip");
  EXPECT_STREQ(ToString(EPropType::Boom), "Boom");
  EXPECT_STREQ(ToString(EPropType::Undo), "Undo");
  EXPECT_STREQ(ToString(EPropType::Swap), "Swap");
  EXPECT_STREQ(ToString(static_cast<EPropType>(0)), "");
  EXPECT_EQ(ParseGameMode("Survival"), EGameMode::Survival);
  EXPECT_EQ(ParsePropType("Boom"), EPropType::Boom);
  EXPECT_FALSE(ParseGameMode("2").has_value());
}

}  // namespace tenfold::gamewordstest
