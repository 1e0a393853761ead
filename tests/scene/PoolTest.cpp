// Pools of scene objects: ComponentPool and GameObjPool edge cases.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/GameObjPool.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

namespace tenfold {
namespace {

// Drives both pools through their borrow-and-return cycle and checks the counters along the way. A
// pool first gets its template from CreateFromTemplete; after that Spawn hands out an idle
// element, or a copy of the template when none is left, and Recycle takes it back. ComponentPool
// deals in one component type, here Item, whose value shows that copies carry the template's
// fields. GameObjPool deals in whole nodes and parks the idle ones under a container shared by the
// pools of a scene.
struct Item : ClonableComponent<Item> {
  int value = 0;
};

TEST(ComponentPool, AnExistingTemplateIsTheFirstElement) {
  Scene scene;
  Node& parent = scene.CreateRoot("List");
  Item& tmpl = parent.CreateChild("Item").AddComponent<Item>();
  tmpl.value = 7;
  int spawned = 0, recycled = 0;
  ComponentPool<Item> pool;
  pool.CreateFromTemplete(
      &tmpl, true, [&spawned](Item&) { ++spawned; }, [&recycled](Item&) { ++recycled; });
  EXPECT_EQ(pool.countAll, 1);
  EXPECT_EQ(recycled, 1);  // handed back through Recycle
  // The template itself is the idle element, so nothing is copied and countAll stays at 1.
  EXPECT_EQ(pool.Spawn(), &tmpl);
  EXPECT_EQ(pool.countAll, 1);

  Item* copy = pool.Spawn();  // empty: a copy of the template under its parent
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &tmpl);
  EXPECT_EQ(copy->value, 7);
  EXPECT_EQ(copy->GetNode().Parent(), &parent);
  EXPECT_EQ(pool.countAll, 2);
  EXPECT_EQ(pool.countActive(), 2);
  // The callback ran for the reused template as well as for the fresh copy.
  EXPECT_EQ(spawned, 2);
}

TEST(ComponentPool, RecyclingTheTopElementTwiceIsRefused) {
  Scene scene;
  Node& parent = scene.CreateRoot("List");
  Node& other = scene.CreateRoot("Other");
  Item& tmpl = parent.CreateChild("Item").AddComponent<Item>();
  ComponentPool<Item> pool;
  // With false the template stays outside the pool: the count starts at 0 and the first Spawn has
  // to copy.
  pool.CreateFromTemplete(&other, &tmpl, false);
  EXPECT_EQ(pool.countAll, 0);
  Item* a = pool.Spawn();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetNode().Parent(), &other);  // copies go under the given parent
  Log::ScopedCapture log;
  pool.Recycle(a);
  // Accepting the element again would put it in the idle list twice, and two later Spawn calls
  // could hand out the same object.
  pool.Recycle(a);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Lines(LogLevel::Error)[0], "Internal error. The element has already recycle.");
  EXPECT_EQ(pool.countInactive(), 1);
  pool.Clear();
  EXPECT_EQ(pool.countInactive(), 0);
  EXPECT_NE(a->GetNode().Parent(), nullptr);  // forgotten, not destroyed
}

// The scene owns the template node, so tmpl is a plain pointer that lives as long as the fixture.
// Its Image is a marker by which a test can recognise objects made from it.
class GameObjPools : public ::testing::Test {
 protected:
  Scene scene;
  Node* tmpl;
  void SetUp() override {
    tmpl = &scene.CreateRoot("Effects").CreateChild("eff_xiaoChu");
    tmpl->AddComponent<Image>();
  }
};

TEST_F(GameObjPools, HolderIsAnInactiveContainerUnderItsOwnRoot) {
  Node& holder = GameObjPool::PoolContainer(scene);
  EXPECT_EQ(scene.Find("/GameObjPool/Container"), &holder);
  EXPECT_FALSE(holder.ActiveSelf());
  EXPECT_EQ(&GameObjPool::PoolContainer(scene), &holder);  // made once
}

TEST_F(GameObjPools, GrowsItsTargetWhenEverythingComesBack) {
  GameObjPool pool(scene);
  pool.CreateFromTemplete(*tmpl, 3, true, false);
  Node& holder = GameObjPool::PoolContainer(scene);
  EXPECT_EQ(pool.IdleCount(), 3u);  // the template and two copies
  EXPECT_EQ(tmpl->Parent(), &holder);
  EXPECT_EQ(holder.ChildCount(), 3u);

  std::vector<Node*> out;
  // Three objects are idle, so the fourth Spawn has to make another copy.
  for (int i = 0; i < 4; ++i) out.push_back(pool.Spawn());
  EXPECT_EQ(pool.mSpawnedCount, 4);
  for (Node* n : out) {
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Parent(), nullptr);  // detached from the holder: a scene root
    EXPECT_TRUE(n->ActiveInHierarchy());
  }
  for (Node* n : out) EXPECT_TRUE(pool.Recycle(n));
  EXPECT_EQ(pool.IdleCount(), 4u);
  // The target was 3; taking back a fourth object raised it to 4 instead of dropping the extra
  // one.
  EXPECT_EQ(pool.mMaxCount, 4);
  EXPECT_EQ(pool.mSpawnedCount, 0);
  EXPECT_EQ(out[0]->Parent(), &holder);
  // A recycled object is also moved far off to the left, so whoever spawns it again has to set its
  // position.
  EXPECT_EQ(out[0]->Transform().anchoredPosition, (Vec2{-10000, 0}));
  EXPECT_FALSE(pool.Recycle(nullptr));
}

TEST_F(GameObjPools, KeptTemplateStaysOutAndPrefabsAreCopiedFirst) {
  GameObjPool keep(scene);
  keep.CreateFromTemplete(*tmpl, 2, true, true);
  EXPECT_EQ(tmpl->Parent()->Name(), "Effects");  // left where it was
  // Both idle objects are copies here, while in the growing test the template was one of the
  // three.
  EXPECT_EQ(keep.IdleCount(), 2u);

  auto prefab = Node::Create("Prefab");  // not a scene object
  GameObjPool fromPrefab(scene);
  fromPrefab.CreateFromTemplete(*prefab, 1, false, false);
  ASSERT_NE(fromPrefab.Templete(), nullptr);
  EXPECT_NE(fromPrefab.Templete(), prefab.get());
  EXPECT_EQ(fromPrefab.Templete()->Parent(), &GameObjPool::PoolContainer(scene));
  EXPECT_EQ(fromPrefab.IdleCount(), 1u);
}

TEST_F(GameObjPools, AnIdleObjectDestroyedMeanwhileIsReplaced) {
  GameObjPool pool(scene);
  pool.CreateFromTemplete(*tmpl, 2, true, true);
  Node* a = pool.Spawn();
  pool.Recycle(a);
  // The pool still remembers this idle object and is not told that it died, so the next Spawn has
  // to notice.
  a->Destroy();
  scene.ReapDestroyed();
  Node* b = pool.Spawn(true);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsDestroyed());
  EXPECT_NE(b->GetComponent<Image>(), nullptr);

  pool.CleanPool();
  EXPECT_EQ(pool.IdleCount(), 0u);
  // CleanPool destroys through the deferred queue, so the reap comes before the container is
  // counted. The spawned b is no longer under it.
  scene.ReapDestroyed();
  EXPECT_EQ(GameObjPool::PoolContainer(scene).ChildCount(), 0u);
}

}  // namespace
}  // namespace tenfold
