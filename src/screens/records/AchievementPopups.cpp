#include "screens/records/AchievementArgs.h"
#include "screens/records/AchievementPopups.h"

#include <any>
#include <string>

#include "platform/AnalyticsService.h"
#include "play/game/LevelManager.h"
#include "play/rewards/EarnedRewards.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/AchievementData.h"
#include "screens/records/AchievementRewardUI.h"
#include "screens/records/AchievementTexts.h"
#include "uikit/UIManager.h"

namespace tenfold {

AchievementPopups::~AchievementPopups() {
  // The manager may outlive this view within a run's teardown.
  if (AchieveManager* manager = AchieveManager::FindInstance(); manager && &manager->View() == this)
    manager->SetView(nullptr);
}

void AchievementPopups::ShowCompletion(const AchievementData& record) {
  AnalyticsService::Instance().ReportEvent("AchievementComplete", {{"id", std::to_string(record.ID)}});
  EarnedReward reward;
  reward.kind = EarnedReward::Kind::Achievement;
  reward.title = AchievementName(record);
  for (const ShopDataItem& item : {ShopDataItem{EPropType::Tip, record.AwardTip}, ShopDataItem{EPropType::Boom, record.AwardBomb},
                                   ShopDataItem{EPropType::Undo, record.AwardUndo},
                                   ShopDataItem{EPropType::Swap, record.AwardSwap}})
    if (item.num > 0) reward.props.push_back(item);
  reward.way = "get";
  reward.source = AchievementRewardUI::Source(LevelManager::Instance().GameMode);
  // The table's records live as long as the run, so the pointer stays good.
  const AchievementData* shown = &record;
  EarnedRewards::Instance().Add(std::move(reward), [shown] {
    const AchievementUIArgs args{shown};
    // The box first, so the banner (same layer, shown later) stays above its shade.
    UIManager::Instance().ShowGameUI(kRewardUI, args);
    UIManager::Instance().ShowGameUI(kTipUI, args);
  });
}

}  // namespace tenfold
