/*
 * Turns an achievement kind's number into the text used in its storage key, through a table
 * indexed by that number.
 */
#include "progress/achieve/AchievementType.h"

namespace tenfold {

std::string AchievementTypeName(int type) {
  // Positions must match the enum values, so the unused 0 has an empty entry. The spellings are
  // part of stored keys: changing one would lose the progress saved under it.
  static const char* const kNames[] = {"",
                                       "StartGame",
                                       "TotalMerge",
                                       "BastScore",
                                       "WinGameClassic",
                                       "WinGameDynamic",
                                       "WinGameSurvival",
                                       "TotalWinGame",
                                       "TotalGameTimer",
                                       "MergeWhitoutUndo",
                                       "MergeWhitoutTip",
                                       "BestTimer",
                                       "CompleteAchieve",
                                       "WinGameCasual",
                                       "MergeWhitoutBomb",
                                       "MergeWhitoutSwap"};
  constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
  // 2 gives "TotalMerge", while 0 and 16 fall outside the names and give "0" and "16".
  if (type >= 1 && type < kCount) return kNames[type];
  return std::to_string(type);
}

}  // namespace tenfold
