/*
 * Displays one reward at a time and queues the rest. SetReward arrives as a message and either
 * draws the reward or, while _isShowing is set, stores it in three parallel queues.
 * BtnEvent_Close, shared by the button and the back key, draws the next stored reward or closes
 * the screen. Listening starts in OnShow, so the screen must be shown before a reward is sent to
 * it.
 */
#include "screens/rewards/RewardUI.h"

#include "engine/scene/Text.h"
#include "foundation/CommonFunction_Text.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/rewards/RewardShow.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/CommonFunction_Resources.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void RewardUI::OnInitialize(Node* uiRoot) {
  RewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  AllProp = DailyReward_RewardItem(Tran_AllItem);
  if (Btn_BtnClose) Btn_BtnClose->onClick.AddListener([this] { BtnEvent_Close(); });
}

void RewardUI::OnShow(const UIArgs& args) {
  RewardUIBase::OnShow(args);
  AddListeners();
  // A repeated OnShow must not push a second handler, since OnClose removes just one.
  if (!_escapePushed) {
    _standIn.Enter();
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
    _escapePushed = true;
  }
}

void RewardUI::OnClose() {
  // Left set, it would send the first reward of the next showing into the queue, undrawn.
  _isShowing = false;
  if (_escapePushed) {
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  RemoveListeners();
  RewardUIBase::OnClose();
  _standIn.Leave();
}

void RewardUI::OnDestroy() {
  // Covers a screen destroyed without being closed; after a normal OnClose the _listening flag
  // makes this do nothing.
  RemoveListeners();
  RewardUIBase::OnDestroy();
}

void RewardUI::AddListeners() {
  if (_listening) return;
  _listening = true;
  MessageCenter::AddListener(MessageID::UI_REWARD_SET_REWARD, MAKE_CALLBACK(this, &RewardUI::SetReward));
}

void RewardUI::RemoveListeners() {
  if (!_listening) return;
  _listening = false;
  MessageCenter::RemoveListener(MessageID::UI_REWARD_SET_REWARD, MAKE_CALLBACK(this, &RewardUI::SetReward));
}

void RewardUI::SetReward(std::vector<ShopDataItem> items, std::string icon, std::string content) {
  if (_isShowing) {
    // The three queues are pushed and popped together, so equal positions belong to the same
    // reward.
    _waitingReward.push_back(std::move(items));
    _waitingIcon.push_back(std::move(icon));
    _waitingContent.push_back(std::move(content));
    return;
  }
  // An empty caption switches to the template's default text; one of the two text nodes is active
  // at a time.
  const bool useDefault = content.empty();
  if (Txt_DefaultContent) Txt_DefaultContent->GetNode().SetActive(useDefault);
  if (Txt_Content) {
    Txt_Content->GetNode().SetActive(!useDefault);
    Txt_Content->text = content;
  }

  AllProp.Init(items, &PropItem::SetValueNoX);

  if (!CommonFunction::IsConfigStringNull(icon) && Tran_Icon) {
    if (Node* old = objIcon.Get()) old->Destroy();
    // The handle is cleared before the load, so if no template is found the icon area stays empty.
    objIcon = NodeHandle();
    if (TemplatePtr prefab = CommonFunction::LoadResourceIconPrefab(icon)) {
      Node& made = prefab->Instantiate(*Tran_Icon);
      FitIconInto(made, *Tran_Icon);
      made.SetActive(true);
      objIcon = NodeHandle(&made);
    }
  }
  _isShowing = true;
}

void RewardUI::BtnEvent_Close() {
  // Must be cleared before SetReward below, which would otherwise put the reward just taken back
  // at the end of the queue. With A drawn and B and C waiting, the first close draws B, the second
  // C, and the third closes the screen.
  _isShowing = false;
  if (!_waitingReward.empty()) {
    // Moved out before the pops, which destroy the front elements.
    std::vector<ShopDataItem> items = std::move(_waitingReward.front());
    std::string icon = std::move(_waitingIcon.front());
    std::string content = std::move(_waitingContent.front());
    _waitingReward.pop_front();
    _waitingIcon.pop_front();
    _waitingContent.pop_front();
    SetReward(std::move(items), std::move(icon), std::move(content));
    return;
  }
  UIManager::Instance().CloseGameUI(NAME);
  // Reached when nothing is waiting, so a whole run of queued rewards ends in one callback.
  RewardCallbacks::Instance().RunCloseCallback();
}

}  // namespace tenfold
