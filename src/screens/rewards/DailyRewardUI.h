#pragma once
// DailyRewardUI: today's daily reward, offered by the home screen's pop-up
// chain (DailyRewardManager), with the table's row for the day
// (DailyRewardUIArgs). "Claim" gives the row's normal props; where a rewarded
// video is offered (the advertising service decides, scene "firstopen"),
// the video button gives the normal and the extra props together. Either
// way the screen closes and the reward screen lists what was given.
// Without a video on offer the extra row and its button are not shown, and
// the panel shrinks to the normal row. A claim is what spends the day's
// reward (DailyRewardManager::TakeReward): a game closed on this screen offers
// it again at the next start. The back key claims the normal props as "Claim"
// does, so the back key never ends the application over an unclaimed reward.
#include <memory>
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
  // The panel's height without the extra row and its button.
  static constexpr float kHeightWithoutVideo = 560.f;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Normal();
  void BtnEvent_ADReward();
  // One frame after a video completed.
  void OnAdReward();

 private:
  void ShowVideoOffer(bool show);
  const std::vector<ShopDataItem>& Normal() const;
  const std::vector<ShopDataItem>& Extra() const;

  const DailyRewardData* _data = nullptr;
  const DailyRewardData* _rewardData = nullptr;  // the row a running video was for
  DailyReward_RewardItem _norRow;
  DailyReward_RewardItem _advRow;
  bool _adAvailable = false;
  bool _adRegistered = false;
  float _fullHeight = 0.f;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  BackKeyAnswer _back;
};

}  // namespace tenfold
