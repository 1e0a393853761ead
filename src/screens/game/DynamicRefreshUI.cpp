#include "screens/game/DynamicRefreshUI.h"

#include <string>

#include "board/Map_Dynamic.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "platform/AdService.h"
#include "play/game/LevelManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/common/ScreenText.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void DynamicRefreshUI::OnInitialize(Node* uiRoot) {
  DynamicRefreshUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  // The stand-in service always has a video; a real one may not, and then
  // the button is not offered.
  AdService::Instance().RegisterButton(
      AdService::kSceneRefresh, this, [this](bool available) {
        if (Btn_SeeAD) Btn_SeeAD->interactable = available;
      },
      std::string(NAME) + "/BG/SeeAD");
  _adRegistered = true;
}

void DynamicRefreshUI::BindingBtnEvent() {
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_SeeAD) Btn_SeeAD->onClick.AddListener([this] { BtnEvent_SeeAD(); });
}

void DynamicRefreshUI::OnShow(const UIArgs& args) {
  DynamicRefreshUIBase::OnShow(args);
  _dynamicMultiple = ArgsOr(args, DynamicRefreshUIArgs{}).multiple;
  if (Txt_Multiple) Txt_Multiple->text = "x" + std::to_string(_dynamicMultiple);
  if (Txt_Content)
    Txt_Content->text =
        ScreenText::Format(ConfigManager::Instance().GetTextContent(kContentText), _dynamicMultiple);
  if (Btn_SeeAD) Btn_SeeAD->GetNode().SetActive(true);
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
}

void DynamicRefreshUI::OnClose() {
  Main::Instance().RemoveTopKeyEscapeEvt();
  if (Btn_SeeAD) Btn_SeeAD->GetNode().SetActive(false);
  DynamicRefreshUIBase::OnClose();
}

void DynamicRefreshUI::OnDestroy() {
  _alive.reset();
  if (_adRegistered) AdService::Instance().UnregisterButton(AdService::kSceneRefresh, this);
  _adRegistered = false;
  Scheduler::Instance().RemoveFrame(MAKE_CALLBACK(this, &DynamicRefreshUI::OnRefreshReward));
  DynamicRefreshUIBase::OnDestroy();
}

void DynamicRefreshUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void DynamicRefreshUI::BtnEvent_SeeAD() {
  // The video ends after this call returns; the screen may be gone by then.
  std::weak_ptr<bool> alive = _alive;
  AdService::Instance().ShowRewarded(AdService::kSceneRefresh, [this, alive](bool success) {
    if (!alive.expired()) OnAdCompleted(success);
  });
}

void DynamicRefreshUI::OnAdCompleted(bool success) {
  if (!success) return;
  // The multiple the player was offered when the video started, even if the
  // offer is shown again meanwhile.
  _rewardMultiple = _dynamicMultiple;
  Scheduler::Instance().AddFrame(1, false, MAKE_CALLBACK(this, &DynamicRefreshUI::OnRefreshReward));
}

void DynamicRefreshUI::OnRefreshReward() {
  LevelManager& level = LevelManager::Instance();
  if (auto* board = dynamic_cast<Map_Dynamic*>(level.CurMap)) board->RefreshScoreMultiple(_rewardMultiple);
  // After the refresh, so the game screen shows the raised multiple with it.
  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, false);
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
