// The star sprites' list: names and sizes as written, and a size that could
// upset the renderer's pixel arithmetic (zero, negative, huge) replaced by
// the default, since a star is decoration.
#include <gtest/gtest.h>

#include <string>

#include "play/presentation/StarConfig.h"

namespace tenfold {
namespace {

TEST(StarConfig, ReadsNamesAndSizesAndReplacesAnUnusableSize) {
  std::string why;
  const auto sprites = StarConfig::Parse(R"({"Sprites": [
      {"Name": "star_0", "Size": [26, 22]},
      {"Name": "star_1", "Size": [0, 22]},
      {"Name": "star_2", "Size": [-4, 4]},
      {"Name": "star_3", "Size": [1e300, 12]},
      {"Name": "star_4", "Size": [12]},
      {"Name": "star_5"},
      {"Size": [10, 10]},
      {"Name": 7}]})",
                                         &why);
  ASSERT_TRUE(sprites) << why;
  ASSERT_EQ(sprites->size(), 6u);  // the two entries without a text name are left out
  EXPECT_EQ((*sprites)[0].name, "star_0");
  EXPECT_EQ((*sprites)[0].size.x, 26.f);
  EXPECT_EQ((*sprites)[0].size.y, 22.f);
  for (size_t i = 1; i < sprites->size(); ++i) {
    SCOPED_TRACE((*sprites)[i].name);
    EXPECT_EQ((*sprites)[i].size.x, StarConfig::DefaultSide);
    EXPECT_EQ((*sprites)[i].size.y, StarConfig::DefaultSide);
  }
}

TEST(StarConfig, RefusesATextWithoutUsableSpritesWithAReason) {
  for (const char* text : {"", "[1]", R"({"Sprites": 3})", R"({"Sprites": [{"Size": [1, 1]}]})"}) {
    SCOPED_TRACE(text);
    std::string why;
    EXPECT_FALSE(StarConfig::Parse(text, &why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace tenfold
