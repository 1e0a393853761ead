#pragma once
// The picture of an achievement: its own icon once completed, the grey variant
// ("{icon}_2") before. The empty text (and an error line) for a missing one.
#include <string>

namespace tenfold {

class AchievementData;

std::string AchievementIconSprite(const AchievementData& record, bool completed);

}  // namespace tenfold
