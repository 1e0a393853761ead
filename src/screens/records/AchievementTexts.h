#pragma once
// An achievement's texts in the player's language: its name, what it asks
// (in progress) and what was done (completed). The table holds both languages.
#include <string>

namespace tenfold {

class AchievementData;

const std::string& AchievementName(const AchievementData& record);
const std::string& AchievementTodo(const AchievementData& record);
const std::string& AchievementDone(const AchievementData& record);

}  // namespace tenfold
