#pragma once
// UIDynamicAnim: the animation companion of a UIDynamic, added to the grid's
// node on first use. It owns the grid's timers and tweens:
//  - SetIndexInSightSmoothly: scrolls an entry's line into the view over a
//    duration (only when it lies above the first visible line or below the
//    last one) and, `duration` later, hands the object showing the entry to
//    the callback (when one shows it then). A new call replaces the pending one.
//  - DeleteLineSmoothly: the row removal of the endless boards. The removed
//    entries' objects are recycled at once; the objects below take their new
//    entry numbers and slide to their new places over `duration` after
//    `delay` (linear). Scrolling by hand is blocked for 0.3 s. After
//    duration + delay the content shrinks; when the view then lies past the
//    new end, the content slides back over 0.3 s (scrolling blocked again);
//    two frames later the grid refreshes. Each step replaces a pending one.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace tenfold {

class Node;
class UIDynamic;

class UIDynamicAnim : public ClonableComponent<UIDynamicAnim> {
 public:
  static constexpr float kBlockScrollTime = 0.3f;
  static constexpr float kShrinkTime = 0.3f;

  UIDynamicAnim() = default;
  // Timers and tweens belong to the original; a copy starts idle.
  UIDynamicAnim(const UIDynamicAnim& other) : ClonableComponent(other) {}

  void SetIndexInSightSmoothly(UIDynamic& grid, int index, float duration,
                               std::function<void(Node*)> callback);
  void DeleteLineSmoothly(UIDynamic& grid, int startIndex, int count, float duration, float delay);
  // Switches the grid's scrolling axis off for `seconds` (a new call replaces the pending end).
  void BlockScroll(UIDynamic& grid, float seconds);
  bool IsScrollBlocked() const { return _blocked; }

  void OnDestroy() override;

 private:
  UIDynamic* Grid() const;
  void OnInSightTimer();
  void OnShrinkTimer();
  void OnRefreshFrame();
  void OnUnblockTimer();
  void SetScrollAxis(UIDynamic& grid, bool on);

  int _inSightIndex = -1;
  std::function<void(Node*)> _inSightCallback;
  TweenerPtr _scrollTween;
  bool _blocked = false;
};

}  // namespace tenfold
