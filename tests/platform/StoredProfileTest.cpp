// The stored local profile is outside input: a damaged or edited one is
// read as far as it makes sense, never trusted into an abort or an endless
// name on the leaderboard.
#include "platform/UserSDK.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

struct Read {
  const char* name;
  std::string stored;
  bool kept;          // a profile is read from it
  std::string shown;  // its name
  int score;
};

TEST(StoredProfile, FieldsOfTheWrongTypeOrSizeAreReadSafely) {
  const std::string id = R"("ID":"local_0000abcd")";
  const Read cases[] = {
      {"a country that is a number", "{" + id + R"(,"Name":"Ada","Country":5,"PicUrl":"","Score":7})", true, "Ada", 7},
      {"a picture that is a list", "{" + id + R"(,"Name":"Ada","PicUrl":[1],"Country":{}})", true, "Ada", 0},
      {"a profile of 100 KB", "{" + id + R"(,"Name":")" + std::string(100000, 'n') + "\"}", false, "", 0},
      {"a long name", "{" + id + R"(,"Name":")" + std::string(300, 'n') + "\"}", true,
       std::string(UserSDK::kMaxNameLength, 'n'), 0},
      {"a score past the int range", "{" + id + R"(,"Name":"Ada","Score":4294967296})", true, "Ada", 0},
      {"a negative score", "{" + id + R"(,"Name":"Ada","Score":-3})", true, "Ada", 0},
      {"the largest score", "{" + id + R"(,"Name":"Ada","Score":2147483647})", true, "Ada", INT_MAX},
      {"a name that is a number", "{" + id + R"(,"Name":5})", false, "", 0},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(c.name);
    TestContext t;
    t.store.SetString(UserSDK::kProfileKey, c.stored);
    t.store.SetInt(UserSDK::kSignedInKey, 1);
    Log::ScopedCapture capture;
    ASSERT_NO_THROW(UserSDK::Instance().Initialize());
    const auto& profile = UserSDK::Instance().Profile();
    ASSERT_EQ(profile.has_value(), c.kept);
    if (!c.kept) continue;
    EXPECT_EQ(profile->Name, c.shown);
    EXPECT_EQ(profile->Score, c.score);
    EXPECT_EQ(profile->ID, "local_0000abcd");
  }
}

}  // namespace
}  // namespace tenfold
