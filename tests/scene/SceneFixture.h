#pragma once
// A 1000 x 1000 scene with one stretched root and scene services of its own,
// and helpers that place nodes by their world rect (the root's space is the
// world).
#include <string>

#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

namespace tenfold::testing_scene {

struct SceneFixture {
  SceneServices services;
  Scene scene;
  Node* root;

  SceneFixture() {
    scene.SetScreenSize({1000, 1000});
    root = &scene.CreateRoot("UIRoot");
    root->Transform().Stretch();
  }

  // A node whose rect is (x, y, w, h) inside `parent`'s rect (bottom-left origin).
  static Node& Place(Node& parent, const std::string& name, float x, float y, float w, float h) {
    Node& n = parent.CreateChild(name);
    auto& rt = n.Transform();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return n;
  }
  // The same with an Image that takes hits.
  static Node& Box(Node& parent, const std::string& name, float x, float y, float w, float h) {
    Node& n = Place(parent, name, x, y, w, h);
    n.AddComponent<Image>();
    return n;
  }

  void Tap(Vec2 p) {
    scene.Events().PointerDown(p);
    scene.Events().PointerUp(p);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 5) {
    scene.Events().PointerDown(from);
    for (int i = 1; i <= steps; ++i) scene.Events().PointerMove(Vec2::Lerp(from, to, float(i) / steps));
    scene.Events().PointerUp(to);
  }
};

}  // namespace tenfold::testing_scene
