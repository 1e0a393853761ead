#pragma once
// RectTransform: the placement of a node inside its parent's rectangle, laid
// out the way UI toolkits do it (y up):
//   size          = parentSize * (anchorMax - anchorMin) + sizeDelta
//   pivot point   = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot)
//                   + anchoredPosition          (in the parent's local space)
//   own rect      = [-pivot * size, (1 - pivot) * size] around the pivot point
// then the node's localScale and rotation (degrees about z, counter-clockwise)
// apply about the pivot. A parent's local rect is its own rect around its
// pivot; a scene root's parent rect is the screen (0, 0, width, height).
//
// Plain fields, no caching: a node computes its world matrix on demand
// (Node::WorldMatrix, Node::WorldRect) and the draw walk carries it down.
#include "engine/scene/Math2D.h"

namespace tenfold {

class RectTransform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.f, 0.f};
  Vec2 sizeDelta{100.f, 100.f};
  Vec2 localScale{1.f, 1.f};
  float rotation = 0.f;

  // Width and height inside a parent rect of the given size.
  Vec2 SizeIn(Vec2 parentSize) const { return Vec2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta; }
  // Own rectangle in own local space (the pivot is the origin).
  Rect LocalRectIn(Vec2 parentSize) const {
    const Vec2 s = SizeIn(parentSize);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
  // Pivot point in the parent's local space.
  Vec2 PivotInParent(const Rect& parentRect) const {
    const Vec2 t{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                 anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return parentRect.Min() + Vec2::Scale(parentRect.Size(), t) + anchoredPosition;
  }
  // Local transform: own local space -> parent's local space.
  Affine2 LocalMatrixIn(const Rect& parentRect) const {
    return Affine2::TRS(PivotInParent(parentRect), rotation, localScale);
  }

  // Edge offsets, as UI toolkits expose them: the distance of the rect's
  // corners from the anchor corners.
  Vec2 OffsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }
  Vec2 OffsetMax() const { return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1, 1} - pivot); }
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + Vec2::Scale(sizeDelta, pivot);
  }

  // Anchors (0,0)-(1,1), pivot centred, edge offsets 0: covers the parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
  }
  // Scale 1, no rotation, anchored position 0 (a "reset placement").
  void ResetLocal() {
    localScale = {1, 1};
    rotation = 0.f;
    anchoredPosition = {0, 0};
  }
  // Sets the size along the axes while keeping the anchors (sizeDelta
  // absorbs the difference from the anchored size).
  void SetSizeWithCurrentAnchors(Vec2 size, Vec2 parentSize) {
    sizeDelta = size - Vec2::Scale(parentSize, anchorMax - anchorMin);
  }
};

}  // namespace tenfold
