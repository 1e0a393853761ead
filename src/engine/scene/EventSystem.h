#pragma once
// EventSystem: turns pointer input into pointer events on scene nodes.
//
// The engine (or a test, or the automation driver) calls PointerDown /
// PointerMove / PointerUp / Wheel with positions in world design units; each
// call dispatches at once and also updates the scene's Input touches.
//
// Hit testing (Raycast): walks the draw layers backwards; the topmost Graphic
// with raycastTarget, enabled, on an active node, not under a Group with
// blocksRaycasts off, inside every RectMask above it and inside its own shape
// is the hit. Group interactable does not affect hits (it switches widgets
// off instead).
//
// Dispatch, per pointer, as UI toolkits do it:
//  - down: OnPointerDown goes to the nearest node (from the hit upwards) with
//    a down handler; the press target is that node, or failing one, the
//    nearest click handler. The drag target is the nearest node with an
//    IDragHandler; it gets OnInitializePotentialDrag.
//  - move: enter/exit go to every node entering/leaving the hovered chain
//    (during a press too, so dragging a finger over cells enters them). Once
//    the pointer has moved dragThreshold from the press, the drag target gets
//    OnBeginDrag, then OnDrag on every move; if the press target is another
//    node it gets OnPointerUp and loses the click. So a drag that starts on a
//    child without drag handlers goes to the scroll view above it, while a
//    child with its own drag handlers keeps it.
//  - up: OnPointerUp to the press target; OnPointerClick when the release is
//    over the same click target that was pressed and no drag took the press;
//    OnEndDrag to the drag target when dragging.
//  - wheel: OnScroll to the nearest scroll handler above the hovered node.
// Handlers may destroy nodes; targets are held by handle and skipped when gone.
#include <map>
#include <vector>

#include "engine/scene/PointerEvents.h"

namespace tenfold {

class Scene;

class EventSystem {
 public:
  explicit EventSystem(Scene& scene);

  void PointerDown(Vec2 position, int pointerId = 0);
  void PointerMove(Vec2 position, int pointerId = 0);
  void PointerUp(Vec2 position, int pointerId = 0);
  // Ends a press without a click (the pointer left the window, a second
  // finger took over): up and end-drag are sent, click is not.
  void PointerCancel(int pointerId = 0);
  void Wheel(Vec2 position, float delta);

  // Topmost node hit at the point, or nullptr.
  Node* Raycast(Vec2 position) const;
  // Every node hit at the point, topmost first.
  std::vector<Node*> RaycastAll(Vec2 position) const;
  // The node a handler of the given interface would be found on, walking up
  // from `node` (handlers on disabled components or inactive nodes do not count).
  template <class Handler>
  static Node* FindHandler(Node* node);

  // Design units the pointer must move from the press before a drag starts.
  float dragThreshold = 10.f;
  // Game time fed by the frame (for pressTime); optional.
  float time = 0.f;

  bool IsPointerPressed(int pointerId = 0) const;
  const PointerEventData* Pointer(int pointerId = 0) const;

 private:
  PointerEventData& Data(int pointerId);
  void UpdateHover(PointerEventData& data, Node* hit);
  void ProcessDrag(PointerEventData& data);
  void Release(PointerEventData& data, Node* hit, bool canceled);

  Scene& _scene;
  std::map<int, PointerEventData> _pointers;
};

template <class Handler>
Node* EventSystem::FindHandler(Node* node) {
  for (Node* n = node; n; n = n->Parent()) {
    if (!n->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
      Component& c = n->ComponentAt(i);
      if (c.enabled && dynamic_cast<Handler*>(&c)) return n;
    }
  }
  return nullptr;
}

}  // namespace tenfold
