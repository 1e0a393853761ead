#pragma once
// TweenAnim: one authored animation of a node, set in a template and played
// from code: a move by an offset, a fade of the node's first graphic (or its
// Group) to an alpha, or a scale to a size. Restart() puts the node back to
// the state it had when the animation was first played and plays it again
// from its beginning (delay included); it is how a label that shows again and
// again (the flying score) replays its motion.
#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Rgba.h"
#include "engine/scene/Tween.h"

namespace tenfold {

enum class TweenAnimKind { MoveBy, Fade, ScaleTo };

class TweenAnim : public ClonableComponent<TweenAnim> {
 public:
  TweenAnimKind kind = TweenAnimKind::MoveBy;
  Vec2 by;         // MoveBy
  float to = 0.f;  // Fade (alpha) and ScaleTo (uniform scale)
  float duration = 0.5f;
  float delay = 0.f;
  Ease ease = Ease::OutQuad;

  TweenAnim() = default;
  // A copy keeps the authored animation, not the captured start or a running tween.
  TweenAnim(const TweenAnim& other)
      : ClonableComponent<TweenAnim>(other),
        kind(other.kind),
        by(other.by),
        to(other.to),
        duration(other.duration),
        delay(other.delay),
        ease(other.ease) {}

  void Restart();
  void Stop();
  bool IsPlaying() const { return _tween && _tween->IsPlaying(); }

 private:
  void Capture();
  void ApplyStart();

  bool _captured = false;
  Vec2 _startPos;
  Vec2 _startScale{1.f, 1.f};
  float _startAlpha = 1.f;
  TweenerPtr _tween;
};

}  // namespace tenfold
