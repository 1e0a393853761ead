#pragma once
// Owns the configuration tables and the localization for the run.
//
// Initialize() loads the five tables in a fixed order (achievements, store
// offers, opponent names, rank bands, daily rewards), then creates and loads
// the LocalizeManager. It is all or nothing: on the first failure nothing is
// kept, the one error line naming the file has been written, and Status()
// holds the same message, so start-up can stop with a non-zero exit.
//
// Tests that need a table without files install one with the Set* calls.

#include "foundation/Singleton.h"
#include "progress/config/AINameData.h"
#include "progress/config/AchievementData.h"
#include "progress/config/DailyRewardData.h"
#include "progress/config/LoadResult.h"
#include "progress/config/LocalizeManager.h"
#include "progress/config/RankData.h"
#include "progress/config/ShopData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tenfold {

class ConfigManager : public Singleton<ConfigManager> {
 public:
  void Initialize() override;
  bool IsLoaded() const { return _status.IsOk(); }
  const LoadResult& Status() const { return _status; }

  // The five tables, in order; on failure no table is replaced.
  LoadResult LoadConfig();

  const std::string& GetTextContent(int32_t id) const;
  const std::string& GetSpriteContent(int32_t id) const;

  // nullptr until loaded (or installed).
  AchievementDataConfig* AchievementConfig() const { return _achievementConfig.get(); }
  ShopDataConfig* ShopConfig() const { return _shopConfig.get(); }
  AINameDataConfig* AINameConfig() const { return _aiNameConfig.get(); }
  RankDataConfig* RankConfig() const { return _rankConfig.get(); }
  DailyRewardDataConfig* DailyRewardConfig() const { return _dailyRewardConfig.get(); }

  void SetAchievementConfig(std::unique_ptr<AchievementDataConfig> table) {
    _achievementConfig = std::move(table);
  }
  void SetShopConfig(std::unique_ptr<ShopDataConfig> table) { _shopConfig = std::move(table); }
  void SetAINameConfig(std::unique_ptr<AINameDataConfig> table) { _aiNameConfig = std::move(table); }
  void SetRankConfig(std::unique_ptr<RankDataConfig> table) { _rankConfig = std::move(table); }
  void SetDailyRewardConfig(std::unique_ptr<DailyRewardDataConfig> table) {
    _dailyRewardConfig = std::move(table);
  }

  // The localization manager made by Initialize().
  LocalizeManager* localizeManager = nullptr;

 private:
  LocalizeManager& Localize() const;

  std::unique_ptr<AchievementDataConfig> _achievementConfig;
  std::unique_ptr<ShopDataConfig> _shopConfig;
  std::unique_ptr<AINameDataConfig> _aiNameConfig;
  std::unique_ptr<RankDataConfig> _rankConfig;
  std::unique_ptr<DailyRewardDataConfig> _dailyRewardConfig;
  LoadResult _status = LoadResult::Fail("ConfigManager is not initialized");
};

}  // namespace tenfold
