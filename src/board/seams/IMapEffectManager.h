#pragma once
// Board effects: a cell's clear effect, a row's removal, the bomb's explosion and
// the flying digit of the easy merge. Headless boards use the null manager: no
// effect is shown and a flight completes at once.
#include <functional>
#include <memory>

#include "board/seams/ICellView.h"
#include "foundation/Color.h"

namespace tenfold {

// A running flight. Complete() finishes it at once (its completion runs now);
// it does nothing once the flight has finished.
class IFlyHandle {
 public:
  virtual ~IFlyHandle() = default;
  virtual bool IsRunning() const = 0;
  virtual void Complete() = 0;
};

class IMapEffectManager {
 public:
  virtual ~IMapEffectManager() = default;
  virtual void ShowClearBurst(ICellView* view, float delay) = 0;
  virtual void ShowRowSweep(ICellView* view) = 0;
  virtual void ShowExplosion(ICellView* view) = 0;
  // Flies `number` from one view to the other; `to` goes on showing the digit
  // it shows now until the flight lands, although its cell may already hold
  // the new one. May run onComplete before returning (the null manager does).
  virtual std::shared_ptr<IFlyHandle> FlyNumber(int number, const Color& colour, ICellView* from,
                                                ICellView* to, std::function<void()> onComplete) = 0;
};

class NullMapEffectManager final : public IMapEffectManager {
 public:
  void ShowClearBurst(ICellView*, float) override {}
  void ShowRowSweep(ICellView*) override {}
  void ShowExplosion(ICellView*) override {}
  std::shared_ptr<IFlyHandle> FlyNumber(int, const Color&, ICellView*, ICellView*,
                                        std::function<void()> onComplete) override {
    if (onComplete) onComplete();
    return nullptr;
  }
};

}  // namespace tenfold
