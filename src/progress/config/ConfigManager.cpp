/*
 * Loads the configuration tables and then the localization, and passes text and sprite lookups on
 * to the LocalizeManager. A failed table load ends start-up here before the localization is
 * touched.
 */
#include "progress/config/ConfigManager.h"

#include "progress/config/ConfigLoadTool.h"

namespace tenfold {

void ConfigManager::Initialize() {
  _status = LoadConfig();
  if (!_status) {
    return;
  }
  localizeManager = &LocalizeManager::Instance();
  localizeManager->Initialize();  // the stored language's texts
  // From here the status speaks for the localization, so IsLoaded() needs both steps to succeed.
  _status = localizeManager->Status();
}

LoadResult ConfigManager::LoadConfig() {
  LoadResult result = LoadResult::Ok();
  auto achievements = ConfigLoadTool::LoadConfig<AchievementDataConfig>(&result);
  if (!result) {
    return result;
  }
  auto shop = ConfigLoadTool::LoadConfig<ShopDataConfig>(&result);
  if (!result) {
    return result;
  }
  auto aiNames = ConfigLoadTool::LoadConfig<AINameDataConfig>(&result);
  if (!result) {
    return result;
  }
  auto ranks = ConfigLoadTool::LoadConfig<RankDataConfig>(&result);
  if (!result) {
    return result;
  }
  auto daily = ConfigLoadTool::LoadConfig<DailyRewardDataConfig>(&result);
  if (!result) {
    return result;
  }
  // Members change only once all the loads have succeeded. A repeated load destroys the old
  // tables, and with them the records that pointers such as AchievementInfo::Data refer to.
  _achievementConfig = std::move(achievements);
  _shopConfig = std::move(shop);
  _aiNameConfig = std::move(aiNames);
  _rankConfig = std::move(ranks);
  _dailyRewardConfig = std::move(daily);
  return result;
}

LocalizeManager& ConfigManager::Localize() const {
  // Lets lookups work before Initialize has set the pointer.
  return localizeManager != nullptr ? *localizeManager : LocalizeManager::Instance();
}

const std::string& ConfigManager::GetTextContent(int32_t id) const {
  return Localize().GetTextContent(id);
}

const std::string& ConfigManager::GetSpriteContent(int32_t id) const {
  return Localize().GetSpriteContent(id);
}

}  // namespace tenfold
