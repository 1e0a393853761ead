#include "screens/rewards/DailyRewardUI.h"

#include "foundation/CalendarClock.h"
#include "foundation/Scheduler.h"
#include "platform/AdService.h"
#include "play/player/PlayerData.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RewardShow.h"
#include "progress/config/DailyRewardData.h"
#include "progress/rewards/RewardGifts.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
const std::vector<ShopDataItem>& ItemsOr(const std::optional<std::vector<ShopDataItem>>& items) {
  static const std::vector<ShopDataItem> kNone;
  return items ? *items : kNone;
}
}  // namespace

void DailyRewardUI::OnInitialize(Node* uiRoot) {
  DailyRewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  _norRow = DailyReward_RewardItem(Tran_NorReward);
  _advRow = DailyReward_RewardItem(Tran_AdvReward);
  if (Tran_BG) _fullHeight = Tran_BG->Transform().sizeDelta.y;
  if (Btn_Normal) Btn_Normal->onClick.AddListener([this] { BtnEvent_Normal(); });
  if (Btn_ADReward) Btn_ADReward->onClick.AddListener([this] { BtnEvent_ADReward(); });
  AdService::Instance().RegisterButton(
      AdService::kSceneFirstOpen, this,
      [this](bool available) {
        _adAvailable = available;
        if (UIManager::Instance().IsTheUIShowing(NAME)) ShowVideoOffer(available);
      },
      std::string(NAME) + "/BG/ADReward");
  _adRegistered = true;
}

void DailyRewardUI::OnShow(const UIArgs& args) {
  DailyRewardUIBase::OnShow(args);
  _data = ArgsOr(args, DailyRewardUIArgs{}).day;
  _norRow.Init(Normal());
  _advRow.Init(Extra());
  ShowVideoOffer(_adAvailable && !Extra().empty());
  if (Btn_Normal) Btn_Normal->GetNode().SetActive(true);
  _back.Answer([this] { BtnEvent_Normal(); });
}

void DailyRewardUI::OnClose() {
  _back.Release();
  if (Btn_ADReward) Btn_ADReward->GetNode().SetActive(false);
  DailyRewardUIBase::OnClose();
}

void DailyRewardUI::OnDestroy() {
  _back.Release();
  _alive.reset();
  if (_adRegistered) AdService::Instance().UnregisterButton(AdService::kSceneFirstOpen, this);
  _adRegistered = false;
  Scheduler::Instance().RemoveFrame(MAKE_CALLBACK(this, &DailyRewardUI::OnAdReward));
  DailyRewardUIBase::OnDestroy();
}

void DailyRewardUI::ShowVideoOffer(bool show) {
  if (Btn_ADReward) Btn_ADReward->GetNode().SetActive(show);
  for (Node* node : {Tran_AdvReward, Tran_AdvLabel, Tran_Divider})
    if (node) node->SetActive(show);
  if (Tran_BG) Tran_BG->Transform().sizeDelta.y = show ? _fullHeight : kHeightWithoutVideo;
}

const std::vector<ShopDataItem>& DailyRewardUI::Normal() const {
  static const std::vector<ShopDataItem> kNone;
  return _data ? ItemsOr(_data->NorRewardItems) : kNone;
}

const std::vector<ShopDataItem>& DailyRewardUI::Extra() const {
  static const std::vector<ShopDataItem> kNone;
  return _data ? ItemsOr(_data->AdvRewardItems) : kNone;
}

void DailyRewardUI::BtnEvent_Normal() {
  const std::vector<ShopDataItem> items = Normal();
  if (_data) DailyRewardManager::Instance().TakeReward(*_data, CalendarClock::Instance().Now());
  PlayerData::Instance().ChangeProp(&items, "get", kLocation);
  UIManager::Instance().CloseGameUI(NAME);
  CommonFunction::ShowReward(items, Const::DailyRewardsIcon, "");
}

void DailyRewardUI::BtnEvent_ADReward() {
  _rewardData = _data;
  // The video ends after this call returns; the screen may be gone by then.
  std::weak_ptr<bool> alive = _alive;
  AdService::Instance().ShowRewarded(AdService::kSceneFirstOpen, [this, alive](bool success) {
    if (success && !alive.expired())
      Scheduler::Instance().AddFrame(1, false, MAKE_CALLBACK(this, &DailyRewardUI::OnAdReward));
  });
}

void DailyRewardUI::OnAdReward() {
  if (!_rewardData) return;
  const std::vector<ShopDataItem> normal = ItemsOr(_rewardData->NorRewardItems);
  const std::vector<ShopDataItem> extra = ItemsOr(_rewardData->AdvRewardItems);
  DailyRewardManager::Instance().TakeReward(*_rewardData, CalendarClock::Instance().Now());
  _rewardData = nullptr;
  PlayerData& player = PlayerData::Instance();
  player.ChangeProp(&normal, "get", kLocation);
  player.ChangeProp(&extra, "ads", kLocation);
  UIManager::Instance().CloseGameUI(NAME);
  CommonFunction::ShowReward(CombineRewards(normal, extra), Const::DailyRewardsIcon, "");
}

}  // namespace tenfold
