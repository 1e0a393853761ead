/*
 * Wires the settings screen's buttons to the managers that hold the real states and lays out the
 * entries that are on offer. OnInitialize binds widgets through the base class, attaches the click
 * handlers and records the template's positions. OnShow then calls Refresh, which reads the
 * managers, shows or hides widgets and ends in LayoutEntries. The switch handlers change a manager
 * and call Refresh again, so the screen keeps no copy of a setting. A language change goes through
 * RebuildScreens instead, since other screens show texts too.
 */
#include "screens/settings/SettingTextUI.h"
#include "screens/settings/SettingUI.h"

#include <any>

#include "engine/scene/Node.h"
#include "platform/DesktopHost.h"
#include "platform/InlandSdkTools.h"
#include "platform/VibratorTool.h"
#include "play/game/ClearableManager.h"
#include "play/guide/GuideManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/presentation/ThemeManager.h"
#include "play/sound/SoundManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {

// A widget absent from the template arrives here as null and is left without a handler.
void OnClick(UIButton* button, std::function<void()> handler) {
  if (button) button->onClick.AddListener(std::move(handler));
}

// Shows the "on" button of a pair while the switch is on, else the "off" one.
void ShowPair(UIButton* on, UIButton* off, bool state) {
  if (on) on->GetNode().SetActive(state);
  if (off) off->GetNode().SetActive(!state);
}

void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

// Asks the registry whether a screen exists under this name, before a door to it is offered.
bool IsRegistered(const char* screen) {
  return UIManager::Instance().Registry().IsRegistered(screen);
}

}  // namespace

// The base class must run first, as it fills the widget pointers used below. Positions are
// recorded here, before LayoutEntries has moved anything, because they serve as the fixed
// reference for every later layout.
void SettingUI::OnInitialize(Node* uiRoot) {
  SettingUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  SetActive(Tran_Help, false);
  BindingBtnEvent();
  auto place = [](Node* node) { return Placed{node, node ? node->Transform().anchoredPosition : Vec2{}}; };
  // This is the reading order in which the entries close up, and each one's place doubles as a
  // slot that another entry may take.
  for (const char* entry :
       {"Content/Tutorial", "Content/BtnSlide", "Content/Access", "Content/User", "Content/Logout"})
    _entrySlots.push_back(place(Bind<Node>(uiRoot, entry)));
  for (const char* link : {"Content/TermsOfUse", "Content/PrivacyPolicy"})
    _links.push_back(place(Bind<Node>(uiRoot, link)));
  _bg = place(Bind<Node>(uiRoot, "BG"));
  _content = place(Bind<Node>(uiRoot, "Content"));
  if (_bg.node) _bgHeight = _bg.node->Transform().sizeDelta.y;
}

// Reads only the recorded positions and never the current ones, so running it again after each
// Refresh does not add up the shifts.
void SettingUI::LayoutEntries() {
  if (_entrySlots.empty() || _links.empty() || !_bg.node || !_content.node) return;
  std::size_t used = 0;
  Node* last = nullptr;
  for (const Placed& entry : _entrySlots) {
    // A hidden entry uses up no slot: if the second of five is hidden, the third takes slot 1, the
    // fourth slot 2 and the fifth slot 3.
    if (!entry.node || !entry.node->ActiveSelf()) continue;
    entry.node->Transform().anchoredPosition = _entrySlots[used++].pos;
    last = entry.node;
  }
  // Two to a row; one left alone in its row stands in the middle.
  if (last && used % 2 == 1) last->Transform().anchoredPosition.x = 0.f;
  // The links keep their distance below the last row in use.
  const float lastRow = used > 0 ? _entrySlots[used - 1].pos.y : _entrySlots.front().pos.y;
  // The gap is the template's distance from the last slot to the links. With slot rows at y -100,
  // -200 and -300 and links at -400, it is -100. Three entries shown end at -200, so the lift is
  // (-200 - 100) + 400 = 100; with all five shown it is 0.
  const float gap = _links.front().pos.y - _entrySlots.back().pos.y;
  const float lift = (lastRow + gap) - _links.front().pos.y;
  for (const Placed& link : _links)
    if (link.node) link.node->Transform().anchoredPosition = {link.pos.x, link.pos.y + lift};
  // The panel loses the lifted height, and the content drops by half of it, which is how far the
  // top edge falls when a panel shrinks about its centre. A lift of 100 gives 100 less height and
  // content 50 lower.
  _bg.node->Transform().sizeDelta.y = _bgHeight - lift;
  _content.node->Transform().anchoredPosition = {_content.pos.x, _content.pos.y - lift / 2};
}

// Both buttons of a pair get the same handler: it flips the manager's state, so it need not know
// which one was pressed.
void SettingUI::BindingBtnEvent() {
  OnClick(Btn_Close, [this] { BtnEvent_Close(); });
  OnClick(Btn_SoundOn, [this] { BtnEvent_Sound(); });
  OnClick(Btn_SoundOff, [this] { BtnEvent_Sound(); });
  OnClick(Btn_MusicOn, [this] { BtnEvent_Music(); });
  OnClick(Btn_MusicOff, [this] { BtnEvent_Music(); });
  OnClick(Btn_VibrateOn, [this] { BtnEvent_Vibrate(); });
  OnClick(Btn_VibrateOff, [this] { BtnEvent_Vibrate(); });
  OnClick(Btn_ClearableOn, [this] { BtnEvent_Clearable(); });
  OnClick(Btn_ClearableOff, [this] { BtnEvent_Clearable(); });
  OnClick(Btn_Theme01, [this] { BtnEvent_Theme(); });
  OnClick(Btn_Theme02, [this] { BtnEvent_Theme(); });
  OnClick(Btn_Chinese, [this] { BtnEvent_Language(EAppLanguage::Chinese); });
  OnClick(Btn_English, [this] { BtnEvent_Language(EAppLanguage::English); });
  OnClick(Btn_BtnSlide, [this] { BtnEvent_Slide(); });
  OnClick(Btn_BtnTutorial, [this] { BtnEvent_Tutorial(); });
  OnClick(Btn_BtnAccess, [this] { BtnEvent_Access(); });
  OnClick(Btn_BtnLogout, [this] { BtnEvent_Logout(); });
  OnClick(Btn_BtnUser, [this] { BtnEvent_User(); });
  OnClick(Btn_BtnTermsOfUse, [this] { BtnEvent_TermsOfUse(); });
  OnClick(Btn_BtnPrivacyPolicy, [this] { BtnEvent_PrivacyPolicy(); });
}

void SettingUI::OnShow(const UIArgs& args) {
  SettingUIBase::OnShow(args);
  Refresh();
  // The flag keeps a repeated OnShow from pushing a second back key handler, which a single
  // OnClose would leave behind.
  if (!_escapePushed) {
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
    _escapePushed = true;
  }
}

// Takes off whatever handler is on top, so one pushed above this screen's must already be gone.
void SettingUI::OnClose() {
  if (_escapePushed) {
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  SettingUIBase::OnClose();
}

// Refresh and BtnEvent_User both ask this, so the entry's visibility and its destination follow
// the same test.
bool SettingUI::HasProfile() const {
  return IsRegistered(kProfileUI);
}

// Also run after each switch press and after signing out, so it must set both the shown and the
// hidden side of everything it draws.
void SettingUI::Refresh() {
  SoundManager& sound = SoundManager::Instance();
  ShowPair(Btn_SoundOn, Btn_SoundOff, sound.SoundOn());
  ShowPair(Btn_MusicOn, Btn_MusicOff, sound.MusicOn());
  ShowPair(Btn_VibrateOn, Btn_VibrateOff, VibratorTool::Instance().GetVibratorState());
  ShowPair(Btn_ClearableOn, Btn_ClearableOff, ClearableManager::Instance().Enabled());
  ShowPair(Btn_Theme01, Btn_Theme02, ThemeManager::Instance().ThemeIndex() == 0);
  // Any language other than English lights the Chinese mark, so exactly one of the two is lit.
  const bool english = LocalizeManager::Instance().CurrentLanguage() == EAppLanguage::English;
  SetActive(Tran_ChineseSelected, !english);
  SetActive(Tran_EnglishSelected, english);
  SetActive(Tran_BtnSlide, IsRegistered(kBtnSettingUI));
  SetActive(Tran_Logout, UserManager::Instance().IsLogin);
  // Without a profile screen, the entry depends on the host: it shows on any channel but the
  // desktop's own.
  SetActive(Tran_User,
            HasProfile() || InlandSdkTools::Instance().GetChannelName() != DesktopHost::kChannelName);
  // Has to come last, because it counts the entries by the active flags set just above.
  LayoutEntries();
}

void SettingUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void SettingUI::BtnEvent_Sound() {
  SoundManager& sound = SoundManager::Instance();
  sound.SetSoundState(!sound.SoundOn());
  Refresh();
}

void SettingUI::BtnEvent_Music() {
  SoundManager& sound = SoundManager::Instance();
  sound.SetMusicState(!sound.MusicOn());
  Refresh();
}

void SettingUI::BtnEvent_Vibrate() {
  VibratorTool& vibrator = VibratorTool::Instance();
  const bool on = !vibrator.GetVibratorState();
  vibrator.SetVibratorState(on);
  if (on) vibrator.StartVibrator();  // the player feels what was switched on
  Refresh();
}

void SettingUI::BtnEvent_Clearable() {
  ClearableManager& clearable = ClearableManager::Instance();
  clearable.SetEnabled(!clearable.Enabled());
  Refresh();
}

// Needs no Refresh of its own, since the theme change brings the screen back anew.
void SettingUI::BtnEvent_Theme() {
  ThemeManager::Instance().ChangeTheme();
}

// Pressing the language already in use stops here, which spares a rebuild of every screen.
void SettingUI::BtnEvent_Language(EAppLanguage language) {
  LocalizeManager& localize = LocalizeManager::Instance();
  if (localize.CurrentLanguage() == language) return;
  if (!localize.SetLanguage(language)) return;  // logged; the old texts stay
  RebuildScreens();
}

// Static and free of member access, because the settings screen whose button led here is itself
// among those discarded. The menu is shown before the settings, so that they open over it.
void SettingUI::RebuildScreens() {
  UIManager& ui = UIManager::Instance();
  ui.DestroyAllGameUI_Except(LoadingManager::kLoadingUIName);
  ui.ShowGameUI(kMenuUI);
  ui.ShowGameUI(NAME);
}

void SettingUI::BtnEvent_Slide() {
  UIManager::Instance().ShowGameUI(kBtnSettingUI);
}

void SettingUI::BtnEvent_Tutorial() {
  // The tutorial with its close button; it closes the menu and this screen.
  GuideManager::Instance().ShowGuide(true);
}

void SettingUI::BtnEvent_Access() {
  UIManager::Instance().ShowGameUI(kAccessibilityUI);
}

// The Refresh hides the sign-out entry once the user is signed out, and the remaining entries
// close up.
void SettingUI::BtnEvent_Logout() {
  UserManager::Instance().Logout();
  Refresh();
}

// A registered profile screen takes precedence over the host's user centre.
void SettingUI::BtnEvent_User() {
  if (HasProfile())
    UIManager::Instance().ShowGameUI(kProfileUI);
  else
    InlandSdkTools::Instance().showUserCenter();
}

void SettingUI::BtnEvent_TermsOfUse() {
  UIManager::Instance().ShowGameUI(kSettingTextUI, SettingTextUIArgs{kTermsTitle, kTermsText});
}

void SettingUI::BtnEvent_PrivacyPolicy() {
  UIManager::Instance().ShowGameUI(kSettingTextUI, SettingTextUIArgs{kPrivacyTitle, kPrivacyText});
}

}  // namespace tenfold
