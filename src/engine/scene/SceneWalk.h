#pragma once
// The draw-order walk shared by the renderer and hit testing. For each active
// node it hands the visitor the state accumulated down the tree:
//   world          own local space -> world (design units, y up)
//   alpha          product of the Group alphas on the node and its ancestors
//   interactable   AND of the Group interactable flags
//   blocksRaycasts AND of the Group blocksRaycasts flags
//   clip           intersection of the RectMask rects (a ScrollView's
//                  viewport has one) on the node and its ancestors
//   rect           the node's own local rect (Node::LocalRect), worked out
//                  from the parent's on the way down instead of from the root
// A Group with ignoreParentGroups restarts the three group values at itself.
// The visitor returns false to skip the node's children.
#include <cstdint>
#include <functional>

#include "engine/scene/Math2D.h"

namespace tenfold {

class Node;

struct WalkState {
  Affine2 world;
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool hasClip = false;
  Rect clip;  // world rect, meaningful when hasClip
  bool hasRect = false;
  Rect rect;  // own local rect, meaningful when hasRect

  bool InsideClip(Vec2 worldPoint) const { return !hasClip || clip.Contains(worldPoint); }
};

using NodeVisitor = std::function<bool(Node&, const WalkState&)>;

// Whether a node that promises to draw within its rect grown by a margin
// (Node::SetDrawsWithin) lies wholly outside the clip of its state: nothing
// of it or under it can show.
bool OutOfSight(const Node& node, const WalkState& state);

// State of `node` itself, combining its own and its ancestors' groups, masks
// and transforms (works for any node, visible or not).
WalkState StateOf(const Node& node);
// The state a child of this parent state receives at `node`.
WalkState Descend(const WalkState& parentState, const Node& node);
// Walks `root` and its active descendants in draw order; `parentState` is the
// state of root's parent (StateOf(parent), or the screen state for a root).
void WalkSubtree(Node& root, const WalkState& parentState, const NodeVisitor& visit);

// Nodes visited by walks so far, every walk counted (the frame benchmark's
// measure of how much of the tree a frame looks at).
uint64_t NodesWalked();

}  // namespace tenfold
