#pragma once
// AchievementTipUI: the banner of a completed achievement. Completions queue
// up; each one slides in from above (kSlideTime, easing out along a sine),
// stays kShowTime and slides back out, then the next one follows. The screen
// closes when the queue is empty. It never takes taps, so play goes on beneath.
// With reduced motion the slides take a few frames; the 2 s stay as they are.
#include <deque>

#include "engine/scene/Tween.h"
#include "screens/records/AchievementArgs.h"
#include "screens/records/AchievementTipUIBase.h"

namespace tenfold {

class AchievementData;

class AchievementTipUI : public AchievementTipUIBase {
 public:
  static constexpr const char* NAME = "AchievementTipUI";
  static constexpr float kSlideTime = 0.3f;
  static constexpr float kShowTime = 2.f;
  static constexpr float kHiddenHeight = 200.f;  // the banner's height while off screen

  AchievementTipUI() { CanOpenRepeat = true; }

  void OnInitialize(Node* uiRoot) override;
  // Its arguments: AchievementUIArgs (AchievementArgs.h).
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  const AchievementData* Showing() const { return _showing; }
  std::size_t Waiting() const { return _queue.size(); }

 private:
  void ShowNext();
  void SlideOut();
  TweenManager* Tweens() const;

  std::deque<const AchievementData*> _queue;
  const AchievementData* _showing = nullptr;
  float _shownHeight = 0.f;
  TweenerPtr _tween;
};

}  // namespace tenfold
