/*
 * Pins when actions handed to AfterMove run: at once with no scope open, otherwise when the
 * outermost scope closes.
 */
#include "foundation/AfterMove.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestContext.h"

namespace tenfold::test {
namespace {

// The result abdc has d ahead of c, although c was already waiting when b asked for d.
TEST(AfterMoveTest, ActsAtOnceOutsideAMoveAndAfterTheOutermostScopeInside) {
  TestContext tc;
  AfterMove& after = AfterMove::Instance();
  std::string log;
  after.Run([&] { log += "a"; });
  EXPECT_EQ(log, "a");
  {
    AfterMove::Scope move;
    {
      AfterMove::Scope rowRemoval;
      after.Run([&] {
        log += "b";
        // Queued by a waiting action: it runs in the same pass.
        after.Run([&] { log += "d"; });
      });
    }
    EXPECT_EQ(log, "a") << "still inside the move";
    after.Run([&] { log += "c"; });
    EXPECT_TRUE(after.InMove());
  }
  EXPECT_FALSE(after.InMove());
  EXPECT_EQ(log, "abdc");
}

// The nested scope holds its action back until that scope closes, which is after the outer text is
// logged.
TEST(AfterMoveTest, AnActionThatMakesAMoveOfItsOwnHasItsRewardsRunAfterIt) {
  TestContext tc;
  AfterMove& after = AfterMove::Instance();
  std::string log;
  {
    AfterMove::Scope move;
    after.Run([&] {
      AfterMove::Scope nested;
      after.Run([&] { log += "inner"; });
      log += "outer,";
    });
  }
  EXPECT_EQ(log, "outer,inner");
}

}  // namespace
}  // namespace tenfold::test
