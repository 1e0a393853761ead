/*
 * Pins when Scheduler runs its three kinds of entry: frame entries counted in updates, timers
 * measured on the game clock, and updaters run on each update. Update drives them all, so the
 * fixture moves the clock first and then calls it. Probes note the frame of each call, and entries
 * are found again by callback equality. Later tests add and remove entries from inside callbacks,
 * which the walk must survive.
 */
#include "foundation/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/TestContext.h"

namespace tenfold::schedtest {

class SchedulerTest : public ::testing::Test {
 protected:
  TestContext t;
  // Bound after t is built, because Instance() resolves to the scheduler of the current context.
  Scheduler& scheduler = Scheduler::Instance();
  int frame = 0;

  // One frame of the game: the clock moves, then the scheduler runs.
  void Frame(float dt = 1.f / 60) {
    // Counted before the update, so a call in the first update is noted as frame 1.
    ++frame;
    t.clock.Step(dt);
    scheduler.Update();
  }
};

// Notes the frame numbers at which it was called.
struct Probe {
  const int* frame;
  std::vector<int> calls;
  void Fire() { calls.push_back(*frame); }
  // Builds a new callback on each call; they compare equal, which is what removal and duplicate
  // checks rely on.
  OnScheduler Cb() { return MAKE_CALLBACK(this, &Probe::Fire); }
};

struct FrameCase {
  uint32_t frames;
  bool loop;
  std::vector<int> expected;  // within the first 9 frames
};

// A delay of 0 acts like 1: the earliest call is in the next update. A loop of 3 fires at 3, 6 and
// 9 and keeps its entry, while a one-shot entry is gone after its call.
TEST_F(SchedulerTest, AddFrameDueAndLoopRules) {
  const std::vector<FrameCase> cases = {
      {0, false, {1}},
      {1, false, {1}},
      {3, false, {3}},
      {3, true, {3, 6, 9}},
      {0, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const FrameCase& c : cases) {
    TestContext fresh;
    Scheduler& s = Scheduler::Instance();
    int n = 0;
    Probe p{&n, {}};
    s.AddFrame(c.frames, c.loop, p.Cb());
    for (n = 1; n <= 9; ++n) s.Update();
    EXPECT_EQ(p.calls, c.expected) << "frames " << c.frames << " loop " << c.loop;
    EXPECT_EQ(s.FrameEntryCount(), c.loop ? 1u : 0u);
  }
}

TEST_F(SchedulerTest, AddFrameTwiceForTheSameCallbackFiresBoth) {
  Probe p{&frame, {}};
  scheduler.AddFrame(1, false, p.Cb());
  scheduler.AddFrame(1, false, p.Cb());
  Frame();
  EXPECT_EQ(p.calls, (std::vector<int>{1, 1}));
}

// The delay plays no part in the match: the entry added first, due in frame 1, goes, and the one
// due in frame 2 fires.
TEST_F(SchedulerTest, RemoveFrameRemovesTheFirstEqualEntry) {
  Probe p{&frame, {}};
  scheduler.AddFrame(1, false, p.Cb());
  scheduler.AddFrame(2, false, p.Cb());
  scheduler.RemoveFrame(p.Cb());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(p.calls, (std::vector<int>{2}));
}

// Timers count as equal when period, loop flag and callback all agree, unlike frame entries, which
// may be added twice.
TEST_F(SchedulerTest, EqualTimerIsAddedOnceAndTicksOncePerPeriod) {
  Probe p{&frame, {}};
  scheduler.AddTimer(1.f, true, p.Cb());
  scheduler.AddTimer(1.f, true, p.Cb());
  EXPECT_EQ(scheduler.TimeEntryCount(), 1u);
  EXPECT_TRUE(scheduler.IsAddTimer(1.f, true, p.Cb()));
  EXPECT_FALSE(scheduler.IsAddTimer(1.f, false, p.Cb()));
  for (int i = 0; i < 210; ++i) Frame();  // 3.5 s
  EXPECT_EQ(p.calls.size(), 3u);
}

TEST_F(SchedulerTest, RemoveTimerRemovesTheOneAddedFirstWhateverItsPeriod) {
  Probe p{&frame, {}};
  scheduler.AddTimer(1.f, true, p.Cb());
  scheduler.AddTimer(2.f, true, p.Cb());
  EXPECT_EQ(scheduler.TimeEntryCount(), 2u);
  scheduler.RemoveTimer(p.Cb());
  for (int i = 0; i < 125; ++i) Frame();  // just past 2 s
  ASSERT_EQ(p.calls.size(), 1u);          // only the 2 s timer is left
  EXPECT_GE(p.calls[0], 120);
}

// At 3.01 s the timer is due for 1, 2 and 3 s. Each update makes one call and moves the due time
// on by one period, so the fourth frame, before 4 s, makes none.
TEST_F(SchedulerTest, LateLoopingTimerCatchesUpOncePerFrame) {
  Probe p{&frame, {}};
  scheduler.AddTimer(1.f, true, p.Cb());
  t.clock.SetTime(3.0);  // a 3 s hitch
  Frame(0.01f);
  Frame(0.01f);
  Frame(0.01f);
  Frame(0.01f);
  EXPECT_EQ(p.calls, (std::vector<int>{1, 2, 3}));
}

// Due at 5.0 + 0.5 = 5.5 s: 5.4 is too early, and reaching 5.5 exactly is enough.
TEST_F(SchedulerTest, TimerIsDueRelativeToTheGameTimeWhenAdded) {
  Probe p{&frame, {}};
  t.clock.SetTime(5.0);
  scheduler.AddTimer(0.5f, false, p.Cb());
  t.clock.SetTime(5.4);
  scheduler.Update();
  EXPECT_TRUE(p.calls.empty());
  t.clock.SetTime(5.5);
  scheduler.Update();
  EXPECT_EQ(p.calls.size(), 1u);
  EXPECT_EQ(scheduler.TimeEntryCount(), 0u);
}

struct Readder {
  Scheduler* s;
  int runs = 0;
  void Fire() {
    ++runs;
    s->AddFrame(1, false, MAKE_CALLBACK(this, &Readder::Fire));
  }
};

// The entry added from the callback waits for the next update; run in the same one, it would add
// itself without end.
TEST_F(SchedulerTest, OneShotThatAddsItselfAgainRunsOncePerFrame) {
  Readder r{&scheduler};
  scheduler.AddFrame(1, false, MAKE_CALLBACK(&r, &Readder::Fire));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(r.runs, 5);
  EXPECT_EQ(scheduler.FrameEntryCount(), 1u);
}

// Removes another entry while the walk is in progress.
struct Remover {
  Scheduler* s;
  Probe* victim;
  void Fire() { s->RemoveFrame(victim->Cb()); }
};

// Frame entries are walked from the newest to the oldest, so the remover, added last, acts before
// its victim is reached.
TEST_F(SchedulerTest, EntryRemovedDuringTheWalkIsNotCalled) {
  Probe victim{&frame, {}};
  Remover remover{&scheduler, &victim};
  scheduler.AddFrame(1, false, victim.Cb());                              // walked second
  scheduler.AddFrame(1, false, MAKE_CALLBACK(&remover, &Remover::Fire));  // walked first
  Frame();
  EXPECT_TRUE(victim.calls.empty());
  EXPECT_EQ(scheduler.FrameEntryCount(), 0u);
}

struct LoopSelfRemover {
  Scheduler* s;
  int runs = 0;
  void Fire() {
    ++runs;
    s->RemoveFrame(MAKE_CALLBACK(this, &LoopSelfRemover::Fire));
  }
};

TEST_F(SchedulerTest, LoopingEntryMayRemoveItselfFromItsCallback) {
  LoopSelfRemover r{&scheduler};
  scheduler.AddFrame(0, true, MAKE_CALLBACK(&r, &LoopSelfRemover::Fire));
  Frame();
  Frame();
  EXPECT_EQ(r.runs, 1);
  EXPECT_EQ(scheduler.FrameEntryCount(), 0u);
}

struct UpdaterChain {
  Scheduler* s;
  Probe* second;
  int runs = 0;
  void Fire() {
    // Adds the second updater on the first run and not again.
    if (runs++ == 0) s->AddUpdater(second->Cb());
  }
};

// The new updater already runs in frame 1, the step that added it. After its removal the third
// frame reaches the chain alone.
TEST_F(SchedulerTest, UpdaterAddedDuringThePerFrameStepRunsInThatStep) {
  Probe second{&frame, {}};
  UpdaterChain chain{&scheduler, &second};
  scheduler.AddUpdater(MAKE_CALLBACK(&chain, &UpdaterChain::Fire));
  Frame();
  Frame();
  EXPECT_EQ(second.calls, (std::vector<int>{1, 2}));
  scheduler.RemoveUpdater(second.Cb());
  Frame();
  EXPECT_EQ(second.calls.size(), 2u);
  EXPECT_EQ(chain.runs, 3);
}

}  // namespace tenfold::schedtest
