/*
 * Offers the sign-in and closes in one of two ways: the close button, the later button and the
 * back key share one handler, while a successful login closes the screen through the
 * LOGIN_STATE_CHANGE message. The subscription and the back key's entry are taken in OnShow and
 * given back in OnClose.
 */
#include "screens/ranks/FBBindingUI.h"

#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/leaderboard/UserManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void FBBindingUI::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Txt_Content = Bind<Node>(uiRoot, "BG/Content");
  Btn_Login = Bind<UIButton>(uiRoot, "BG/Login");
  Btn_Later = Bind<UIButton>(uiRoot, "BG/Later");
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Later(); });
  if (Btn_Later) Btn_Later->onClick.AddListener([this] { BtnEvent_Later(); });
  if (Btn_Login) Btn_Login->onClick.AddListener([this] { BtnEvent_Login(); });
}

void FBBindingUI::OnShow(const UIArgs& args) {
  UIBase::OnShow(args);
  // A second showing without a close in between must not subscribe twice.
  if (!_listening) {
    MessageCenter::AddListener(MessageID::LOGIN_STATE_CHANGE,
                               MAKE_CALLBACK(this, &FBBindingUI::OnLoginStateChange));
    _listening = true;
  }
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Later(); });
}

void FBBindingUI::OnClose() {
  // Takes off the top entry, so this screen's own has to be the latest one still registered.
  Main::Instance().RemoveTopKeyEscapeEvt();
  RemoveListener();
  UIBase::OnClose();
}

void FBBindingUI::OnDestroy() {
  // Covers a screen destroyed without being closed; after a close the flag makes this do nothing.
  RemoveListener();
  UIBase::OnDestroy();
}

void FBBindingUI::RemoveListener() {
  if (!_listening) return;
  MessageCenter::RemoveListener(MessageID::LOGIN_STATE_CHANGE,
                                MAKE_CALLBACK(this, &FBBindingUI::OnLoginStateChange));
  _listening = false;
}

void FBBindingUI::OnLoginStateChange(bool isLogin) {
  if (isLogin) UIManager::Instance().CloseGameUI(NAME);
}

void FBBindingUI::BtnEvent_Login() {
  // The offer stays open here; OnLoginStateChange closes it once the login is reported.
  UserManager::Instance().Login("guest_guide");
}

void FBBindingUI::BtnEvent_Later() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
