#pragma once
// The level flow: a board reports its end here, and the command stack asks it for
// the board of the running game; the achievements read a mode's statistics from
// that mode's board.
#include "board/rules/GameWords.h"

namespace tenfold {

class MapBase;

class ILevelManager {
 public:
  virtual ~ILevelManager() = default;
  virtual void LevelSuccess() = 0;
  virtual void LevelFailed() = 0;
  virtual MapBase* CurrentMap() const = 0;
  // The board of a mode; nullptr when that mode has no board bound.
  virtual MapBase* BoardOf(EGameMode mode) const = 0;
};

class NullLevelManager final : public ILevelManager {
 public:
  void LevelSuccess() override {}
  void LevelFailed() override {}
  MapBase* CurrentMap() const override { return nullptr; }
  MapBase* BoardOf(EGameMode) const override { return nullptr; }
};

}  // namespace tenfold
