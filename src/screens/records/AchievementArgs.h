#pragma once
// The achievement screens' arguments: the completed achievement that the
// reward box and its banner show (AchievementPopups hands the same to both),
// and the achievement a description is about.
namespace tenfold {

class AchievementData;
struct AchievementInfo;

struct AchievementUIArgs {
  const AchievementData* record = nullptr;  // a table record: it lives as long as the run
};

struct AchievementDesUIArgs {
  const AchievementInfo* info = nullptr;
};

}  // namespace tenfold
