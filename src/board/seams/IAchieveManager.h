#pragma once
// Achievement events reported by the boards' record keeper. The kinds are the
// numbers of the achievement table's Type column; the progress layer owns the
// full enumeration, the board only names the kinds it reports.
#include "board/rules/GameWords.h"

namespace tenfold {

namespace AchieveTrigger {
inline constexpr int TotalMerge = 2;      // value unused, mode = the board's mode
inline constexpr int BestScore = 3;       // value = the game's new score
inline constexpr int TotalGameTimer = 8;  // no value
inline constexpr int BestTimer = 11;      // value = the mode's best time in seconds
}  // namespace AchieveTrigger

class IAchieveManager {
 public:
  virtual ~IAchieveManager() = default;
  virtual void TriggerEnter(int achievementType, int value, EGameMode mode) = 0;
};

class NullAchieveManager final : public IAchieveManager {
 public:
  void TriggerEnter(int, int, EGameMode) override {}
};

}  // namespace tenfold
