/*
 * Turns a record's target and a raw progress number into a bar share and a caption, with negative
 * inputs raised to 0 first.
 */
#include "screens/records/AchievementProgress.h"

#include <algorithm>

#include "progress/achieve/AchievementType.h"
#include "progress/config/AchievementData.h"
#include "screens/records/StatisticsFormat.h"

namespace tenfold {

AchievementProgressView DescribeProgress(const AchievementData& record, int progress) {
  const auto type = static_cast<AchievementType>(record.Type);
  const int target = std::max(0, record.Value);
  progress = std::max(0, progress);
  AchievementProgressView view;
  if (type == AchievementType::BestTimer) {
    // Target over time: with a target of 120, a best of 240 fills 0.5 and a best of 100 is capped
    // at 1.
    view.fraction = progress == 0 ? 0.f : std::min(1.f, static_cast<float>(target) / static_cast<float>(progress));
    view.text = (progress == 0 ? std::string(StatisticsFormat::kNoTime) : StatisticsFormat::Time(progress)) + " / " +
                StatisticsFormat::Time(target);
    return view;
  }
  // Progress beyond the target is cut to it, so 12 of 10 reads "10 / 10"; a zero target counts as
  // full.
  const int shown = std::min(progress, target);
  view.fraction = target == 0 ? 1.f : static_cast<float>(shown) / static_cast<float>(target);
  if (type == AchievementType::TotalGameTimer)
    view.text = StatisticsFormat::Time(shown) + " / " + StatisticsFormat::Time(target);
  else
    view.text = std::to_string(shown) + " / " + std::to_string(target);
  return view;
}

}  // namespace tenfold
