#include "screens/records/AchievementPopups.h"

#include <any>
#include <string>

#include "platform/AnalyticsService.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/AchievementData.h"
#include "uikit/UIManager.h"

namespace tenfold {

AchievementPopups::~AchievementPopups() {
  // The manager may outlive this view within a run's teardown.
  if (AchieveManager* manager = AchieveManager::FindInstance(); manager && &manager->View() == this)
    manager->SetView(nullptr);
}

void AchievementPopups::ShowCompletion(const AchievementData& record) {
  const UIArgs args{std::any(&record)};
  // The box first, so the banner (same layer, shown later) stays above its shade.
  UIManager::Instance().ShowGameUI(kRewardUI, args);
  UIManager::Instance().ShowGameUI(kTipUI, args);
  AnalyticsService::Instance().ReportEvent("AchievementComplete", {{"id", std::to_string(record.ID)}});
}

}  // namespace tenfold
