/*
 * Checks the shared record of path prefixes whose files are still to come, and the listeners
 * waiting for them. Expect sets the prefixes, Coming matches a path against them, and Arrived ends
 * the wait and calls the listeners. This state outlives a single test.
 */
#include "engine/core/LaterFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenfold {
namespace {

struct LaterFilesTest : ::testing::Test {
  // Keeps one test's prefixes from being pending in the next.
  void TearDown() override { LaterFiles::Expect({}); }
};

TEST_F(LaterFilesTest, OnlyPathsUnderAnExpectedPrefixAreComingAndOnlyUntilTheyArrive) {
  EXPECT_FALSE(LaterFiles::Pending()) << "the desktop expects nothing";
  EXPECT_FALSE(LaterFiles::Coming("StreamingAssets/bgm_air"));

  LaterFiles::Expect({"StreamingAssets/", "Image/Ach_", ""});
  EXPECT_TRUE(LaterFiles::Pending());
  for (const char* path : {"StreamingAssets/bgm_air", "Image/Ach_Win_2"})
    EXPECT_TRUE(LaterFiles::Coming(path)) << path;
  // "Streaming" is refused because a path must begin with the whole prefix, not the other way
  // round.
  for (const char* path : {"Image/star_1", "Sound/btn", "Streaming", ""})
    EXPECT_FALSE(LaterFiles::Coming(path)) << path << ": an empty prefix takes in nothing";

  LaterFiles::Arrived();
  EXPECT_FALSE(LaterFiles::Pending());
  EXPECT_FALSE(LaterFiles::Coming("StreamingAssets/bgm_air"));
}

TEST_F(LaterFilesTest, EachListenerIsToldOnceAndAForgottenOneNever) {
  LaterFiles::Expect({"Sound/"});
  std::vector<std::string> told;
  // Only the addresses matter: each one is a listener's key.
  int a = 0, b = 0, c = 0;
  LaterFiles::WhenArrived(&a, [&] { told.push_back("a, first"); });
  LaterFiles::WhenArrived(&a, [&] { told.push_back("a"); });  // replaces a's first
  LaterFiles::WhenArrived(&b, [&] {
    told.push_back("b");
    // Listening again from inside the call waits for the next arrival.
    LaterFiles::WhenArrived(&b, [&] { told.push_back("b again"); });
  });
  LaterFiles::WhenArrived(&c, [&] { told.push_back("c"); });
  LaterFiles::Forget(&c);

  LaterFiles::Arrived();
  EXPECT_EQ(told, (std::vector<std::string>{"a", "b"}));
  LaterFiles::Expect({"Sound/"});
  LaterFiles::Arrived();
  // Told listeners are dropped, so the second arrival reaches only the one b added during the
  // first.
  EXPECT_EQ(told, (std::vector<std::string>{"a", "b", "b again"}));
}

}  // namespace
}  // namespace tenfold
