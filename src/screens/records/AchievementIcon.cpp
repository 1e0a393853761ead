/*
 * Loads one of two sprites by name: an Icon of "star" gives "star" once completed, else "star_2".
 */
#include "screens/records/AchievementIcon.h"

#include "progress/config/AchievementData.h"
#include "uikit/CommonFunction_Resources.h"

namespace tenfold {

std::string AchievementIconSprite(const AchievementData& record, bool completed) {
  return CommonFunction::LoadResourceSprite(completed ? record.Icon : record.Icon + "_2");
}

}  // namespace tenfold
