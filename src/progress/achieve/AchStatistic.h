#pragma once
// The progress counter of one achievement kind. Every achievement of the kind
// measures itself against the same counter.
#include "foundation/StoredNumbers.h"
#include "progress/achieve/AchievementType.h"

namespace tenfold {

class AchStatistic {
 public:
  AchStatistic(int type, int progress)
      : AchieveType(type), EAchieveType(static_cast<AchievementType>(type)), Progress(progress) {}

  int AchieveType;
  AchievementType EAchieveType;
  int Progress;

  bool IsEqual(int type) const { return AchieveType == type; }
  bool ConditionSatisfy(int type) const { return IsEqual(type); }
  void SetProgress(int n) { Progress = n; }
  // Stops at the int limits: the counter comes from the store.
  int AddProgress(int n) {
    Progress = SaturatingAdd(Progress, n);
    return Progress;
  }
};

}  // namespace tenfold
