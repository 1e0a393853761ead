/*
 * Turns pointer positions into handler calls on scene nodes. Down, move, up, cancel and wheel
 * calls update the scene's Input and a PointerEventData kept per pointer id, which carries the
 * press, drag and hover targets from one call to the next. UpdateHover, ProcessDrag and Release
 * then do the shared dispatching through Execute. Since a handler can destroy nodes, a stored
 * target is read again from its handle after handlers have run.
 */
#include "engine/scene/EventSystem.h"

#include <algorithm>

#include "engine/scene/Graphic.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace tenfold {

namespace {

// Runs `call` on every enabled component of the node that implements Handler.
// A handler may destroy the node; components stay allocated until the reap,
// but once the node is gone the remaining ones are skipped.
template <class Handler, class F>
bool Execute(Node* node, F&& call) {
  if (!node) return false;
  const NodeHandle alive(node);
  bool any = false;
  // The count is read again on each pass because a handler may change the component list. The
  // enabled flag is tested just before the call, so a component switched off by an earlier handler
  // is skipped.
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    if (!alive.Get()) break;
    Component& c = node->ComponentAt(i);
    if (!c.enabled) continue;
    if (auto* h = dynamic_cast<Handler*>(&c)) {
      any = true;
      call(*h);
    }
  }
  return any;
}

bool IsHit(const Node& node, const WalkState& state, Vec2 p) {
  if (!state.blocksRaycasts || !state.InsideClip(p)) return false;
  // The first loop only asks whether any enabled graphic takes raycasts, so the matrix inverse
  // below is not computed for nodes that cannot be hit.
  bool candidate = false;
  for (size_t i = 0; i < node.ComponentCount() && !candidate; ++i) {
    const Component& c = node.ComponentAt(i);
    const auto* g = c.IsGraphic() ? static_cast<const Graphic*>(&c) : nullptr;
    candidate = g && g->enabled && g->raycastTarget;
  }
  if (!candidate) return false;
  // HitLocal works in the node's own space. For a node merely shifted by (100, 50), the point
  // (110, 55) becomes (10, 5).
  const Vec2 local = state.world.Inverse().Apply(p);
  const Rect r = state.rect;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = node.ComponentAt(i);
    const auto* g = c.IsGraphic() ? static_cast<const Graphic*>(&c) : nullptr;
    if (g && g->enabled && g->raycastTarget && g->HitLocal(local, r)) return true;
  }
  return false;
}

std::vector<NodeHandle> ChainOf(Node* hit) {
  std::vector<NodeHandle> chain;
  for (Node* n = hit; n; n = n->Parent()) chain.emplace_back(n);
  return chain;
}

// n must not be null, because the handle of a destroyed node would compare equal to it.
bool Contains(const std::vector<NodeHandle>& chain, const Node* n) {
  return std::any_of(chain.begin(), chain.end(), [n](const NodeHandle& h) { return h.Get() == n; });
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : _scene(scene) {}

std::vector<Node*> EventSystem::RaycastAll(Vec2 p) const {
  std::vector<Node*> hits;
  _scene.Walk([&hits, p](Node& n, const WalkState& s) {
    if (IsHit(n, s, p)) hits.push_back(&n);
    return true;
  });
  // The walk collects in draw order, bottom first, so A, B, C is returned as C, B, A.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Node* EventSystem::Raycast(Vec2 p) const {
  Node* top = nullptr;
  _scene.Walk([&top, p](Node& n, const WalkState& s) {
    if (IsHit(n, s, p)) top = &n;  // later in draw order = on top
    return true;
  });
  return top;
}

// Creates the record on first use. std::map keeps references valid when other entries are added,
// so callers can hold the result while handlers run, even if a new pointer id appears meanwhile.
PointerEventData& EventSystem::Data(int pointerId) {
  auto [it, inserted] = _pointers.try_emplace(pointerId);
  if (inserted) it->second.pointerId = pointerId;
  return it->second;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.pressed;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second;
}

// Only the difference between the two chains is notified, exits before enters. Moving from A to
// its sibling B under P exits A and enters B, while P hears nothing. The new chain is stored
// before any handler runs, and a null hit makes every hovered node exit.
void EventSystem::UpdateHover(PointerEventData& data, Node* hit) {
  data.pointerEnter = hit;
  const std::vector<NodeHandle> old = data.hovered;
  std::vector<NodeHandle> now = ChainOf(hit);
  data.hovered = now;
  for (const NodeHandle& h : old)
    if (Node* n = h.Get(); n && !Contains(now, n))
      Execute<IPointerExitHandler>(n, [&data](IPointerExitHandler& x) { x.OnPointerExit(data); });
  for (const NodeHandle& h : now)
    if (Node* n = h.Get(); n && !Contains(old, n))
      Execute<IPointerEnterHandler>(n, [&data](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
}

void EventSystem::PointerDown(Vec2 position, int pointerId) {
  _scene.MarkChanged();  // its handlers may change anything
  _scene.GetInput().Press(pointerId, position);
  PointerEventData& data = Data(pointerId);
  // Must come before the fields are overwritten, so the old press ends with its own data. Being
  // canceled, it gives no click.
  if (data.pressed) Release(data, data.pointerEnter.Get(), true);  // a lost release
  data.position = position;
  data.delta = {};
  data.pressPosition = position;
  data.pressed = true;
  data.dragging = false;
  data.eligibleForClick = true;
  data.pressTime = time;

  Node* hit = Raycast(position);
  UpdateHover(data, hit);
  Node* press = FindHandler<IPointerDownHandler>(hit);
  data.rawPointerPress = hit;
  data.pointerDrag = FindHandler<IDragHandler>(hit);
  if (press) {
    data.pointerPress = press;
    Execute<IPointerDownHandler>(press, [&data](IPointerDownHandler& x) { x.OnPointerDown(data); });
  } else {
    // A node with only a click handler still becomes the press target, so that Release can match
    // it against the release point.
    data.pointerPress = FindHandler<IPointerClickHandler>(hit);
  }
  if (Node* drag = data.pointerDrag.Get())
    Execute<IInitializePotentialDragHandler>(
        drag, [&data](IInitializePotentialDragHandler& x) { x.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(Vec2 position, int pointerId) {
  _scene.MarkChanged();  // its handlers may change anything
  _scene.GetInput().Move(pointerId, position);
  PointerEventData& data = Data(pointerId);
  data.delta = position - data.position;
  data.position = position;
  UpdateHover(data, Raycast(position));
  if (data.pressed) ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  Node* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    // With the threshold at 10, a move from (0, 0) to (6, 6) is about 8.5 and waits; (6, 8) is
    // exactly 10 and starts the drag. Once dragging is set, coming back closer does not stop it.
    if ((data.position - data.pressPosition).Length() < dragThreshold) return;
    data.dragging = true;
    Execute<IBeginDragHandler>(drag, [&data](IBeginDragHandler& x) { x.OnBeginDrag(data); });
    drag = data.pointerDrag.Get();
    if (!drag) return;
  }
  // The drag has taken the press: whoever was pressed hears the release now
  // and gets no click.
  if (Node* press = data.pointerPress.Get(); press && press != drag) {
    // Clearing pointerPress makes this happen once: later moves find no press target, and Release
    // sends no second OnPointerUp.
    Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& x) { x.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = NodeHandle();
    data.rawPointerPress = NodeHandle();
  } else if (!press) {
    data.eligibleForClick = false;
  }
  if ((drag = data.pointerDrag.Get()))
    Execute<IDragHandler>(drag, [&data](IDragHandler& x) { x.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, Node* hit, bool canceled) {
  if (Node* press = data.pointerPress.Get())
    Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& x) { x.OnPointerUp(data); });
  // Read again because OnPointerUp may have destroyed the node. The fields are reset only after
  // the last handler, so click and end-drag handlers still see the press and drag state.
  Node* press = data.pointerPress.Get();
  if (!canceled && press && data.eligibleForClick && press == FindHandler<IPointerClickHandler>(hit))
    Execute<IPointerClickHandler>(press, [&data](IPointerClickHandler& x) { x.OnPointerClick(data); });
  if (Node* drag = data.pointerDrag.Get(); drag && data.dragging)
    Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& x) { x.OnEndDrag(data); });
  data.pressed = false;
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress = NodeHandle();
  data.rawPointerPress = NodeHandle();
  data.pointerDrag = NodeHandle();
}

void EventSystem::PointerUp(Vec2 position, int pointerId) {
  _scene.MarkChanged();  // its handlers may change anything
  PointerEventData& data = Data(pointerId);
  // Runs before the release so that a press at (0, 0) lifted at (30, 0) with no move between still
  // begins a drag at the default threshold.
  if (position != data.position) PointerMove(position, pointerId);  // the release point counts as a move
  _scene.GetInput().Release(pointerId, position);
  // A release without a press, such as one after PointerCancel, updates Input but sends no up or
  // click.
  if (!data.pressed) return;
  data.delta = {};
  Release(data, Raycast(position), false);
  // Fingers stop hovering when lifted; the mouse (pointer 0) keeps hovering.
  if (pointerId != 0) UpdateHover(data, nullptr);
}

void EventSystem::PointerCancel(int pointerId) {
  _scene.MarkChanged();  // its handlers may change anything
  PointerEventData& data = Data(pointerId);
  _scene.GetInput().Release(pointerId, data.position, true);
  if (data.pressed) Release(data, nullptr, true);
  if (pointerId != 0) UpdateHover(data, nullptr);
}

void EventSystem::Wheel(Vec2 position, float delta) {
  _scene.MarkChanged();  // its handlers may change anything
  // Input adds up successive wheel steps, while scrollDelta holds just this one and is cleared
  // after dispatch: steps of 1 and 2 add 3 here, but the second OnScroll sees 2.
  _scene.GetInput().wheelDelta += delta;
  PointerEventData& data = Data(0);
  data.position = position;
  Node* hit = Raycast(position);
  UpdateHover(data, hit);
  data.scrollDelta = {0.f, delta};
  if (Node* h = FindHandler<IScrollHandler>(hit))
    Execute<IScrollHandler>(h, [&data](IScrollHandler& x) { x.OnScroll(data); });
  data.scrollDelta = {};
}

}  // namespace tenfold
