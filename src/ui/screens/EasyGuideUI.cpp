/*
 * Shows the explanation while holding a game pause and the back key, both of which are given back
 * on close and again on destroy. On a first showing the close button starts hidden and a one-shot
 * timer reveals it; its active state also decides whether the back key works.
 */
#include "ui/screens/EasyGuideUI.h"

#include "foundation/Scheduler.h"
#include "play/PlayRules.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

void EasyGuideUI::OnInitialize(Node* uiRoot) {
  EasyGuideUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
}

void EasyGuideUI::OnShow(const UIArgs& args) {
  EasyGuideUIBase::OnShow(args);
  _pause.Hold();
  _back.Answer([this] { OnBackKey(); });
  const bool firstTime = UIArg::Get(args, 0, false);
  // Clears a timer left from an earlier showing, so that it cannot reveal the button too early in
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

void EasyGuideUI::OnDestory() {
  Scheduler::Instance().RemoveTimer(MAKE_CALLBACK(this, &EasyGuideUI::ShowCloseBtn));
  _back.Release();
  _pause.Release();
  EasyGuideUIBase::OnDestory();
}

void EasyGuideUI::ShowCloseBtn() {
  if (Btn_Close) Btn_Close->GetNode().SetActive(true);
}

void EasyGuideUI::OnBackKey() {
  if (Btn_Close && Btn_Close->GetNode().ActiveSelf()) BtnEvnt_Close();
}

void EasyGuideUI::BtnEvnt_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
