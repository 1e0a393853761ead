// Pools of scene objects: ComponentPool edge cases.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Scene.h"

namespace tenfold {
namespace {

// Drives a component pool through both ways of seeding it from a template. With the template taken
// in as an element, the first spawn returns it and the next makes a copy. With it left out, every
// element is a copy. Spawn and recycle callbacks, counters and captured log lines show the
// results.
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
  pool.CreateFromTemplate(
      &tmpl, true, [&spawned](Item&) { ++spawned; }, [&recycled](Item&) { ++recycled; });
  EXPECT_EQ(pool.countAll, 1);
  EXPECT_EQ(recycled, 1);  // handed back through Recycle
  EXPECT_EQ(pool.Spawn(), &tmpl);
  EXPECT_EQ(pool.countAll, 1);

  Item* copy = pool.Spawn();  // empty: a copy of the template under its parent
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &tmpl);
  EXPECT_EQ(copy->value, 7);
  EXPECT_EQ(copy->GetNode().Parent(), &parent);
  EXPECT_EQ(pool.countAll, 2);
  EXPECT_EQ(pool.countActive(), 2);
  // One call for the template and one for the copy: the callback runs on reuse as well as on
  // creation.
  EXPECT_EQ(spawned, 2);
}

TEST(ComponentPool, RecyclingTheTopElementTwiceIsRefused) {
  Scene scene;
  Node& parent = scene.CreateRoot("List");
  Node& other = scene.CreateRoot("Other");
  Item& tmpl = parent.CreateChild("Item").AddComponent<Item>();
  ComponentPool<Item> pool;
  pool.CreateFromTemplate(&other, &tmpl, false);
  EXPECT_EQ(pool.countAll, 0);
  Item* a = pool.Spawn();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetNode().Parent(), &other);  // copies go under the given parent
  Log::ScopedCapture log;
  pool.Recycle(a);
  // The pool already holds this element; storing it again would let two spawns return the same
  // pointer.
  pool.Recycle(a);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Lines(LogLevel::Error)[0], "Internal error. The element has already recycle.");
  EXPECT_EQ(pool.countInactive(), 1);
  pool.Clear();
  EXPECT_EQ(pool.countInactive(), 0);
  // This reads through the pointer after Clear, which works because the node still belongs to the
  // scene.
  EXPECT_NE(a->GetNode().Parent(), nullptr);  // forgotten, not destroyed
}

}  // namespace
}  // namespace tenfold
