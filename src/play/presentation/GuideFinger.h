#pragma once
// GuideFinger: the tutorial's pointing finger. Play(anim, from, to) shows it
// tapping the first cell, travelling to the second and tapping that one, over
// and over until Hide. The node's pivot is the fingertip; `from` and `to` are
// world points (the two cells' centres).
//
// Animations by name: "..._Row" and "..._Column" travel straight; the others
// ("..._Skip" over cleared cells, "..._Wrap" from a row's end to the next
// row's start) travel on an arc `arcHeight` units above the straight line, so
// the finger visibly jumps over what lies between.
//
// The finger is driven by its own Update (game time), not by tweens, so one
// cycle always takes kCycle seconds and a Hide stops it at once.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"

namespace tenfold {

class Group;

class GuideFinger : public ClonableComponent<GuideFinger, Behaviour> {
 public:
  static constexpr float kCycle = 2.f;

  float arcHeight = 70.f;
  // Where the fingertip rests from a cell's centre: low and to the right, so
  // the hand leaves the digit readable.
  Vec2 tipOffset{12.f, -18.f};

  void Awake() override;
  void Update(float dt) override;

  void Play(const std::string& anim, Vec2 fromWorld, Vec2 toWorld);
  void Hide();
  bool IsPlaying() const { return _playing; }
  // Where the cycle is, in seconds from its start (0 to kCycle).
  float CycleTime() const { return _time; }
  const std::string& Animation() const { return _anim; }

 private:
  void Apply();
  Vec2 PathAt(float u) const;

  bool _playing = false;
  std::string _anim;
  bool _arc = false;
  Vec2 _from, _to;
  float _time = 0.f;
};

}  // namespace tenfold
