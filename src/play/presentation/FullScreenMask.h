#pragma once
// FullScreenMask: the touch blocker over everything (the board's row removal
// asks for it while the rows close). SetEnable(seconds) makes the screen
// ignore every touch; for a time above 0 touches come through again after
// that time, for 0 or less it blocks until SetDisable. A later SetEnable
// replaces the earlier one's time.
//
// The node is a full-screen, fully transparent raycast target drawn last; it
// is active only while it blocks. While it is in a scene it is the run's
// blocker (Current).
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace tenfold {

class FullScreenMask : public ClonableComponent<FullScreenMask> {
 public:
  // The blocker of the current run's scene, if any.
  static FullScreenMask* Current();

  FullScreenMask() = default;
  FullScreenMask(const FullScreenMask& other) : ClonableComponent<FullScreenMask>(other) {}

  void Awake() override;
  void OnDestroy() override;

  void SetEnable(float seconds);
  void SetDisable();
  bool IsBlocking() const;

 private:
  TweenerPtr _timer;
  bool _installed = false;
};

}  // namespace tenfold
