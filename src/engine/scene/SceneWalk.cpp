/*
 * Carries transform, group values and clip from parent to child, and visits active nodes in draw
 * order. Descend makes one step of that; StateOf repeats it from the root down to a single node,
 * while the walk reuses each parent's state for all its children. OutOfSight then tests a finished
 * state against its clip.
 */
#include "engine/scene/SceneWalk.h"

#include <algorithm>

#include "engine/scene/Group.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectMask.h"

namespace tenfold {

WalkState Descend(const WalkState& parentState, const Node& node) {
  WalkState s = parentState;
  // A parent's rect comes with its state; a state made without one (the
  // screen's, or a caller's) leaves the node to find it.
  const Rect parentRect = parentState.hasRect && node.Parent() ? parentState.rect : node.ParentRect();
  const RectTransform& t = node.Transform();
  s.world = parentState.world * t.LocalMatrixIn(parentRect);
  s.rect = t.LocalRectIn(parentRect.Size());
  s.hasRect = true;
  const Node::WalkComponents& lookups = node.WalkLookups();
  if (const Group* g = lookups.group; g && g->enabled) {
    // Under a parent alpha of 0.5, a group with alpha 0.5 yields 0.25, or 0.5 if it ignores the
    // groups above. A disabled group leaves the inherited values alone.
    if (g->ignoreParentGroups) {
      s.alpha = g->alpha;
      s.interactable = g->interactable;
      s.blocksRaycasts = g->blocksRaycasts;
    } else {
      s.alpha *= g->alpha;
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
  }
  if (const RectMask* m = lookups.mask; m && m->enabled) {
    const Rect local = s.rect;
    // The clip is an upright world rectangle, so a rotated mask clips to the box around its four
    // corners: a 100 x 100 mask turned by 45 degrees clips to about 141 x 141.
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 p :
         {local.Min(), local.Max(), Vec2{local.xMin(), local.yMax()}, Vec2{local.xMax(), local.yMin()}}) {
      const Vec2 w = s.world.Apply(p);
      mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
      mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
    }
    const Rect r = Rect::FromMinMax(mn, mx);
    s.clip = s.hasClip ? Rect::Intersect(s.clip, r) : r;
    s.hasClip = true;
  }
  return s;
}

// A negative margin means the node makes no promise, so it is never reported as hidden; the same
// holds without a clip. A box that merely touches the clip's edge counts as outside.
bool OutOfSight(const Node& node, const WalkState& state) {
  const float margin = node.DrawsWithin();
  if (margin < 0.f || !state.hasClip) return false;
  const Rect r{state.rect.x - margin, state.rect.y - margin, state.rect.w + 2 * margin,
               state.rect.h + 2 * margin};
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (Vec2 p : {r.Min(), r.Max(), Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMin()}}) {
    const Vec2 w = state.world.Apply(p);
    mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
    mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
  }
  const Rect& c = state.clip;
  return mx.x <= c.xMin() || mn.x >= c.xMax() || mx.y <= c.yMin() || mn.y >= c.yMax();
}

// Recurses up to the root and ignores whether nodes are active, so each call costs the node's
// whole depth.
WalkState StateOf(const Node& node) {
  const Node* parent = node.Parent();
  return Descend(parent ? StateOf(*parent) : WalkState{}, node);
}

namespace {
uint64_t g_walked = 0;

void Walk(Node& node, const WalkState& parentState, const NodeVisitor& visit) {
  // Only the node's own switch is tested, as inactive ancestors end the walk before reaching it.
  // For the start node the caller must check them, as Scene::Walk does.
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  ++g_walked;
  const WalkState s = Descend(parentState, node);
  if (!visit(node, s)) return;
  // Visitors should not change the tree; if one does, destroyed nodes stay
  // allocated until the reap, so an index loop cannot touch freed memory.
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (Node* c = node.Child(i)) Walk(*c, s, visit);
}
}  // namespace

void WalkSubtree(Node& root, const WalkState& parentState, const NodeVisitor& visit) {
  Walk(root, parentState, visit);
}

uint64_t NodesWalked() {
  return g_walked;
}

}  // namespace tenfold
