/*
 * Checks the fixed classic opening, compared as one string of digits, and the colour tables, which
 * a test can overwrite because each TestContext brings its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BoardColors.h"
#include "board/rules/BoardRules.h"
#include "support/TestContext.h"

namespace tenfold::consttest {

TEST(ConstTest, FixedClassicOpeningWritesOneToNineteenWithoutTen) {
  std::string digits;
  for (int n = 1; n <= 19; ++n) {
    // Ten is left out, so the expected text runs 1 to 9 and then 11 to 19, 9 + 18 = 27 digits.
    if (n != 10) digits += std::to_string(n);
  }
  std::string table;
  for (int d : Const::ClassicFixedMap) table += std::to_string(d);
  EXPECT_EQ(table, digits);
}

TEST(ConstTest, ColourTablesAreReplaceableAndBelongToTheContext) {
  TestContext outer;
  ASSERT_EQ(Const::Color_Classic().size(), 8u);
  ASSERT_EQ(Const::Color_Survival().size(), 9u);
  EXPECT_EQ(Const::Color_Survival()[2], Color::FromRGB255(145, 139, 51));
  EXPECT_EQ(Const::Color_InActive(), Color::FromRGB255(208, 222, 192));

  const Color pink = Color::FromRGB255(234, 213, 211);
  Const::Color_InActive() = pink;
  Const::Color_Classic() = {Color::FromRGB255(114, 170, 194)};
  EXPECT_EQ(Const::Color_InActive(), pink);
  EXPECT_EQ(Const::Color_Classic().size(), 1u);
  {
    TestContext inner;  // a new run starts with the start-up colours
    EXPECT_EQ(Const::Color_InActive(), Const::DefaultColor_InActive());
    EXPECT_EQ(Const::Color_Classic().size(), 8u);
  }
  // The inner context has ended, so the outer one's changed colour shows again, untouched by the
  // nested run.
  EXPECT_EQ(Const::Color_InActive(), pink);
}

}  // namespace tenfold::consttest
