#pragma once
// EnterGameRewardUI: the gift offered at a game's start while a rewarded
// video is on offer (scene "preprop"; the game controller decides whether to
// show it). The video gives the fixed gift (Const::EnterGameRewards) and a
// short note says so. Its close button appears only after 2 s, so the offer
// is seen before it is dismissed; the back key closes it at any time.
#include <memory>

#include "screens/rewards/DailyReward_RewardItem.h"
#include "screens/rewards/EnterGameRewardUIBase.h"

namespace tenfold {

class EnterGameRewardUI : public EnterGameRewardUIBase {
 public:
  static constexpr const char* NAME = "EnterGameRewardUI";
  static constexpr float kCloseDelay = 2.f;
  static constexpr int kReceivedText = 2013;
  static constexpr const char* kLocation = "gamebeginning";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_ADReward();
  void BtnEvent_Close();
  // One frame after a video completed.
  void OnAdReward();

 private:
  DailyReward_RewardItem _row;
  bool _adRegistered = false;
  bool _escapePushed = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
