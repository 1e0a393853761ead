#pragma once
// One achievement of the table and whether the player has completed it.
#include <cstdint>

#include "progress/achieve/AchievementType.h"
#include "progress/config/AchievementData.h"

namespace tenfold {

struct AchievementInfo {
  const AchievementData* Data = nullptr;  // the table's record; the table outlives the run
  uint32_t ID = 0;
  AchievementState IsCompleted = AchievementState::Uncompleted;

  bool Completed() const { return IsCompleted != AchievementState::Uncompleted; }
};

}  // namespace tenfold
