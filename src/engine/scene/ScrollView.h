#pragma once
// ScrollView: drags and the mouse wheel move `content` inside `viewport`
// (which clips it: SetViewport gives the viewport a RectMask). The usual set-up
// is ScrollView node > "Viewport" > "Content", the content anchored at the
// top (anchor y 1, pivot y 1) so that content.anchoredPosition.y is the
// scroll offset from the top.
//
// - vertical / horizontal switch each axis; with vertical off, drags and the
//   wheel do not move the content vertically and its vertical velocity stops.
// - Released with speed and `inertia` on, the content keeps moving and slows
//   by `decelerationRate` per second (0.135: loses 86.5% of its speed a second).
// - movementType Elastic pulls content back past its edges over `elasticity`
//   seconds; Clamped keeps it inside; Unrestricted lets it go.
// - Normalized position 1 = top (or left edge), 0 = bottom; content smaller
//   than the viewport reports 1 vertically (0 horizontally) and ignores sets.
// onValueChanged fires with the normalized position whenever the content moves.
// Clipping, inertia and elastic motion run in LateUpdate (Scene::LateUpdate).
#include "engine/scene/Component.h"
#include "engine/scene/PointerEvents.h"
#include "engine/scene/Signal.h"

namespace tenfold {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollView : public ClonableComponent<ScrollView, Behaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60.f;  // design units per wheel step
  Vec2 velocity;                   // viewport units per second
  Signal<Vec2> onValueChanged;

  Node* Content() const { return _content.Get(); }
  void SetContent(Node* content) { _content = content; }
  // The node whose rect clips and bounds the content; defaults to this node.
  Node* Viewport() const;
  void SetViewport(Node* viewport);

  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  bool IsDragging() const { return _dragging; }
  void StopMovement() { velocity = {}; }
  // Moves the content the least that brings `child` (a node inside it)
  // wholly into the viewport, along the axes that scroll; stops any glide.
  void ShowChild(const Node& child);

  // Content bounds and viewport bounds in the viewport's local space.
  tenfold::Rect ContentBounds() const;
  tenfold::Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData&) override;
  void OnBeginDrag(PointerEventData&) override;
  void OnDrag(PointerEventData&) override;
  void OnEndDrag(PointerEventData&) override;
  void OnScroll(PointerEventData&) override;
  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }
  void OnCloned(const CloneMap& map) override;

 private:
  bool CanInteract() const;
  // How far the content lies outside the view, given an extra offset.
  Vec2 CalculateOffset(Vec2 delta) const;
  // Moves content so that its position in viewport space becomes `pos`.
  void SetContentLocalPosition(Vec2 pos);
  Vec2 ContentLocalPosition() const;

  NodeHandle _content;
  NodeHandle _viewport;
  bool _dragging = false;
  Vec2 _pointerStartLocal;
  Vec2 _contentStartPosition;
  Vec2 _prevPosition;
  bool _hasPrev = false;
};

}  // namespace tenfold
