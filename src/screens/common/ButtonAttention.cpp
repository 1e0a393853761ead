/*
 * Swells and shrinks one node at a time with an endless yoyo scale tween; the node is kept by
 * handle, so Idle resets its size only while it still exists.
 */
#include "screens/common/ButtonAttention.h"

#include "engine/scene/Scene.h"

namespace tenfold {

void ButtonAttention::Play(Node* node) {
  // Also returns a previously pulsing node to normal size, as the new one may differ.
  Idle();
  if (!node || !node->GetScene()) return;
  _node = node;
  node->Transform().localScale = {1.f, 1.f};
  _tween = node->GetScene()->Tweens().Scale(*node, kPulseScale, kPulseTime);
  _tween->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void ButtonAttention::Idle() {
  Stop();
  if (Node* node = _node.Get()) node->Transform().localScale = {1.f, 1.f};
  _node = NodeHandle();
}

bool ButtonAttention::IsPlaying() const {
  return _tween && _tween->IsPlaying();
}

void ButtonAttention::Stop() {
  if (_tween) _tween->Kill();
  _tween.reset();
}

}  // namespace tenfold
