#pragma once
// The kinds of achievement, as the numbers of the achievement table's Type
// column, and the states an achievement can be in. Keys built from a kind use
// its member name (AchievementProgress_TotalMerge).
#include <string>

namespace tenfold {

enum class AchievementType {
  StartGame = 1,
  TotalMerge = 2,
  BestScore = 3,
  WinGameClassic = 4,
  WinGameDynamic = 5,
  WinGameSurvival = 6,
  TotalWinGame = 7,
  TotalGameTimer = 8,
  MergeWithoutUndo = 9,
  MergeWithoutTip = 10,
  BestTimer = 11,
  CompleteAchieve = 12,
  WinGameCasual = 13,
  MergeWithoutBomb = 14,
  MergeWithoutSwap = 15,
};

// The game writes only Uncompleted and Completed; any stored value other than
// 0 reads as completed.
enum class AchievementState { Uncompleted = 0, Completed = 1, GotReward = 2 };

// The member name; for a number outside the enumeration, the number itself,
// so a table with a new kind still gets a key of its own.
std::string AchievementTypeName(int type);

}  // namespace tenfold
