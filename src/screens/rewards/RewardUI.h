#pragma once
// RewardUI: the screen every gift ends on. It lists what the player received
// (up to four props, with the giver's icon and caption) and queues rewards
// that arrive while one is displayed: each close shows the next, and the
// last close closes the screen and runs RewardCallbacks' CloseCallback once.
//
// Givers call CommonFunction::ShowReward (play/rewards/RewardShow.h), which
// shows this screen and sends "UI_REWARD_SET_REWARD" (items, icon, caption).
// The screen answers the back key like its Collect button (its only way out). Over the profile
// (the sign-in gift) it stands in for it (PopupStandIn): closing it goes back
// there.
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "progress/config/ShopDataItem.h"
#include "screens/common/PopupStandIn.h"
#include "screens/rewards/DailyReward_RewardItem.h"
#include "screens/rewards/RewardUIBase.h"

namespace tenfold {

class RewardUI : public RewardUIBase {
 public:
  static constexpr const char* NAME = "RewardUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Close();

  // Message handlers.
  void SetReward(std::vector<ShopDataItem> items, std::string icon, std::string content);

  bool IsShowingReward() const { return _isShowing; }
  std::size_t WaitingCount() const { return _waitingReward.size(); }
  const DailyReward_RewardItem& Items() const { return AllProp; }

 private:
  void AddListeners();
  void RemoveListeners();

  DailyReward_RewardItem AllProp;  // its four PropItems
  NodeHandle objIcon;
  std::deque<std::vector<ShopDataItem>> _waitingReward;
  std::deque<std::string> _waitingIcon;
  std::deque<std::string> _waitingContent;
  bool _isShowing = false;
  bool _listening = false;
  bool _escapePushed = false;
  PopupStandIn _standIn{{"LocalProfileUI"}};
};

}  // namespace tenfold
