#pragma once
// FullScreenMask: the touch blocker over everything (the board's row removal
// asks for it while the rows close). SetEnable(seconds) makes the screen
// ignore every touch; for a time above 0 touches come through again after
// that time, for 0 or less it blocks until SetDisable. A later SetEnable
// replaces the earlier one's time.
//
// The node is a full-screen, fully transparent raycast target drawn last; it
// is active only while it blocks. It installs itself as the boards' blocker
// seam while it is in a scene.
#include "board/seams/IFullScreenMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace tenfold {

class FullScreenMask : public ClonableComponent<FullScreenMask>, public IFullScreenMask {
 public:
  FullScreenMask() = default;
  FullScreenMask(const FullScreenMask& other) : ClonableComponent<FullScreenMask>(other) {}

  void Awake() override;
  void OnDestroy() override;

  void SetEnable(float seconds) override;
  void SetDisable();
  bool IsBlocking() const;

 private:
  TweenerPtr _timer;
  bool _installed = false;
};

}  // namespace tenfold
