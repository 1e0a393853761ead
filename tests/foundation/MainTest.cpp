/*
 * Checks the back key, first-launch and save behaviour of Main against a counting store. A back
 * press goes to the top of a stack of actions; with the stack empty it flushes the store and asks
 * to exit. Main::Instance() follows the current context, so a test makes its context first.
 */
#include "foundation/Main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestContext.h"

namespace tenfold {
namespace {

TEST(MainBackKey, EmptyStackFlushesTheStoreThenAsksToExit) {
  TestContext t;
  std::vector<std::string> order;
  // The text is built when the exit action runs, so a count of 1 proves the flush came before it.
  Main::Instance().SetExitAction(
      [&] { order.push_back("exit after " + std::to_string(t.store.SaveCount()) + " saves"); });
  Main::Instance().OnBackKey();
  EXPECT_EQ(order, (std::vector<std::string>{"exit after 1 saves"}));
}

// Running an action does not pop it: both presses reach upper, and lower gets its turn after the
// explicit removal.
TEST(MainBackKey, OnlyTheTopActionRunsAndStaysUntilItsScreenPops) {
  TestContext t;
  Main& main = Main::Instance();
  int lower = 0, upper = 0, exits = 0;
  main.SetExitAction([&] { ++exits; });
  main.AddKeyEscapeEvt([&] { ++lower; });
  main.AddKeyEscapeEvt([&] { ++upper; });
  main.OnBackKey();
  main.OnBackKey();
  EXPECT_EQ(upper, 2);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(main.KeyEscapeCount(), 2u);
  main.RemoveTopKeyEscapeEvt();
  main.OnBackKey();
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(exits, 0);
}

// The entry leaves the stack while its action is still running, so the callable must outlive its
// place there.
TEST(MainBackKey, AnActionThatClosesItsOwnScreenPopsSafely) {
  TestContext t;
  Main& main = Main::Instance();
  int runs = 0;
  main.AddKeyEscapeEvt([&] {
    ++runs;
    main.RemoveTopKeyEscapeEvt();
  });
  main.OnBackKey();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(main.KeyEscapeCount(), 0u);
}

TEST(MainBackKey, AnEntryRemovedByItsIdLeavesTheLaterOnesOnTop) {
  TestContext t;
  Main& main = Main::Instance();
  int chooser = 0, game = 0;
  // The id names this entry wherever it lies in the stack; RemoveTopKeyEscapeEvt would take the
  // game's entry instead.
  const int id = main.AddKeyEscapeEvt([&] { ++chooser; });
  main.AddKeyEscapeEvt([&] { ++game; });  // pushed while the first is still up
  main.RemoveKeyEscapeEvt(id);
  main.OnBackKey();
  EXPECT_EQ(game, 1);
  EXPECT_EQ(chooser, 0);
  EXPECT_EQ(main.KeyEscapeCount(), 1u);
  main.RemoveKeyEscapeEvt(id);  // gone already: logged, nothing else removed
  EXPECT_EQ(main.KeyEscapeCount(), 1u);
}

TEST(MainFirstLaunch, OnlyTheFirstStartCountsAsFirst) {
  TestContext t;
  Main::Instance().RecordFirstLaunch();
  EXPECT_TRUE(Main::Instance().IsFirstLaunchGame());
  EXPECT_EQ(t.store.GetInt(Main::kFirstLaunchKey), 1);
  // A second run of the application: fresh managers on the same store.
  Context second(t.store, t.clock);
  // Instance() now gives the second context's Main, which finds the key already at 1 in the shared
  // store.
  Main::Instance().RecordFirstLaunch();
  EXPECT_FALSE(Main::Instance().IsFirstLaunchGame());
}

TEST(MainPause, PauseResumeQuitAndTheLastBackKeyWriteWhatWaitsThenFlush) {
  TestContext t;
  // What the before-save action writes must be in each flush it precedes.
  std::vector<int> savesSeenByAction;
  // The action reads the count before its own flush, so four flushes show it 0, 1, 2 and 3.
  Main::Instance().SetBeforeSaveAction([&] { savesSeenByAction.push_back(t.store.SaveCount()); });
  Main::Instance().OnApplicationPause(true);
  Main::Instance().OnApplicationPause(false);
  Main::Instance().OnApplicationQuit();
  Main::Instance().OnBackKey();
  EXPECT_EQ(t.store.SaveCount(), 4);
  EXPECT_EQ(savesSeenByAction, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace tenfold
