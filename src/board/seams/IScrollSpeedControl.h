#pragma once
// The scroll joystick, told when the board's rows change so it can re-clamp.

namespace tenfold {

class MapBase;

class IScrollSpeedControl {
 public:
  virtual ~IScrollSpeedControl() = default;
  virtual void OnMapChange(MapBase* board) = 0;
};

class NullScrollSpeedControl final : public IScrollSpeedControl {
 public:
  void OnMapChange(MapBase*) override {}
};

}  // namespace tenfold
