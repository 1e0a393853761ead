/*
 * Offers a fixed gift for watching a rewarded video. BtnEvent_ADReward starts the video, and its
 * success callback schedules OnAdReward for a later frame, where the props are added and the
 * screen closes. OnShow and OnClose pair the back-key handler and the delayed close button;
 * OnInitialize and OnDestroy pair the ad button's registration.
 */
#include "screens/rewards/EnterGameRewardUI.h"

#include "foundation/Main.h"
#include "foundation/Scheduler.h"
#include "platform/AdService.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayerData.h"
#include "progress/config/ConfigManager.h"
#include "progress/rewards/RewardGifts.h"
#include "screens/common/ScreenStyle.h"
#include "screens/rewards/DelayShowBtnTool.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void EnterGameRewardUI::OnInitialize(Node* uiRoot) {
  EnterGameRewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_ADReward) Btn_ADReward->onClick.AddListener([this] { BtnEvent_ADReward(); });
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  // this is also the key OnDestroy unregisters with. The callback captures it, so the registration
  // must not outlive the screen.
  AdService::Instance().RegisterButton(
      AdService::kScenePreProp, this, [this](bool available) {
        if (Btn_ADReward) Btn_ADReward->interactable = available;
      },
      std::string(NAME) + "/BG/ADReward");
  _adRegistered = true;
  _row = DailyReward_RewardItem(Tran_AdvReward);
  _row.Init(Const::EnterGameRewards());
}

void EnterGameRewardUI::OnShow(const UIArgs& args) {
  EnterGameRewardUIBase::OnShow(args);
  if (Btn_ADReward) Btn_ADReward->GetNode().SetActive(true);
  if (Btn_Close) DelayShowBtnTool::Instance().AddBtn(&Btn_Close->GetNode(), kCloseDelay);
  // The flag keeps a repeated OnShow from pushing a second handler and lets OnClose pop only one
  // this screen pushed.
  if (!_escapePushed) {
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
    _escapePushed = true;
  }
}

void EnterGameRewardUI::OnClose() {
  if (_escapePushed) {
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  // Ends a wait still running when the back key closes the screen early.
  if (Btn_Close) DelayShowBtnTool::Instance().RemoveBtn(&Btn_Close->GetNode());
  if (Btn_ADReward) Btn_ADReward->GetNode().SetActive(false);
  EnterGameRewardUIBase::OnClose();
}

void EnterGameRewardUI::OnDestroy() {
  // Expires the weak_ptr a running video's callback holds, so that callback schedules nothing on a
  // destroyed screen.
  _alive.reset();
  if (_adRegistered) AdService::Instance().UnregisterButton(AdService::kScenePreProp, this);
  _adRegistered = false;
  // Covers the other gap: the video has finished and the frame is scheduled, but it has not run
  // yet.
  Scheduler::Instance().RemoveFrame(MAKE_CALLBACK(this, &EnterGameRewardUI::OnAdReward));
  EnterGameRewardUIBase::OnDestroy();
}

void EnterGameRewardUI::BtnEvent_ADReward() {
  std::weak_ptr<bool> alive = _alive;
  AdService::Instance().ShowRewarded(AdService::kScenePreProp, [this, alive](bool success) {
    if (success && !alive.expired())
      Scheduler::Instance().AddFrame(1, false, MAKE_CALLBACK(this, &EnterGameRewardUI::OnAdReward));
  });
}

void EnterGameRewardUI::OnAdReward() {
  PlayerData::Instance().ChangeProp(&Const::EnterGameRewards(), "ads", kLocation);
  UIManager::Instance().CloseGameUI(NAME);
  CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(kReceivedText));
}

void EnterGameRewardUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
