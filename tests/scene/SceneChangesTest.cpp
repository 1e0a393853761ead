// What a scene says changed in a frame (Scene::TakeChanges), which decides
// how much of it the next drawing looks at: the tree's shape, pointer events,
// tweens by what they reach, behaviours by what they say.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneFixture.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Group.h"
#include "engine/scene/Tween.h"

namespace tenfold {
namespace {

using testing_scene::SceneFixture;

// "nothing", "anywhere" or the names of the changed subtrees.
std::string Said(Scene& scene) {
  const SceneChanges c = scene.TakeChanges();
  if (c.anywhere) return "anywhere";
  std::string s;
  for (const NodeHandle& h : c.subtrees) s += (s.empty() ? "" : " ") + (h.Get() ? h->Name() : "?");
  return s.empty() ? "nothing" : s;
}

class Changes : public ::testing::Test, public SceneFixture {
 protected:
  void SetUp() override {
    a = &Box(*root, "A", 0, 0, 100, 100);
    b = &Box(*root, "B", 200, 0, 100, 100);
    Said(scene);  // building the tree changed its shape
  }
  void Frame(float dt = 0.1f) {
    scene.Update(dt);
    scene.Tweens().Update(dt);
    scene.LateUpdate(dt);
  }
  Node* a = nullptr;
  Node* b = nullptr;
};

TEST_F(Changes, AFrameThatTouchesNothingSaysNothingAndTheTreesShapeSaysAnywhere) {
  Frame();
  EXPECT_EQ(Said(scene), "nothing");
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a node switched off", [&] { b->SetActive(false); }},
      {"and on again", [&] { b->SetActive(true); }},
      {"a child added", [&] { a->CreateChild("A1"); }},
      {"a component added", [&] { b->AddComponent<Group>(); }},
      {"siblings reordered", [&] { b->SetAsFirstSibling(); }},
      {"a node destroyed", [&] { a->Find("A1")->Destroy(); }},
      {"a pointer event",
       [&] {
         scene.Events().PointerDown({50, 50});
       }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Said(scene), "anywhere") << c.what;
    EXPECT_EQ(Said(scene), "nothing") << "said once: " << c.what;
  }
  b->SetActive(true);  // already on: no change
  EXPECT_EQ(Said(scene), "nothing");
}

TEST_F(Changes, TweensSayTheirTargetOrAnywhereForWhatTheyCannotVouchFor) {
  TweenManager& tweens = scene.Tweens();
  tweens.Scale(*a, 1.2f, 1.f);
  tweens.Fade(*b->GetComponent<Graphic>(), 0.5f, 1.f);
  Frame();
  EXPECT_EQ(Said(scene), "A B") << "placement and colour tweens change their target only";
  tweens.KillAll();

  // A float tween may set anything, unless it says otherwise.
  tweens.Float(
      0.f, 1.f, 1.f, [](float) {}, a);
  Frame();
  EXPECT_EQ(Said(scene), "anywhere");
  tweens.KillAll();
  tweens
      .Float(
          0.f, 1.f, 1.f, [](float) {}, a)
      ->ChangesOnlyTarget();
  Frame();
  EXPECT_EQ(Said(scene), "A");
  tweens.KillAll();

  // Waiting out a delay changes nothing; the callback at the end anything.
  int fired = 0;
  tweens.Delay(0.25f, [&fired] { ++fired; });
  tweens.Scale(*a, 2.f, 0.3f)->SetDelay(0.5f).OnComplete([] {});
  Frame();
  EXPECT_EQ(Said(scene), "nothing");
  Frame();
  Frame();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Said(scene), "anywhere") << "the delay's callback ran";
  Frame();
  Frame();
  EXPECT_EQ(Said(scene), "A") << "the scale under way";
  Frame();
  Frame();
  EXPECT_EQ(Said(scene), "A");
  Frame();
  EXPECT_EQ(Said(scene), "anywhere") << "its completion callback ran";
  Frame();
  EXPECT_EQ(Said(scene), "nothing");
}

TEST_F(Changes, BehavioursSayWhatTheyTouchedOrCountAsChangingAnything) {
  struct Silent : ClonableComponent<Silent, Behaviour> {};
  struct Mover : ClonableComponent<Mover, Behaviour> {
    bool move = false;
    bool ReportsChanges() const override { return true; }
    void LateUpdate(float) override {
      if (!move) return;
      GetNode().Transform().anchoredPosition.x += 1.f;
      Changed(GetNode());
    }
  };
  Mover& mover = b->AddComponent<Mover>();
  Said(scene);
  Frame();
  EXPECT_EQ(Said(scene), "nothing") << "a behaviour that says it changed nothing";
  mover.move = true;
  Frame();
  EXPECT_EQ(Said(scene), "B");
  mover.move = false;
  Silent& silent = a->AddComponent<Silent>();
  Said(scene);
  Frame();
  EXPECT_EQ(Said(scene), "anywhere") << "one that does not say may have changed anything";
  silent.enabled = false;
  Frame();
  EXPECT_EQ(Said(scene), "nothing") << "a disabled one does not run";
}

}  // namespace
}  // namespace tenfold
