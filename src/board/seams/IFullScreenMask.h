#pragma once
// The full-screen touch blocker: SetEnable(seconds) ignores every touch and, for a
// time above 0, lets touches through again after that time.

namespace tenfold {

class IFullScreenMask {
 public:
  virtual ~IFullScreenMask() = default;
  virtual void SetEnable(float seconds) = 0;
};

class NullFullScreenMask final : public IFullScreenMask {
 public:
  void SetEnable(float) override {}
};

}  // namespace tenfold
