#pragma once
// DailyRewardUI: today's daily reward, offered by the home screen's pop-up
// chain (DailyRewardManager), with the table's row for the day
// (DailyRewardUIArgs). "Claim" gives the row's props, closes the screen and
// the reward screen lists what was given. A claim is what spends the day's
// reward (DailyRewardManager::TakeReward): a game closed on this screen offers
// it again at the next start. The back key claims as "Claim" does, so the
// back key never ends the application over an unclaimed reward.
#include <vector>

#include "progress/config/ShopDataItem.h"
#include "screens/common/BackKeyAnswer.h"
#include "screens/rewards/DailyRewardUIBase.h"
#include "screens/rewards/DailyReward_RewardItem.h"

namespace tenfold {

class DailyRewardData;

class DailyRewardUI : public DailyRewardUIBase {
 public:
  static constexpr const char* NAME = "DailyRewardUI";
  static constexpr const char* kLocation = "dailyreward";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Normal();

 private:
  const std::vector<ShopDataItem>& Normal() const;

  const DailyRewardData* _data = nullptr;
  DailyReward_RewardItem _norRow;
  BackKeyAnswer _back;
};

}  // namespace tenfold
