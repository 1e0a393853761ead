/*
 * Offers the gift in exchange for a rewarded video. A tap on the ad button goes to AdService,
 * whose success callback queues OnAdReward for a later frame; that grants the props, closes the
 * screen and shows the note. OnShow and OnClose pair the back-key handler and the delayed close
 * button, while the ad button's registration lasts from OnInitialize to OnDestory.
 */
#include "ui/screens/rewards/EnterGameRewardUI.h"

#include "foundation/Main.h"
#include "foundation/Scheduler.h"
#include "platform/AdService.h"
#include "play/CommonFunction_Play.h"
#include "play/PlayerData.h"
#include "progress/config/ConfigManger.h"
#include "progress/rewards/RewardGifts.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"
#include "ui/screens/rewards/DelayShowBtnTool.h"

namespace tenfold {

void EnterGameRewardUI::OnInitialize(Node* uiRoot) {
  EnterGameRewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_ADReward) Btn_ADReward->onClick.AddListener([this] { BtnEvnt_ADReward(); });
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
  // The availability callback captures this, so OnDestory has to unregister with the same scene
  // and owner.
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
  if (!_escapePushed) {
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvnt_Close(); });
    _escapePushed = true;
  }
}

void EnterGameRewardUI::OnClose() {
  if (_escapePushed) {
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  // Ends the countdown, so DelayShowBtnTool keeps no record of the button once the screen is
  // closed; the next OnShow hides it again.
  if (Btn_Close) DelayShowBtnTool::Instance().RemoveBtn(&Btn_Close->GetNode());
  if (Btn_ADReward) Btn_ADReward->GetNode().SetActive(false);
  EnterGameRewardUIBase::OnClose();
}

void EnterGameRewardUI::OnDestory() {
  _alive.reset();
  if (_adRegistered) AdService::Instance().UnregisterButton(AdService::kScenePreProp, this);
  _adRegistered = false;
  // A reward already queued for the next frame would otherwise run on a destroyed screen.
  Scheduler::Instance().RemoveFrame(MAKE_CALLBACK(this, &EnterGameRewardUI::OnAdReward));
  EnterGameRewardUIBase::OnDestory();
}

void EnterGameRewardUI::BtnEvnt_ADReward() {
  // The video may end after the screen is gone. OnDestory resets _alive, and the weak copy lets
  // the callback notice that without touching this.
  std::weak_ptr<bool> alive = _alive;
  AdService::Instance().ShowRewarded(AdService::kScenePreProp, [this, alive](bool success) {
    if (success && !alive.expired())
      Scheduler::Instance().AddFrame(1, false, MAKE_CALLBACK(this, &EnterGameRewardUI::OnAdReward));
  });
}

void EnterGameRewardUI::OnAdReward() {
  PlayerData::Instance().ChangeProp(&Const::EnterGameRewards(), "ads", kLocation);
  UIManager::Instance().CloseGameUI(NAME);
  CommonFunction::ShowHint(ConfigManger::Instance().GetTextContent(kReceivedText));
}

void EnterGameRewardUI::BtnEvnt_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
