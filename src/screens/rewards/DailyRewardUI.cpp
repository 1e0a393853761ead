/*
 * Shows one day's reward and turns a claim into a stock change. OnShow takes the day from the
 * arguments, fills the row from Normal() and hooks the back key. Button and back key both end in
 * BtnEvent_Normal, which marks the day taken before it adds the props.
 */
#include "screens/rewards/DailyRewardUI.h"

#include "foundation/CalendarClock.h"
#include "play/player/PlayerData.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RewardShow.h"
#include "progress/config/DailyRewardData.h"
#include "progress/rewards/RewardGifts.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void DailyRewardUI::OnInitialize(Node* uiRoot) {
  DailyRewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  _norRow = DailyReward_RewardItem(Tran_NorReward);
  if (Btn_Normal) Btn_Normal->onClick.AddListener([this] { BtnEvent_Normal(); });
}

void DailyRewardUI::OnShow(const UIArgs& args) {
  DailyRewardUIBase::OnShow(args);
  _data = ArgsOr(args, DailyRewardUIArgs{}).day;
  _norRow.Init(Normal());
  if (Btn_Normal) Btn_Normal->GetNode().SetActive(true);
  _back.Answer([this] { BtnEvent_Normal(); });
}

void DailyRewardUI::OnClose() {
  _back.Release();
  DailyRewardUIBase::OnClose();
}

void DailyRewardUI::OnDestroy() {
  // Covers a destroy without a close before it, as the answer captures this.
  _back.Release();
  DailyRewardUIBase::OnDestroy();
}

const std::vector<ShopDataItem>& DailyRewardUI::Normal() const {
  // Static, so a reference to it stays valid when there is no row to return.
  static const std::vector<ShopDataItem> kNone;
  return _data && _data->NorRewardItems ? *_data->NorRewardItems : kNone;
}

void DailyRewardUI::BtnEvent_Normal() {
  // A copy, because the list is still needed after TakeReward and after the screen has closed.
  const std::vector<ShopDataItem> items = Normal();
  if (_data) DailyRewardManager::Instance().TakeReward(*_data, CalendarClock::Instance().Now());
  PlayerData::Instance().ChangeProp(&items, "get", kLocation);
  UIManager::Instance().CloseGameUI(NAME);
  CommonFunction::ShowReward(items, Const::DailyRewardsIcon, "");
}

}  // namespace tenfold
