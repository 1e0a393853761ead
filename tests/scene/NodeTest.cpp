// Tree operations: find by path, re-parenting, sibling order, deferred
// destruction, cloning with references, component lifecycle.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

namespace tenfold {
namespace {

// Exercises the scene tree through its public calls: path lookup, sibling order, re-parenting,
// deferred destruction, waking and cloning. Each test builds its own Scene, so no tree state
// carries over between them. Probe is the shared instrument: it bumps counters owned by the test
// through raw pointers that may be null, and those ints have to outlive the hooks that write to
// them. Destruction takes two steps, Destroy and then Scene::ReapDestroyed, and OnDestroy is
// counted at the second, so the tests look at both sides of that call.
struct Probe : ClonableComponent<Probe> {
  explicit Probe(int* a = nullptr, int* d = nullptr) : awakes(a), destroys(d) {}
  int* awakes;
  int* destroys;
  void Awake() override {
    if (awakes) ++*awakes;
  }
  void OnDestroy() override {
    if (destroys) ++*destroys;
  }
};

// The comma goes in front of each name except the first, so the result has no trailing comma and
// is empty for a node without children.
std::string ChildNames(const Node& n) {
  std::string s;
  for (size_t i = 0; i < n.ChildCount(); ++i) s += (i ? "," : "") + n.Child(i)->Name();
  return s;
}

TEST(Node, FindsByAbsoluteAndRelativePathIncludingInactive) {
  Scene scene;
  Node& ui = scene.CreateRoot("UIRoot");
  scene.CreateRoot("Map_Classic");
  Node& top = ui.CreateChild("TopCanvas");
  Node& bg = top.CreateChild("BG");
  Node& close = bg.CreateChild("Close");
  // Switched off before the lookups, so the paths through BG prove that Find ignores the active
  // flag.
  bg.SetActive(false);

  EXPECT_EQ(scene.Find("/UIRoot/TopCanvas"), &top);
  EXPECT_EQ(scene.Find("UIRoot/TopCanvas/BG/Close"), &close);
  EXPECT_EQ(top.Find("BG/Close"), &close);
  // Each ".." climbs one parent: Close to BG, then BG to TopCanvas.
  EXPECT_EQ(close.Find("../.."), &top);
  EXPECT_EQ(top.Find(""), &top);
  EXPECT_EQ(top.Find("BG/Missing"), nullptr);
  EXPECT_EQ(scene.Find("/Nope"), nullptr);
  EXPECT_EQ(close.Path(), "/UIRoot/TopCanvas/BG/Close");
  // Close was not switched off itself; its inactive parent is what makes this false.
  EXPECT_FALSE(close.ActiveInHierarchy());
  EXPECT_TRUE(top.ActiveInHierarchy());
}

TEST(Node, SiblingOrderAndReparenting) {
  Scene scene;
  Node& root = scene.CreateRoot("R");
  Node& a = root.CreateChild("A");
  root.CreateChild("B");
  Node& c = root.CreateChild("C");
  a.SetAsLastSibling();
  EXPECT_EQ(ChildNames(root), "B,C,A");
  c.SetAsFirstSibling();
  EXPECT_EQ(ChildNames(root), "C,B,A");
  // An index past the end is clamped: 99 among three children means the last place.
  c.SetSiblingIndex(99);
  EXPECT_EQ(ChildNames(root), "B,A,C");

  Node& other = scene.CreateRoot("Other");
  a.SetParent(&other, false);
  EXPECT_EQ(a.Parent(), &other);
  EXPECT_EQ(ChildNames(root), "B,C");
  a.SetParent(nullptr);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(scene.FindRoot("A"), &a);

  // Moving a node under its own child is refused with an error line.
  Log::ScopedCapture log;
  Node& child = other.CreateChild("Child");
  other.SetParent(&child);
  // Accepting the move would close a loop that no root leads to, so Other has to stay a root.
  EXPECT_EQ(other.Parent(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Node, SetParentKeepingWorldPlacement) {
  Scene scene;
  scene.SetScreenSize({1000, 1000});
  Node& a = scene.CreateRoot("A");
  a.Transform().anchoredPosition = {100, 50};
  a.Transform().localScale = {2, 2};
  Node& b = scene.CreateRoot("B");
  b.Transform().anchoredPosition = {-200, 0};
  Node& n = a.CreateChild("N");
  n.Transform().anchoredPosition = {10, 10};
  const Rect before = n.WorldRect();
  // N's pivot is at (500 + 100 + 2 * 10, 500 + 50 + 2 * 10) = (620, 570). B's is at (300, 500)
  // with scale 1, so the move has to rewrite N's offset and also take A's factor 2 into N's own
  // scale.
  n.SetParent(&b, true);
  const Rect after = n.WorldRect();
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  EXPECT_NEAR(after.w, before.w, 1e-3f);
  EXPECT_NEAR(n.Transform().localScale.x, 2.f, 1e-4f);
}

TEST(Node, DestroyIsDeferredAndHandlesTurnNull) {
  Scene scene;
  int destroys = 0;
  Node& root = scene.CreateRoot("R");
  Node& a = root.CreateChild("A");
  Node& kid = a.CreateChild("Kid");
  kid.AddComponent<Probe>().destroys = &destroys;
  const NodeHandle ha = a.Handle(), hk = kid.Handle();

  a.Destroy();
  a.Destroy();  // twice is harmless
  // Gone from the tree at once, memory kept until the reap.
  EXPECT_EQ(root.ChildCount(), 0u);
  EXPECT_EQ(root.Find("A"), nullptr);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hk);
  EXPECT_TRUE(a.IsDestroyed());
  EXPECT_FALSE(kid.ActiveInHierarchy());
  EXPECT_EQ(a.Name(), "A");  // still readable this frame
  EXPECT_EQ(destroys, 0);
  // The queue holds A once: the second Destroy added nothing, and Kid goes along with its parent
  // instead of getting an entry.
  EXPECT_EQ(scene.PendingDestroyCount(), 1u);

  scene.ReapDestroyed();
  EXPECT_EQ(destroys, 1);
  EXPECT_EQ(scene.PendingDestroyCount(), 0u);
}

TEST(Node, DestroyChildrenWhileIteratingRemovesAll) {
  Scene scene;
  Node& root = scene.CreateRoot("R");
  for (int i = 0; i < 5; ++i) root.CreateChild("C" + std::to_string(i));
  // Children leave the list as they are destroyed, so a plain forward index walk would skip some
  // of the five.
  root.DestroyChildren();
  EXPECT_EQ(root.ChildCount(), 0u);
  scene.ReapDestroyed();
}

TEST(Node, DestroyFromOnDestroyIsReapedToo) {
  Scene scene;
  Node& root = scene.CreateRoot("R");
  Node& other = root.CreateChild("Other");
  struct Chain : ClonableComponent<Chain> {
    NodeHandle next;
    void OnDestroy() override {
      // This runs during the reap, so it queues Other while First is still being taken apart.
      if (Node* n = next.Get()) n->Destroy();
    }
  };
  root.CreateChild("First").AddComponent<Chain>().next = &other;
  root.Find("First")->Destroy();
  // One call has to drain the queue until it stays empty, not just the entries present at its
  // start.
  scene.ReapDestroyed();
  EXPECT_EQ(root.ChildCount(), 0u);
  EXPECT_EQ(scene.PendingDestroyCount(), 0u);
}

TEST(Node, AwakeRunsOnceWhenATreeEntersTheScene) {
  Scene scene;
  int awakes = 0;
  auto detached = Node::Create("D");
  detached->CreateChild("Kid").AddComponent<Probe>(&awakes);
  EXPECT_EQ(awakes, 0);  // detached trees sleep
  // AddChild takes ownership of the detached tree, and entering the scene wakes Kid, one level
  // below the node that was added.
  Node& d = scene.CreateRoot("R").AddChild(std::move(detached));
  EXPECT_EQ(awakes, 1);
  d.SetParent(nullptr);  // moving inside the scene does not wake again
  EXPECT_EQ(awakes, 1);
  scene.FindRoot("R")->CreateChild("Live").AddComponent<Probe>(&awakes);
  EXPECT_EQ(awakes, 2);
}

TEST(Node, CloneCopiesComponentsAndRemapsInnerReferences) {
  Scene scene;
  Node& root = scene.CreateRoot("R");
  Node& list = root.CreateChild("List");
  Node& viewport = list.CreateChild("Viewport");
  Node& content = viewport.CreateChild("Content");
  auto& sv = list.AddComponent<ScrollView>();
  sv.SetContent(&content);
  sv.SetViewport(&viewport);
  int clicks = 0;
  sv.onValueChanged.AddListener([&clicks](Vec2) { ++clicks; });
  list.Transform().anchoredPosition = {7, 8};
  viewport.SetActive(false);

  // Clone gives a detached copy, so AddChild is what brings it into the scene. References to nodes
  // inside the cloned tree must follow to their counterparts.
  Node& copy = root.AddChild(list.Clone());
  auto* csv = copy.GetComponent<ScrollView>();
  ASSERT_NE(csv, nullptr);
  EXPECT_EQ(csv->Content(), copy.Find("Viewport/Content"));
  EXPECT_EQ(csv->Viewport(), copy.Find("Viewport"));
  EXPECT_NE(csv->Content(), &content);
  EXPECT_EQ(copy.Transform().anchoredPosition, (Vec2{7, 8}));
  EXPECT_FALSE(copy.Find("Viewport")->ActiveSelf());
  EXPECT_EQ(csv->onValueChanged.ListenerCount(), 0u);  // runtime listeners stay behind
}

}  // namespace
}  // namespace tenfold
