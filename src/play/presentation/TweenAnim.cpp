/*
 * Plays one authored change of a node's position, alpha or scale as a tween, always from the same
 * starting state. Restart() drives it: Capture() stores the start on the first play only, Stop()
 * kills the running tween, ApplyStart() puts the node back, and a new tween runs from 0 to 1
 * between start and target.
 */
#include "play/presentation/TweenAnim.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/Group.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/Accessibility.h"

namespace tenfold {

namespace {

// The fade acts on the node's Group when it has one, else on its first graphic.
float AlphaOf(Node& node) {
  // SetAlpha() tests in the same order, so the value captured is the one later written. A node
  // with neither part counts as opaque.
  if (auto* g = node.GetComponent<Group>()) return g->alpha;
  if (auto* g = node.GetComponent<Graphic>()) return g->color.a;
  return 1.f;
}

void SetAlpha(Node& node, float alpha) {
  if (auto* g = node.GetComponent<Group>()) {
    g->alpha = alpha;
  } else if (auto* g = node.GetComponent<Graphic>()) {
    g->color.a = alpha;
  }
}

}  // namespace

void TweenAnim::Capture() {
  // Capturing again would take the end of the last run as the start: a move by 50 from 0 would
  // begin at 50 the second time and end at 100.
  if (_captured) return;
  _captured = true;
  Node& node = GetNode();
  _startPos = node.Transform().anchoredPosition;
  _startScale = node.Transform().localScale;
  _startAlpha = AlphaOf(node);
}

void TweenAnim::ApplyStart() {
  Node& node = GetNode();
  switch (kind) {
    case TweenAnimKind::MoveBy:
      node.Transform().anchoredPosition = _startPos;
      break;
    case TweenAnimKind::Fade:
      SetAlpha(node, _startAlpha);
      break;
    case TweenAnimKind::ScaleTo:
      node.Transform().localScale = _startScale;
      break;
  }
}

// Leaves the node wherever the tween had brought it; only ApplyStart() puts it back.
void TweenAnim::Stop() {
  if (_tween) _tween->Kill();
  _tween.reset();
}

void TweenAnim::Restart() {
  Capture();
  Stop();
  // Follows Stop(), so the old tween cannot write over it, and holds the start state during the
  // delay. It also happens when the node has no scene and nothing is played.
  ApplyStart();
  Scene* scene = GetNode().GetScene();
  if (!scene) return;
  Node* node = &GetNode();
  // Reduced motion: the same change, over a few frames.
  const float duration = Accessibility::Instance().MotionSeconds(this->duration);
  const float delay = Accessibility::Instance().MotionSeconds(this->delay);
  switch (kind) {
    case TweenAnimKind::MoveBy: {
      // The lambdas hold copies of start and target, so changing the authored fields affects the
      // next Restart(), not the running tween.
      const Vec2 from = _startPos, target = _startPos + by;
      _tween = scene->Tweens().Float(
          0.f, 1.f, duration,
          [node, from, target](float t) { node->Transform().anchoredPosition = Vec2::Lerp(from, target, t); },
          node);
      break;
    }
    case TweenAnimKind::Fade: {
      // From alpha 1 to 0, t = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
      const float from = _startAlpha, target = to;
      _tween = scene->Tweens().Float(
          0.f, 1.f, duration, [node, from, target](float t) { SetAlpha(*node, from + (target - from) * t); },
          node);
      break;
    }
    case TweenAnimKind::ScaleTo: {
      const Vec2 from = _startScale, target{to, to};
      _tween = scene->Tweens().Float(
          0.f, 1.f, duration,
          [node, from, target](float t) { node->Transform().localScale = Vec2::Lerp(from, target, t); },
          node);
      break;
    }
  }
  // Each kind above assigns _tween; a new kind must do so too, or this would dereference null.
  _tween->SetEase(ease).SetDelay(delay);
}

}  // namespace tenfold
