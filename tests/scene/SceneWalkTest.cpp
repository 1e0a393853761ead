// The draw walk: order, accumulated group alpha and clip, inactive subtrees,
// behaviour hooks, and text measuring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasurer.h"

namespace tenfold {
namespace {

using testing_scene::SceneFixture;

// Checks what a scene hands out as it goes through its tree: the draw walk with its inherited
// alpha and clip, and the frame updates of behaviours. Small trees are built under the fixture's
// root, then changed between frames to see that the next pass follows. Single-node state look-ups
// are held to the same values as the full walk. The last test measures text, first by estimate and
// then through an installed measurer.
class Walk : public ::testing::Test, public SceneFixture {};

TEST_F(Walk, VisitsActiveNodesInDrawOrderWithAccumulatedState) {
  Node& a = Box(*root, "A", 0, 0, 400, 400);
  a.AddComponent<Group>().alpha = 0.5f;
  a.AddComponent<RectMask>();
  Node& b = Box(a, "B", 200, 200, 400, 400);
  b.AddComponent<Group>().alpha = 0.5f;
  b.AddComponent<RectMask>();
  Box(b, "Hidden", 0, 0, 10, 10).SetActive(false);
  Node& c = Box(b, "C", 0, 0, 10, 10);
  // Cuts C off from the alpha of A and B, so it comes out at 1 rather than 0.25.
  c.AddComponent<Group>().ignoreParentGroups = true;
  Box(*root, "D", 0, 0, 10, 10);

  std::string order;
  WalkState atB, atC;
  scene.Walk([&](Node& n, const WalkState& s) -> bool {
    order += n.Name() + " ";
    if (&n == &b) atB = s;
    if (&n == &c) atC = s;
    return true;
  });
  // The alphas of A and B multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(atB.alpha, 0.25f);
  EXPECT_TRUE(atB.hasClip);
  // A spans 0 to 400 and B 200 to 600 on both axes, so the overlap runs from 200 to 400.
  EXPECT_EQ(atB.clip, (Rect{200, 200, 200, 200}));  // A's rect meets B's
  EXPECT_FLOAT_EQ(atC.alpha, 1.f);
  // Parents come before their children, and Hidden is missing because it is inactive.
  EXPECT_EQ(order, "UIRoot A B C D ");
  EXPECT_FLOAT_EQ(Group::AlphaAt(b), 0.25f);
  EXPECT_FLOAT_EQ(StateOf(b).alpha, 0.25f);
}

TEST_F(Walk, BehavioursRunOnActiveEnabledNodesOnly) {
  struct Counter : ClonableComponent<Counter, Behaviour> {
    int updates = 0, lates = 0;
    void Update(float) override { ++updates; }
    void LateUpdate(float) override { ++lates; }
  };
  auto& on = root->CreateChild("On").AddComponent<Counter>();
  Node& offNode = root->CreateChild("Off");
  auto& off = offNode.AddComponent<Counter>();
  offNode.SetActive(false);
  auto& disabled = root->CreateChild("Disabled").AddComponent<Counter>();
  disabled.enabled = false;
  scene.Update(0.016f);
  scene.LateUpdate(0.016f);
  EXPECT_EQ(on.updates, 1);
  EXPECT_EQ(on.lates, 1);
  EXPECT_EQ(off.updates, 0);
  EXPECT_EQ(disabled.updates, 0);
}

// The behaviours are gathered again only when the tree's shape changed, and
// every such change counts: one switched on, one added, one moved out of
// the draw order, one destroyed, one reordered before another.
TEST_F(Walk, BehavioursFollowEveryChangeOfTheTreeBetweenFrames) {
  // The log pointer starts null and Update uses it unchecked, so it has to be set before the first
  // frame; the add helper does that.
  struct Recorder : ClonableComponent<Recorder, Behaviour> {
    std::vector<std::string>* log = nullptr;
    void Update(float) override { log->push_back(GetNode().Name()); }
  };
  std::vector<std::string> log;
  auto add = [&](Node& n) -> Node& {
    n.AddComponent<Recorder>().log = &log;
    return n;
  };
  auto frame = [&] {
    // Cleared first, so the returned string holds the names from this frame alone, in the order
    // they ran.
    log.clear();
    scene.Update(0.016f);
    std::string s;
    for (const auto& name : log) s += (s.empty() ? "" : " ") + name;
    return s;
  };
  Node& a = add(root->CreateChild("A"));
  Node& b = add(root->CreateChild("B"));
  Node& c = add(root->CreateChild("C"));
  c.SetActive(false);
  EXPECT_EQ(frame(), "A B");
  const uint64_t before = scene.StructureRevision();
  EXPECT_EQ(frame(), "A B");
  EXPECT_EQ(scene.StructureRevision(), before) << "a frame that changes nothing keeps the revision";
  c.SetActive(true);
  EXPECT_EQ(frame(), "A B C");
  add(b.CreateChild("B1"));
  EXPECT_EQ(frame(), "A B B1 C");
  // Detach passes ownership to the caller. Holding it in away keeps the node alive, so the
  // reference b stays usable while it is out of the tree. B1 leaves along with its parent.
  std::unique_ptr<Node> away = b.Detach();
  EXPECT_EQ(frame(), "A C");
  b.SetActive(false);  // detached: no scene to tell
  // Index 0 puts B ahead of A, which shows only once B is switched on again: "B B1 A C".
  root->AddChild(std::move(away), 0);
  EXPECT_EQ(frame(), "A C") << "back in, but switched off meanwhile";
  b.SetActive(true);
  EXPECT_EQ(frame(), "B B1 A C");
  // The reference a must not be used after this.
  a.Destroy();
  EXPECT_EQ(frame(), "B B1 C");
  c.SetAsFirstSibling();
  EXPECT_EQ(frame(), "C B B1");
}

TEST_F(Walk, KnowsEachComponentsKindWithoutAskingItsTypeAndCachesNodeLookups) {
  struct Surface : ClonableComponent<Surface, Graphic> {};
  struct Runner : ClonableComponent<Runner, Behaviour> {};
  Node& n = Box(*root, "N", 0, 0, 100, 100);
  // Surface and Runner are types the engine does not know, so they report the kind of the base
  // they derive from.
  const std::pair<Component*, Component::Kind> cases[] = {
      {&n.AddComponent<Image>(), Component::Kind::Image},
      {&n.AddComponent<Text>(), Component::Kind::Text},
      {&n.AddComponent<Surface>(), Component::Kind::Graphic},
      {&n.AddComponent<Runner>(), Component::Kind::Behaviour},
      {&n.AddComponent<RectMask>(), Component::Kind::Plain},
  };
  for (const auto& [component, kind] : cases) {
    EXPECT_EQ(component->GetKind(), kind);
    // The kind-based answer must agree with the real class hierarchy, so Image and Text count as
    // graphics too.
    EXPECT_EQ(component->IsGraphic(), dynamic_cast<Graphic*>(component) != nullptr);
    EXPECT_EQ(component->Clone()->GetKind(), kind) << "a copy keeps its kind";
  }
  // The walk's Group look-up follows components added after the first walk.
  Node& child = Box(n, "Child", 0, 0, 10, 10);
  // This look-up has to come before the Group is added: it gives the node a chance to remember
  // that it has none, which the next check would expose if it went stale.
  EXPECT_FLOAT_EQ(StateOf(child).alpha, 1.f);
  n.AddComponent<Group>().alpha = 0.5f;
  EXPECT_FLOAT_EQ(StateOf(child).alpha, 0.5f);
  EXPECT_EQ(StateOf(child).rect, child.LocalRect());
  EXPECT_TRUE(StateOf(n).hasClip) << "the mask added above clips";
}

TEST(TextMeasure, EstimatesWithoutAFontAndUsesTheInstalledMeasurer) {
  SceneFixture f;
  Text& t = f.root->CreateChild("T").AddComponent<Text>();
  t.fontSize = 40;
  t.text = "ab中文";
  // Each Latin letter counts 0.55 of the font size and each Chinese character a full one: 40 *
  // (1.1 + 2) = 124.
  EXPECT_FLOAT_EQ(t.PreferredWidth(), 40.f * (0.55f * 2 + 2));

  struct Fixed : ITextMeasurer {
    float MeasureWidth(std::string_view s, int size) const override { return float(s.size() * size); }
  } fixed;
  TextMeasurer::Set(&fixed);
  t.text = "ab\nabcd";
  // Lines are measured apart: "abcd" gives 4 * 40 = 160 and "ab" 80, while the whole string in one
  // go would give 7 * 40 = 280.
  EXPECT_FLOAT_EQ(t.PreferredWidth(), 160.f);  // the widest line
}

}  // namespace
}  // namespace tenfold
