/*
 * Exercises two object pools: the static ObjectPool, which keeps objects per type in the current
 * context, and PlainObjectPool, a separate instance with its own get and release actions. Objects
 * go from Spawn to the caller and back through Recycle, which runs the type's recycle action if
 * one is registered. The counts of created and idle objects show whether a spawn reused an object
 * or made a new one. Pointers are compared to prove identity, since a reused object keeps its
 * address.
 */
#include "foundation/ObjectPool.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/PlainObjectPool.h"
#include "support/TestContext.h"

namespace tenfold::pooltest {

struct Cell {
  int number = 0;
};
using CellList = std::vector<Cell*>;

// A pooled object that holds other pooled objects and gives them back when
// it is given back itself (as board commands do with their cell lists).
struct Command {
  // Belongs to the command while it is handed out; the recycle action passes it back to the list
  // pool.
  CellList* cells = nullptr;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  TestContext t;
};

TEST_F(ObjectPoolTest, SpawnsAreDistinctAndAGivenBackObjectIsReused) {
  Cell* a = ObjectPool::Spawn<Cell>();
  Cell* b = ObjectPool::Spawn<Cell>();
  EXPECT_NE(a, b);
  a->number = 5;
  ObjectPool::Recycle(a);
  Cell* c = ObjectPool::Spawn<Cell>();
  EXPECT_EQ(c, a);
  EXPECT_EQ(c->number, 5);  // no reset without a recycle action
  // Three spawns needed only two objects, because the third took the idle one.
  EXPECT_EQ(ObjectPool::CreatedCount<Cell>(), 2u);
}

TEST_F(ObjectPoolTest, RecycleActionEmptiesListsAndTheFirstRegistrationWins) {
  ObjectPool::SetRecycleAction<CellList>([](CellList& list) { list.clear(); });
  // Had this later action replaced the first, the recycled list would come back holding a null
  // pointer and the emptiness check below would fail.
  ObjectPool::SetRecycleAction<CellList>([](CellList& list) { list.push_back(nullptr); });
  CellList* list = ObjectPool::Spawn<CellList>();
  list->push_back(ObjectPool::Spawn<Cell>());
  list->push_back(ObjectPool::Spawn<Cell>());
  ObjectPool::Recycle(list);
  CellList* again = ObjectPool::Spawn<CellList>();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
}

TEST_F(ObjectPoolTest, RecycleActionMayGiveBackNestedObjects) {
  ObjectPool::SetRecycleAction<CellList>([](CellList& list) { list.clear(); });
  ObjectPool::SetRecycleAction<Command>([](Command& cmd) {
    ObjectPool::Recycle(cmd.cells);
    // Without this reset, the next spawned Command would still point to a list that is already
    // idle and may be handed to somebody else.
    cmd.cells = nullptr;
  });
  Command* cmd = ObjectPool::Spawn<Command>();
  cmd->cells = ObjectPool::Spawn<CellList>();
  ObjectPool::Recycle(cmd);  // takes the lock again inside the action
  EXPECT_EQ(ObjectPool::IdleCount<Command>(), 1u);
  EXPECT_EQ(ObjectPool::IdleCount<CellList>(), 1u);
}

TEST_F(ObjectPoolTest, DoubleOrForeignRecycleIsRefused) {
  Cell* a = ObjectPool::Spawn<Cell>();
  Cell outsider;
  Log::ScopedCapture log;
  ObjectPool::Recycle(a);
  ObjectPool::Recycle(a);
  ObjectPool::Recycle(&outsider);
  ObjectPool::Recycle<Cell>(nullptr);
  // The repeated give-back and the stack object are logged, one error each. The null pointer is
  // ignored without a log entry.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(ObjectPool::IdleCount<Cell>(), 1u);
  // Had the second give-back been accepted, two owners would share `a`.
  EXPECT_EQ(ObjectPool::Spawn<Cell>(), a);
  EXPECT_NE(ObjectPool::Spawn<Cell>(), a);
}

TEST_F(ObjectPoolTest, ClearFreesIdleObjectsButKeepsHandedOutOnesAndActions) {
  ObjectPool::SetRecycleAction<Cell>([](Cell& c) { c.number = 0; });
  Cell* kept = ObjectPool::Spawn<Cell>();
  Cell* idle = ObjectPool::Spawn<Cell>();
  kept->number = 3;
  ObjectPool::Recycle(idle);
  ObjectPool::Clear();
  EXPECT_EQ(ObjectPool::IdleCount<Cell>(), 0u);
  // Two cells were created and the idle one was freed, so the created count drops to 1 for the
  // cell still handed out.
  EXPECT_EQ(ObjectPool::CreatedCount<Cell>(), 1u);
  EXPECT_EQ(kept->number, 3);
  kept->number = 9;
  ObjectPool::Recycle(kept);
  // The action registered before Clear still runs and turns the 9 into 0.
  EXPECT_EQ(kept->number, 0);
}

TEST_F(ObjectPoolTest, EachContextHasItsOwnPool) {
  Cell* outer = ObjectPool::Spawn<Cell>();
  ObjectPool::Recycle(outer);
  {
    TestContext inner;
    EXPECT_EQ(ObjectPool::IdleCount<Cell>(), 0u);
    // The outer cell stays idle in the outer pool, so the inner context has to create its own.
    EXPECT_NE(ObjectPool::Spawn<Cell>(), outer);
  }
  EXPECT_EQ(ObjectPool::Spawn<Cell>(), outer);
}

TEST_F(ObjectPoolTest, SpawnAndRecycleFromSeveralThreads) {
  auto work = [] {
    for (int i = 0; i < 2000; ++i) {
      Cell* a = ObjectPool::Spawn<Cell>();
      Cell* b = ObjectPool::Spawn<Cell>();
      ObjectPool::Recycle(a);
      ObjectPool::Recycle(b);
    }
  };
  std::thread other(work);
  work();
  other.join();
  // Every object is idle again and none was handed out twice at once.
  EXPECT_EQ(ObjectPool::IdleCount<Cell>(), ObjectPool::CreatedCount<Cell>());
  // A thread holds at most two cells at a time, so two threads never need more than four. A higher
  // count would mean that idle cells were not reused.
  EXPECT_LE(ObjectPool::CreatedCount<Cell>(), 4u);
}

TEST(PlainObjectPoolTest, ReleasingTheTopElementTwiceIsRefused) {
  int gets = 0;
  int releases = 0;
  PlainObjectPool<Cell> pool([&](Cell&) { ++gets; },
                             [&](Cell& c) {
                               ++releases;
                               c.number = 0;
                             });
  Cell* a = pool.Get();
  a->number = 4;
  Log::ScopedCapture log;
  pool.Release(a);
  pool.Release(a);
  EXPECT_EQ(log.Lines(LogLevel::Error),
            (std::vector<std::string>{
                "Internal error. Trying to destroy object that is already released to pool."}));
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.countAll(), 1);
  // The refused second release must not run the action again, or cleanup would happen twice for
  // one object.
  EXPECT_EQ(releases, 1);

  Cell* b = pool.Get();
  Cell* c = pool.Get();
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->number, 0);
  EXPECT_NE(c, a);
  // The first Get counts as one and the two here add two more: b reuses the idle cell and c is
  // newly created.
  EXPECT_EQ(gets, 3);
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
}

}  // namespace tenfold::pooltest
