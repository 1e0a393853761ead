#pragma once
// ButtonAttention: the "look here" animation of a button ("TipBtns": a slow,
// endless pulse) and its rest state ("TipBtns_idle": back to normal size).
// The game screen uses it on the add-numbers, refresh and tip buttons.
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace tenfold {

class ButtonAttention {
 public:
  static constexpr float kPulseScale = 1.12f;
  static constexpr float kPulseTime = 0.45f;

  ButtonAttention() = default;
  ~ButtonAttention() { Stop(); }
  ButtonAttention(const ButtonAttention&) = delete;
  ButtonAttention& operator=(const ButtonAttention&) = delete;

  // "TipBtns" on the node (restarts a running pulse).
  void Play(Node* node);
  // "TipBtns_idle": stops the pulse and restores the size.
  void Idle();
  bool IsPlaying() const;

 private:
  void Stop();

  NodeHandle _node;
  TweenerPtr _tween;
};

}  // namespace tenfold
