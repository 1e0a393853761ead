/*
 * Wires the home screen's buttons to the game modes and other screens, and drives the chain of
 * pop-ups. OnShow runs the chain and subscribes it to a message, so that other code can start it
 * again; OnClose ends the subscription. When the daily reward opens, the chain waits: OnUIClose
 * watches for that screen to close, registering again through the Scheduler as needed, and then
 * goes on to ShowModeRecommend. OnDestory cuts off the callbacks that could still reach the menu.
 */
#include "ui/screens/MenuUI.h"

#include <any>
#include <memory>
#include <string>

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "platform/InlandSdkTools.h"
#include "play/GameManager.h"
#include "play/GuideManager.h"
#include "play/presentation/ThemeManager.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RateManager.h"
#include "play/rewards/RecommendModeManager.h"
#include "play/rewards/RewardShow.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"
#include "ui/screens/rewards/RecommendModeUI.h"

namespace tenfold {

namespace {
constexpr const char* kModeTipUI = "ModeTipUI";
constexpr const char* kEasyGuideUI = "EasyGuideUI";

// Binds a member function as a click listener and skips a null button. The listener holds a raw
// pointer to the menu, so the buttons must not be clicked once the menu is gone.
void OnClick(UIButton* button, MenuUI* ui, void (MenuUI::*handler)()) {
  if (button) button->onClick.AddListener([ui, handler] { (ui->*handler)(); });
}
}  // namespace

void MenuUI::OnInitialize(Node* uiRoot) {
  MenuUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  ShowIfScreenExists(Btn_LeaderBoard, "LeaderBoardUI");
  _rankItem.Init(uiRoot ? uiRoot->Find("Menu_RankItem") : nullptr);
  _dailyItem.Init(uiRoot);
  ShowIfScreenExists(Btn_Rank, "StatisticsUI");
  ShowIfScreenExists(Btn_Achieve, "AchievementUI");
  ShowIfScreenExists(Btn_Setting, "SettingUI");
  // Depends on the distribution channel and not on a registered screen, because the click goes to
  // the platform SDK.
  if (Btn_OppoCenter)
    Btn_OppoCenter->GetNode().SetActive(InlandSdkTools::Instance().GetChannelName() == kOppoChannel);
}

// The name passed in has to match the one the button's click handler opens; nothing else ties the
// two strings together.
void MenuUI::ShowIfScreenExists(UIButton* button, const char* screen) {
  if (button) button->GetNode().SetActive(UIManager::Instance().Registry().IsRegistered(screen));
}

void MenuUI::BindingBtnEvent() {
  OnClick(Btn_Classic, this, &MenuUI::BtnEvnt_Classic);
  OnClick(Btn_Dynamic, this, &MenuUI::BtnEvnt_Dynamic);
  OnClick(Btn_Survival, this, &MenuUI::BtnEvnt_Survival);
  OnClick(Btn_Easy, this, &MenuUI::BtnEvnt_Easy);
  OnClick(Btn_ClassicTip, this, &MenuUI::BtnEvnt_ClassicTip);
  OnClick(Btn_DynamicTip, this, &MenuUI::BtnEvnt_DynamicTip);
  OnClick(Btn_SurvivalTip, this, &MenuUI::BtnEvnt_SurvivalTip);
  OnClick(Btn_EasyTip, this, &MenuUI::BtnEvnt_EasyTip);
  OnClick(Btn_LeaderBoard, this, &MenuUI::BtnEvnt_LeaderBoard);
  OnClick(Btn_Rank, this, &MenuUI::BtnEvnt_Rank);
  OnClick(Btn_Achieve, this, &MenuUI::BtnEvnt_Achieve);
  OnClick(Btn_Setting, this, &MenuUI::BtnEvnt_Setting);
  OnClick(Btn_OppoCenter, this, &MenuUI::BtnEvnt_OppoCenter);
}

void MenuUI::OnShow(const UIArgs& args) {
  MenuUIBase::OnShow(args);
  CheckShowModeRecommend();
  _rankItem.Show();
  _dailyItem.Show();
  // The flag prevents a second subscription when the menu is shown again without having been
  // closed.
  if (!_listening) {
    MessageCenter::AddListener(MessageID::UI_MENU_CHECK_SHOW_RECOMMEND,
                               MAKE_CALLBACK(this, &MenuUI::CheckShowModeRecommend));
    _listening = true;
  }
}

void MenuUI::OnClose() {
  if (_listening) {
    MessageCenter::RemoveListener(MessageID::UI_MENU_CHECK_SHOW_RECOMMEND,
                                  MAKE_CALLBACK(this, &MenuUI::CheckShowModeRecommend));
    _listening = false;
  }
  _rankItem.Close();
  MenuUIBase::OnClose();
}

void MenuUI::OnDestory() {
  // Expires the weak reference held by a pending reward callback, which then does nothing instead
  // of reaching into a destroyed menu.
  _alive.reset();
  _waitingDailyReward = false;
  Scheduler::Instance().RemoveFrame(MAKE_CALLBACK(this, &MenuUI::ListenForDailyRewardClose));
  UIManager::Instance().RemoveUICloseListener(MAKE_CALLBACK(this, &MenuUI::OnUIClose));
  // These actions live outside the menu and capture its pointer, so they are emptied before it
  // goes away.
  RecommendModeUI::ClickAction = {};
  // A menu destroyed while still open also has to unsubscribe. If OnClose ran earlier, _listening
  // is already false and the unsubscribing is skipped.
  OnClose();
  MenuUIBase::OnDestory();
}

void MenuUI::CheckShowModeRecommend() {
  // One pop-up at a time: each step runs only when the ones before it showed
  // nothing. The daily reward hands over to the recommendation when it closes.
  if (ThemeManager::Instance().ShowChooseTheme()) return;
  if (RateManager::Instance().ShowRateUI()) return;
  if (DailyRewardManager::Instance().ShowDailyReward()) {
    // Must be set before the call below, which registers nothing while the flag is false.
    _waitingDailyReward = true;
    ListenForDailyRewardClose();
    return;
  }
  ShowModeRecommend();
}

// Called directly when the wait begins and later by the Scheduler. The flag check drops a
// scheduled call that arrives after the wait has ended.
void MenuUI::ListenForDailyRewardClose() {
  if (_waitingDailyReward) UIManager::Instance().AddUICloseListener(MAKE_CALLBACK(this, &MenuUI::OnUIClose));
}

// There are three outcomes: with no wait going on the close is ignored; a close of some other
// screen leads to listening again; the close of the daily reward ends the wait and leads to the
// recommendation, at once or after the reward screen.
void MenuUI::OnUIClose(std::string name) {
  if (!_waitingDailyReward) return;
  if (name == DailyRewardManager::kScreenName) {
    _waitingDailyReward = false;
    // The reward screen the daily reward opened comes first; the
    // recommendation follows once the player has closed it.
    if (UIManager::Instance().IsTheUIShowing(CommonFunction::RewardUIName)) {
      // The callback may run after the menu has been destroyed, so it carries a weak copy of
      // _alive and tests it before using the captured pointer.
      std::weak_ptr<bool> alive = _alive;
      RewardCallbacks::Instance().AddCloseCallback([this, alive] {
        if (!alive.expired()) ShowModeRecommend();
      });
    } else {
      ShowModeRecommend();
    }
    return;
  }
  // The screen manager forgets its listeners after each frame's closes:
  // while the daily reward still shows, listen again from the next frame.
  Scheduler::Instance().RemoveFrame(MAKE_CALLBACK(this, &MenuUI::ListenForDailyRewardClose));
  // Since the earlier request is removed first, several closes in one frame leave a single pending
  // registration.
  Scheduler::Instance().AddFrame(1, false, MAKE_CALLBACK(this, &MenuUI::ListenForDailyRewardClose));
}

void MenuUI::ShowModeRecommend() {
  UIManager& ui = UIManager::Instance();
  // A deferred call can arrive after the player has left the menu, so the menu must still be
  // showing for the recommendation to open.
  if (!ui.IsTheUIShowing(NAME) || !RecommendModeManager::Instance().IsShowModeRecommend()) return;
  // Reuses the menu's own button handlers, so a recommended mode starts with the same first-time
  // explanation as a tapped one. The actions are set before the screen opens so that they are in
  // place when it does.
  RecommendModeUI::ClickAction = {[this] { BtnEvnt_Classic(); }, [this] { BtnEvnt_Dynamic(); },
                                  [this] { BtnEvnt_Survival(); }, [this] { BtnEvnt_Easy(); }};
  ui.ShowGameUI(RecommendModeUI::NAME);
}

// The mode is switched before the tip is requested, so the tip comes up over the new game. This
// only reads the mode's guide flag, whereas BtnEvnt_Easy also sets its own.
void MenuUI::StartModeWithTip(EGameMode mode) {
  GameManager::Instance().SetGameMode(mode);
  if (!GuideManager::Instance().IsModeGuideFinish(mode))
    UIManager::Instance().ShowGameUI(kModeTipUI, {std::any(mode)});
}

void MenuUI::BtnEvnt_Classic() {
  GameManager::Instance().SetGameMode(EGameMode::Classic);
}
void MenuUI::BtnEvnt_Dynamic() {
  StartModeWithTip(EGameMode::Dynamic);
}
void MenuUI::BtnEvnt_Survival() {
  StartModeWithTip(EGameMode::Survival);
}

// The guide is marked finished as soon as its screen has been requested, not when the player
// closes it, so later starts skip it. The argument is true here and false from the tip button.
void MenuUI::BtnEvnt_Easy() {
  GameManager::Instance().SetGameMode(EGameMode::Easy);
  GuideManager& guide = GuideManager::Instance();
  if (guide.IsEasyModeGuideFinish()) return;
  UIManager::Instance().ShowGameUI(kEasyGuideUI, {std::any(true)});
  guide.SetEasyModeGuideFinish();
}

void MenuUI::BtnEvnt_ClassicTip() {
  // std::any gives back only the exact type stored, so the mode is passed as an EGameMode, the
  // type ModeTipUI::OnShow asks for.
  UIManager::Instance().ShowGameUI(kModeTipUI, {std::any(EGameMode::Classic)});
}
void MenuUI::BtnEvnt_DynamicTip() {
  UIManager::Instance().ShowGameUI(kModeTipUI, {std::any(EGameMode::Dynamic)});
}
void MenuUI::BtnEvnt_SurvivalTip() {
  UIManager::Instance().ShowGameUI(kModeTipUI, {std::any(EGameMode::Survival)});
}
// The easy mode's tip button opens the guide screen rather than ModeTipUI, and leaves the guide
// flag untouched.
void MenuUI::BtnEvnt_EasyTip() {
  UIManager::Instance().ShowGameUI(kEasyGuideUI, {std::any(false)});
}

void MenuUI::BtnEvnt_LeaderBoard() {
  UIManager::Instance().ShowGameUI("LeaderBoardUI");
}
void MenuUI::BtnEvnt_Rank() {
  UIManager::Instance().ShowGameUI("StatisticsUI");
}
void MenuUI::BtnEvnt_Achieve() {
  UIManager::Instance().ShowGameUI("AchievementUI");
}
void MenuUI::BtnEvnt_Setting() {
  UIManager::Instance().ShowGameUI("SettingUI");
}
void MenuUI::BtnEvnt_OppoCenter() {
  InlandSdkTools::Instance().LeisureGameSubject();
}

}  // namespace tenfold
