/*
 * Moves a content node behind a viewport by drag, wheel, inertia and elastic edges. Positions and
 * bounds are all measured in the viewport's local space, and SetContentLocalPosition alone
 * converts a move back into the content's anchoredPosition. CalculateOffset is the shared limit
 * check: it tells how far a proposed move would have to be corrected for the content to cover the
 * view. Pointer handlers move the content at once, while LateUpdate adds glide and spring, derives
 * the speed of a drag and notifies listeners.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Group.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectMask.h"

namespace tenfold {

namespace {
constexpr float kEpsilon = 1e-3f;

// The visible part of an overstretch, which grows ever more slowly and stays below viewSize: with
// a view of 1000, pulling 100 too far shows about 52. The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
         (overStretching < 0.f ? -1.f : 1.f);
}

// Critically damped spring towards target, as UI toolkits use it for elastic edges.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the smooth time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step reached or passed the target from either side; it then stops there instead
  // of swinging back.
  if ((target - current > 0.f) == (output > target)) {
    output = target;
    velocity = dt > 0.f ? (output - target) / dt : 0.f;
  }
  return output;
}

// Box around the node's rect in the local space of `space`. All four corners are needed because
// rotation can make any of them the extreme one.
Rect BoundsIn(const Node& space, const Node& node) {
  const Affine2 toSpace = space.WorldMatrix().Inverse();
  const auto corners = node.WorldCorners();
  Vec2 mn = toSpace.Apply(corners[0]), mx = mn;
  for (const Vec2& c : corners) {
    const Vec2 p = toSpace.Apply(c);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}
}  // namespace

Node* ScrollView::Viewport() const {
  Node* v = _viewport.Get();
  return v ? v : &GetNode();
}

// The viewport gets a RectMask if it has none, so the content is clipped. With nullptr, Viewport()
// falls back to this node, and no mask is added to it.
void ScrollView::SetViewport(Node* viewport) {
  _viewport = viewport;
  if (viewport && !viewport->GetComponent<RectMask>()) viewport->AddComponent<RectMask>();
}

Rect ScrollView::ViewBounds() const {
  return Viewport()->LocalRect();
}

Rect ScrollView::ContentBounds() const {
  const Node* c = Content();
  if (!c) return {};
  Rect b = BoundsIn(*Viewport(), *c);
  // Content smaller than the view behaves as if it filled the view, grown
  // away from its pivot, so a top-anchored short list rests at the top.
  const Rect v = ViewBounds();
  const Vec2 pivot = c->Transform().pivot;
  if (b.w < v.w) {
    b.x -= (v.w - b.w) * pivot.x;
    b.w = v.w;
  }
  // With a view from -400 to 0 and content from -100 to 0 with pivot.y 1, b.y drops by 300 to
  // -400: the bounds equal the view and no correction arises.
  if (b.h < v.h) {
    b.y -= (v.h - b.h) * pivot.y;
    b.h = v.h;
  }
  return b;
}

Vec2 ScrollView::ContentLocalPosition() const {
  const Node* c = Content();
  if (!c) return {};
  // The content's local origin is its pivot, so this is the pivot point seen from the viewport.
  return Viewport()->WorldToLocal(c->LocalToWorld({0, 0}));
}

void ScrollView::SetContentLocalPosition(Vec2 pos) {
  Node* c = Content();
  if (!c) return;
  const Vec2 delta = pos - ContentLocalPosition();
  if (std::fabs(delta.x) < 1e-5f && std::fabs(delta.y) < 1e-5f) return;
  // The move goes through both matrices as a vector, without translation, since anchoredPosition
  // is in the parent's space. If the parent has world scale 2 and the viewport 1, a move of 10
  // becomes 5.
  const Vec2 world = Viewport()->WorldMatrix().ApplyVector(delta);
  const Vec2 inParent = c->Parent() ? c->Parent()->WorldMatrix().Inverse().ApplyVector(world) : world;
  c->Transform().anchoredPosition += inParent;
}

void ScrollView::ShowChild(const Node& child) {
  Node* viewport = Viewport();
  if (!Content() || !viewport || !child.IsChildOf(*Content())) return;
  // The child's bounds in the viewport's own space, where ViewBounds lie.
  const Affine2 toViewport = viewport->WorldMatrix().Inverse();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : child.WorldCorners()) {
    const Vec2 p = toViewport.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Rect v = ViewBounds();
  // How far the content moves along one axis for the child to fit; a child
  // larger than the view shows its start (the top, or the left edge).
  const auto shift = [](float childLo, float childHi, float viewLo, float viewHi, bool startIsHigh) {
    if (childHi - childLo > viewHi - viewLo) return startIsHigh ? viewHi - childHi : viewLo - childLo;
    if (childHi > viewHi) return viewHi - childHi;
    // A child from -450 to -350 in a view from -400 to 0 gives a shift of 50, just enough to bring
    // it in.
    if (childLo < viewLo) return viewLo - childLo;
    return 0.f;
  };
  Vec2 delta;
  if (vertical) delta.y = shift(lo.y, hi.y, v.y, v.y + v.h, true);
  if (horizontal) delta.x = shift(lo.x, hi.x, v.x, v.x + v.w, false);
  StopMovement();
  SetContentLocalPosition(ContentLocalPosition() + delta);
}

// Takes the move as a delta from the present position and returns the correction to add to it.
// ContentBounds is at least as large as the view, so a gap can open on only one side of an axis.
// For example, with a view from -400 to 0 and content from -900 to -100, the top gap gives
// offset.y = 100.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !Content()) return offset;
  const Rect b = ContentBounds();
  const Rect v = ViewBounds();
  const Vec2 mn = b.Min() + delta, mx = b.Max() + delta;
  if (horizontal) {
    if (mn.x > v.xMin() + kEpsilon)
      offset.x = v.xMin() - mn.x;
    else if (mx.x < v.xMax() - kEpsilon)
      offset.x = v.xMax() - mx.x;
  }
  if (vertical) {
    if (mx.y < v.yMax() - kEpsilon)
      offset.y = v.yMax() - mx.y;
    else if (mn.y > v.yMin() + kEpsilon)
      offset.y = v.yMin() - mn.y;
  }
  return offset;
}

float ScrollView::VerticalNormalizedPosition() const {
  const Rect b = ContentBounds(), v = ViewBounds();
  if (b.h <= v.h + kEpsilon) return 1.f;
  // 1 is the top and 0 the bottom: with a view from -400 to 0, content from -1000 to 0 gives 600 /
  // 600 = 1. Content that fits counts as being at the top.
  return (v.yMin() - b.yMin()) / (b.h - v.h);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
  const Rect b = ContentBounds(), v = ViewBounds();
  const float hidden = b.h - v.h;
  if (!Content() || hidden <= kEpsilon) return;
  // Inverse of the getter: for the view and content sizes above, 0.5 puts the lower edge at -400 -
  // 300 = -700. The value is not clamped, so one outside 0 to 1 moves past an edge.
  const float targetMin = v.yMin() - value * hidden;
  Vec2 pos = ContentLocalPosition();
  pos.y += targetMin - b.yMin();
  velocity.y = 0.f;
  SetContentLocalPosition(pos);
}

float ScrollView::HorizontalNormalizedPosition() const {
  const Rect b = ContentBounds(), v = ViewBounds();
  if (b.w <= v.w + kEpsilon) return 0.f;
  // 0 is the left end and 1 the right; content that fits reports 0.
  return (v.xMin() - b.xMin()) / (b.w - v.w);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
  const Rect b = ContentBounds(), v = ViewBounds();
  const float hidden = b.w - v.w;
  if (!Content() || hidden <= kEpsilon) return;
  const float targetMin = v.xMin() - value * hidden;
  Vec2 pos = ContentLocalPosition();
  pos.x += targetMin - b.xMin();
  velocity.x = 0.f;
  SetContentLocalPosition(pos);
}

bool ScrollView::CanInteract() const {
  return IsActiveAndEnabled() && Content() && Group::InteractableAt(GetNode());
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
  // A press halts a running glide even if it never turns into a drag.
  if (CanInteract()) velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
  if (!CanInteract()) return;
  // From the press, not from where the drag threshold was crossed: the
  // content stays under the finger.
  _pointerStartLocal = Viewport()->WorldToLocal(data.pressPosition);
  _contentStartPosition = ContentLocalPosition();
  _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
  if (!_dragging || !CanInteract()) return;
  const Vec2 current = ContentLocalPosition();
  // Worked out from the start of the drag rather than the last event, so the rubber-band reduction
  // does not build up from event to event.
  Vec2 pos = _contentStartPosition + (Viewport()->WorldToLocal(data.position) - _pointerStartLocal);
  if (!horizontal) pos.x = current.x;
  if (!vertical) pos.y = current.y;
  const Vec2 offset = CalculateOffset(pos - current);
  // This puts the content exactly at its limit; the elastic mode then gives part of the excess
  // back. Pulled 100 too far in a view of 1000, it rests about 52 beyond the edge.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    const Rect v = ViewBounds();
    if (offset.x != 0.f) pos.x -= RubberDelta(offset.x, v.w);
    if (offset.y != 0.f) pos.y -= RubberDelta(offset.y, v.h);
  }
  SetContentLocalPosition(pos);
}

void ScrollView::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
  if (!CanInteract()) return;
  Vec2 pos = ContentLocalPosition();
  const Vec2 current = pos;
  // The wheel serves the vertical axis if that is enabled and the horizontal one only otherwise.
  if (vertical)
    pos.y -= data.scrollDelta.y * scrollSensitivity;
  else if (horizontal)
    pos.x += data.scrollDelta.y * scrollSensitivity;
  if (pos == current) return;
  // Elastic content may pass its edge here; the spring in LateUpdate brings it back.
  if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - current);
  SetContentLocalPosition(pos);
}

void ScrollView::LateUpdate(float dt) {
  // The drag speed below divides by dt.
  if (!Content() || dt <= 0.f) return;
  const Vec2 before = ContentLocalPosition();
  // With no delta this is how far the content is out of bounds right now.
  const Vec2 offset = CalculateOffset({});
  if (!_dragging && (offset != Vec2{} || velocity != Vec2{})) {
    Vec2 pos = before;
    const bool enabledAxis[2] = {horizontal, vertical};
    float* vel[2] = {&velocity.x, &velocity.y};
    float* p[2] = {&pos.x, &pos.y};
    const float off[2] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
      if (!enabledAxis[axis]) {
        *vel[axis] = 0.f;
        continue;
      }
      // An overstretched elastic axis springs back, and otherwise inertia decides between gliding
      // and stopping. The decay is a power of dt, so it does not depend on the frame rate: at a
      // rate of 0.135, a speed of 1000 falls to 135 after one second, however many frames that
      // took. Speeds below 1 become 0 so that the motion ends.
      if (movementType == MovementType::Elastic && off[axis] != 0.f) {
        float speed = *vel[axis];
        *p[axis] = SmoothDamp(*p[axis], *p[axis] + off[axis], speed, elasticity, dt);
        if (std::fabs(speed) < 1.f) speed = 0.f;
        *vel[axis] = speed;
      } else if (inertia) {
        *vel[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(*vel[axis]) < 1.f) *vel[axis] = 0.f;
        *p[axis] += *vel[axis] * dt;
      } else {
        *vel[axis] = 0.f;
      }
    }
    // The content has not moved yet, so the limit is checked for the whole step from `before`.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - before);
    SetContentLocalPosition(pos);
  }
  if (_dragging && inertia && _hasPrev) {
    const Vec2 now = ContentLocalPosition();
    const Vec2 fresh = (now - _prevPosition) / dt;
    // Blends towards the newest speed, by 0.2 at a dt of 0.02, so one jerky frame does not decide
    // the glide after release.
    velocity = Vec2::Lerp(velocity, fresh, std::min(1.f, dt * 10.f));
    if (!vertical) velocity.y = 0.f;
    if (!horizontal) velocity.x = 0.f;
  }
  const Vec2 after = ContentLocalPosition();
  if (after != before) Changed(GetNode());
  // `before` reveals only a move made in this call; _prevPosition also catches drags, the wheel
  // and setters since the last frame. Nothing fires on the first frame, when there is no earlier
  // position.
  if (_hasPrev && after != _prevPosition) {
    onValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
    Changed();  // the listeners may change anything
  }
  _prevPosition = after;
  _hasPrev = true;
}

// The copy must refer to its own content and viewport, not the source's. It starts undragged and
// without a previous position, so its first LateUpdate reports no value change.
void ScrollView::OnCloned(const CloneMap& map) {
  _content = Remap(map, _content);
  _viewport = Remap(map, _viewport);
  _dragging = false;
  _hasPrev = false;
}

}  // namespace tenfold
