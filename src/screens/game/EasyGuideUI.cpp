/*
 * Runs an explanation screen whose close button can be held back by a one-shot timer. OnShow holds
 * the pause and claims the back key; OnClose and OnDestroy both cancel the timer and release the
 * two, so either way out undoes the show.
 */
#include "screens/game/EasyGuideUI.h"

#include "foundation/Scheduler.h"
#include "play/player/PlayRules.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void EasyGuideUI::OnInitialize(Node* uiRoot) {
  EasyGuideUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void EasyGuideUI::OnShow(const UIArgs& args) {
  EasyGuideUIBase::OnShow(args);
  _pause.Hold();
  _back.Answer([this] { OnBackKey(); });
  const bool firstTime = ArgsOr(args, EasyGuideUIArgs{}).firstTime;
  // Drops a timer left from an earlier show, which could otherwise reveal the button too early in
  // this one.
  Scheduler::Instance().RemoveTimer(MAKE_CALLBACK(this, &EasyGuideUI::ShowCloseBtn));
  if (Btn_Close) Btn_Close->GetNode().SetActive(!firstTime);
  if (firstTime)
    Scheduler::Instance().AddTimer(Const::DelayShowCloseEasyGuideBtn, false,
                                   MAKE_CALLBACK(this, &EasyGuideUI::ShowCloseBtn));
}

void EasyGuideUI::OnClose() {
  Scheduler::Instance().RemoveTimer(MAKE_CALLBACK(this, &EasyGuideUI::ShowCloseBtn));
  _back.Release();
  _pause.Release();
  EasyGuideUIBase::OnClose();
}

void EasyGuideUI::OnDestroy() {
  Scheduler::Instance().RemoveTimer(MAKE_CALLBACK(this, &EasyGuideUI::ShowCloseBtn));
  _back.Release();
  _pause.Release();
  EasyGuideUIBase::OnDestroy();
}

void EasyGuideUI::ShowCloseBtn() {
  if (Btn_Close) Btn_Close->GetNode().SetActive(true);
}

void EasyGuideUI::OnBackKey() {
  // The button's own active state decides whether back may close, so no separate flag has to be
  // kept in step with the timer.
  if (Btn_Close && Btn_Close->GetNode().ActiveSelf()) BtnEvent_Close();
}

void EasyGuideUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
