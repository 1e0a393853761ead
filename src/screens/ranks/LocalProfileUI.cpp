/*
 * Draws the account panel from the state held by UserManager and passes its buttons' actions back
 * there. Nearly every path ends in Refresh, which redraws the whole panel: opening it, a login or
 * score message, and a new name. Message listeners and the back-key action are added in OnShow and
 * removed in OnClose. The name editor puts its own back-key action on the same stack, so it has to
 * be ended before the screen removes its action.
 */
#include "screens/ranks/LocalProfileUI.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "platform/UserSDK.h"
#include "play/leaderboard/HeadIconManager.h"
#include "play/leaderboard/UserManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/common/ScreenText.h"
#include "uikit/CommonFunction_Resources.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
// Text id of the name shown while nobody is signed in.
constexpr int kGuestNameText = 2022;
}

void LocalProfileUI::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Img_Icon = Bind<Image>(uiRoot, "BG/Icon");
  Txt_Name = Bind<Text>(uiRoot, "BG/Name");
  Txt_Score = Bind<Text>(uiRoot, "BG/Score");
  Btn_EditName = Bind<UIButton>(uiRoot, "BG/EditName");
  Btn_NewName = Bind<UIButton>(uiRoot, "BG/NewName");
  Btn_SignOut = Bind<UIButton>(uiRoot, "BG/SignOut");
  Btn_Login = Bind<UIButton>(uiRoot, "BG/Login");
  ScreenStyle::AddPressFeedback(uiRoot);
  // Each button is tested first, so a layout that lacks one still gets the others wired.
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_EditName) Btn_EditName->onClick.AddListener([this] { BtnEvent_EditName(); });
  if (Btn_NewName) Btn_NewName->onClick.AddListener([this] { BtnEvent_NewName(); });
  if (Btn_SignOut) Btn_SignOut->onClick.AddListener([this] { BtnEvent_SignOut(); });
  if (Btn_Login) Btn_Login->onClick.AddListener([this] { BtnEvent_Login(); });
}

void LocalProfileUI::OnShow(const UIArgs& args) {
  UIBase::OnShow(args);
  // The flag keeps a second OnShow without a close from registering the listeners twice.
  if (!_listening) {
    MessageCenter::AddListener(MessageID::LOGIN_STATE_CHANGE,
                               MAKE_CALLBACK(this, &LocalProfileUI::OnLoginStateChange));
    MessageCenter::AddListener(MessageID::GET_DB_USER_SCORE, MAKE_CALLBACK(this, &LocalProfileUI::Refresh));
    _listening = true;
  }
  // The messages report only later changes, so the present state is drawn here.
  Refresh();
  _standIn.Enter();
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
}

void LocalProfileUI::OnClose() {
  _nameEditor.Cancel();  // its back-key action lies above the screen's
  // This removes whatever action is on top, so it must follow the editor's Cancel. The other way
  // round, it would take the editor's action and leave the screen's own behind.
  Main::Instance().RemoveTopKeyEscapeEvt();
  RemoveListeners();
  UIBase::OnClose();
  _standIn.Leave();
}

// After a normal close both calls find nothing to do; without one they still end the edit and drop
// the listeners.
void LocalProfileUI::OnDestroy() {
  _nameEditor.Cancel();
  RemoveListeners();
  UIBase::OnDestroy();
}

void LocalProfileUI::RemoveListeners() {
  if (!_listening) return;
  MessageCenter::RemoveListener(MessageID::LOGIN_STATE_CHANGE,
                                MAKE_CALLBACK(this, &LocalProfileUI::OnLoginStateChange));
  MessageCenter::RemoveListener(MessageID::GET_DB_USER_SCORE, MAKE_CALLBACK(this, &LocalProfileUI::Refresh));
  _listening = false;
}

void LocalProfileUI::OnLoginStateChange(bool) {
  Refresh();
}

void LocalProfileUI::Refresh() {
  // Cancelling writes the old name into the text, so it has to come before the name is set below.
  // It also means that a login or score message arriving during typing discards what was typed.
  _nameEditor.Cancel();
  UserManager& user = UserManager::Instance();
  const bool signedIn = user.IsGetUser;
  const ConfigManager& config = ConfigManager::Instance();
  if (Txt_Name) Txt_Name->text = signedIn ? user.UserInfo().Name : config.GetTextContent(kGuestNameText);
  if (Txt_Score) Txt_Score->text = ScreenText::Format(config.GetTextContent(kPointsText), user.ShownScore());
  // A local profile has no picture of its own.
  if (Img_Icon) Img_Icon->sprite = CommonFunction::LoadResourceSprite(HeadIconManager::kDefaultHead);
  if (Btn_EditName) Btn_EditName->GetNode().SetActive(signedIn);
  if (Btn_NewName) Btn_NewName->GetNode().SetActive(signedIn);
  if (Btn_SignOut) Btn_SignOut->GetNode().SetActive(signedIn);
  if (Btn_Login) Btn_Login->GetNode().SetActive(!signedIn);
}

void LocalProfileUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void LocalProfileUI::BtnEvent_EditName() {
  // A second press of the button while typing accepts the name, just as Return does.
  if (_nameEditor.IsEditing()) {
    _nameEditor.Finish();
    return;
  }
  if (!UserManager::Instance().IsGetUser) return;
  _nameEditor.Begin(Txt_Name, UserManager::Instance().UserInfo().Name, UserSDK::kMaxNameLength,
                    [this](const std::string& name) {
                      // An empty name keeps the old one.
                      UserManager::Instance().SetUserName(name);
                      // Shows the name UserManager now holds, which need not be the typed one. The
                      // editor has already stopped, so the Cancel in Refresh does nothing here.
                      Refresh();
                    });
}

void LocalProfileUI::BtnEvent_NewName() {
  UserManager& user = UserManager::Instance();
  user.SetUserName(UserSDK::Instance().NewFriendlyName(user.UserInfo().Name));
  Refresh();
}

void LocalProfileUI::BtnEvent_SignOut() {
  UserManager::Instance().Logout();
  BtnEvent_Close();
}

void LocalProfileUI::BtnEvent_Login() {
  // Nothing is redrawn here; the panel changes when a login or score message runs Refresh.
  UserManager::Instance().Login("profile");
}

}  // namespace tenfold
