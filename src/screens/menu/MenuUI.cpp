/*
 * Runs the home screen. The widgets bound by MenuUIBase get their click handlers once, in
 * OnInitialize; each OnShow then renews what can change between visits: the back key's answer, the
 * rank and daily items, the Continue tags and a possible pop-up. A click on a mode card hands the
 * mode to GameManager first, and an explanation, if one is still due, opens afterwards. OnClose
 * gives back what OnShow took, and OnDestroy calls OnClose as well, so closing can run twice.
 */
#include "screens/game/EasyGuideUI.h"
#include "screens/game/ModeTipUI.h"
#include "screens/menu/MenuUI.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "board/MapBase.h"
#include "board/records/MapSaver.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "platform/InlandSdkTools.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/player/HintManager.h"
#include "play/presentation/ThemeManager.h"
#include "play/rewards/HomePopups.h"
#include "play/rewards/RecommendModeManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/rewards/RecommendModeUI.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
constexpr const char* kModeTipUI = "ModeTipUI";
constexpr const char* kEasyGuideUI = "EasyGuideUI";

// A button missing from the layout is null and is skipped. The listener keeps the raw screen
// pointer, so the screen must live as long as the button can be clicked.
void OnClick(UIButton* button, MenuUI* ui, void (MenuUI::*handler)()) {
  if (button) button->onClick.AddListener([ui, handler] { (ui->*handler)(); });
}
}  // namespace

void MenuUI::OnInitialize(Node* uiRoot) {
  MenuUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  // These buttons open their screens by name, so each is hidden where the registry doesn't know
  // that name.
  ShowIfScreenExists(Btn_LeaderBoard, "LeaderBoardUI");
  _rankItem.Init(uiRoot ? uiRoot->Find("Menu_RankItem") : nullptr);
  _dailyItem.Init(uiRoot);
  ShowIfScreenExists(Btn_Rank, "StatisticsUI");
  ShowIfScreenExists(Btn_Achieve, "AchievementUI");
  ShowIfScreenExists(Btn_Setting, "SettingUI");
  if (Btn_OppoCenter)
    Btn_OppoCenter->GetNode().SetActive(InlandSdkTools::Instance().GetChannelName() == kOppoChannel);
}

void MenuUI::ShowIfScreenExists(UIButton* button, const char* screen) {
  if (button) button->GetNode().SetActive(UIManager::Instance().Registry().IsRegistered(screen));
}

void MenuUI::BindingBtnEvent() {
  OnClick(Btn_Classic, this, &MenuUI::BtnEvent_Classic);
  OnClick(Btn_Dynamic, this, &MenuUI::BtnEvent_Dynamic);
  OnClick(Btn_Survival, this, &MenuUI::BtnEvent_Survival);
  OnClick(Btn_Easy, this, &MenuUI::BtnEvent_Easy);
  OnClick(Btn_ClassicTip, this, &MenuUI::BtnEvent_ClassicTip);
  OnClick(Btn_DynamicTip, this, &MenuUI::BtnEvent_DynamicTip);
  OnClick(Btn_SurvivalTip, this, &MenuUI::BtnEvent_SurvivalTip);
  OnClick(Btn_EasyTip, this, &MenuUI::BtnEvent_EasyTip);
  OnClick(Btn_LeaderBoard, this, &MenuUI::BtnEvent_LeaderBoard);
  OnClick(Btn_Rank, this, &MenuUI::BtnEvent_Rank);
  OnClick(Btn_Achieve, this, &MenuUI::BtnEvent_Achieve);
  OnClick(Btn_Setting, this, &MenuUI::BtnEvent_Setting);
  OnClick(Btn_OppoCenter, this, &MenuUI::BtnEvent_OppoCenter);
}

void MenuUI::OnShow(const UIArgs& args) {
  MenuUIBase::OnShow(args);
  // Before the visit's pop-up, whose own answer goes on top of it.
  _back.Answer([this] { AskToQuit(); });
  CheckShowModeRecommend();
  _rankItem.Show();
  _dailyItem.Show();
  ShowContinueTags();
}

// Sets each tag both ways, so a card whose saved game has ended since the last visit loses its tag
// again.
void MenuUI::ShowContinueTags() {
  const std::pair<UIButton*, EGameMode> cards[] = {{Btn_Classic, EGameMode::Classic},
                                                   {Btn_Dynamic, EGameMode::Dynamic},
                                                   {Btn_Survival, EGameMode::Survival},
                                                   {Btn_Easy, EGameMode::Easy}};
  for (const auto& [button, mode] : cards) {
    Node* tag = button ? button->GetNode().Find("Face/Continue") : nullptr;
    if (tag) tag->SetActive(HasSavedGame(mode));
  }
}

bool MenuUI::HasSavedGame(EGameMode mode) {
  // The tests build on each other: the mode needs a board, the board a saver, and only then is the
  // saver asked whether its map is empty.
  const MapBase* board = LevelManager::Instance().BoardOf(mode);
  return board && board->HasMapSaver() && !board->GetMapSaver().IsMapEmpty();
}

bool MenuUI::ContinueShown(EGameMode mode) const {
  // A mode without a card gives null and so the answer false. The tag itself is read, not the
  // save, so the answer is as old as the last ShowContinueTags.
  UIButton* button = mode == EGameMode::Classic    ? Btn_Classic
                     : mode == EGameMode::Dynamic  ? Btn_Dynamic
                     : mode == EGameMode::Survival ? Btn_Survival
                     : mode == EGameMode::Easy     ? Btn_Easy
                                                   : nullptr;
  const Node* tag = button ? button->GetNode().Find("Face/Continue") : nullptr;
  return tag && tag->ActiveSelf();
}

void MenuUI::AskToQuit() {
  // Where the game can't exit, the back key still ends up here but nothing opens.
  if (!Main::Instance().CanExit()) return;
  ConfigManager& config = ConfigManager::Instance();
  // The first callback quits; the second is empty because staying on the menu needs no action.
  HintManager::Instance().ShowMessageBox(
      config.GetTextContent(kQuitContentText), [] { Main::Instance().Exit(); }, {},
      config.GetTextContent(kQuitText), config.GetTextContent(kCancelText), config.GetTextContent(kQuitTitleText));
}

void MenuUI::OnClose() {
  _back.Release();
  _rankItem.Close();
  MenuUIBase::OnClose();
}

void MenuUI::OnDestroy() {
  // ClickAction is static and its lambdas hold this menu's pointer, so it is emptied here; a
  // choice made later would otherwise call into a destroyed screen.
  RecommendModeUI::ClickAction = {};
  OnClose();
  MenuUIBase::OnDestroy();
}

void MenuUI::CheckShowModeRecommend() {
  // At most one pop-up a visit, and none before the player has played
  // (HomePopups): the theme choice, the daily reward, the rating prompt or
  // the mode recommendation, the first of them that is due.
  HomePopups::Instance().OpenOne([this] { return ShowModeRecommend(); });
}

// The result tells HomePopups whether this choice opened: it is false, with nothing changed, when
// the menu isn't showing or no recommendation is due.
bool MenuUI::ShowModeRecommend() {
  UIManager& ui = UIManager::Instance();
  if (!ui.IsTheUIShowing(NAME) || !RecommendModeManager::Instance().IsShowModeRecommend()) return false;
  // Set before the screen opens, in the order Classic, Dynamic, Survival, Easy. Each choice runs
  // the same handler as the mode's card, so a first-time explanation appears on this way in too.
  RecommendModeUI::ClickAction = {[this] { BtnEvent_Classic(); }, [this] { BtnEvent_Dynamic(); },
                                  [this] { BtnEvent_Survival(); }, [this] { BtnEvent_Easy(); }};
  ui.ShowGameUI(RecommendModeUI::NAME);
  return true;
}

// The mode is set first so that the tip opens over it. The guide isn't marked as finished here, so
// the tip returns at each start until GuideManager reports the mode's guide as done.
void MenuUI::StartModeWithTip(EGameMode mode) {
  GameManager::Instance().SetGameMode(mode);
  if (!GuideManager::Instance().IsModeGuideFinish(mode))
    UIManager::Instance().ShowGameUI(kModeTipUI, ModeTipUIArgs{mode});
}

void MenuUI::BtnEvent_Classic() {
  // Classic doesn't go through StartModeWithTip, so this start opens no tip.
  GameManager::Instance().SetGameMode(EGameMode::Classic);
}
void MenuUI::BtnEvent_Dynamic() {
  StartModeWithTip(EGameMode::Dynamic);
}
void MenuUI::BtnEvent_Survival() {
  StartModeWithTip(EGameMode::Survival);
}

void MenuUI::BtnEvent_Easy() {
  GameManager::Instance().SetGameMode(EGameMode::Easy);
  GuideManager& guide = GuideManager::Instance();
  if (guide.IsEasyModeGuideFinish()) return;
  UIManager::Instance().ShowGameUI(kEasyGuideUI, EasyGuideUIArgs{true});
  // Recorded as soon as the guide has been opened, not when it is closed: the next start of the
  // easy mode returns early above.
  guide.SetEasyModeGuideFinish();
}

void MenuUI::BtnEvent_ClassicTip() {
  UIManager::Instance().ShowGameUI(kModeTipUI, ModeTipUIArgs{EGameMode::Classic});
}
void MenuUI::BtnEvent_DynamicTip() {
  UIManager::Instance().ShowGameUI(kModeTipUI, ModeTipUIArgs{EGameMode::Dynamic});
}
void MenuUI::BtnEvent_SurvivalTip() {
  UIManager::Instance().ShowGameUI(kModeTipUI, ModeTipUIArgs{EGameMode::Survival});
}
void MenuUI::BtnEvent_EasyTip() {
  // Passes false where the first easy start passes true, so the guide can tell the two openings
  // apart; this one leaves the finished mark alone.
  UIManager::Instance().ShowGameUI(kEasyGuideUI, EasyGuideUIArgs{false});
}

void MenuUI::BtnEvent_LeaderBoard() {
  UIManager::Instance().ShowGameUI("LeaderBoardUI");
}
void MenuUI::BtnEvent_Rank() {
  UIManager::Instance().ShowGameUI("StatisticsUI");
}
void MenuUI::BtnEvent_Achieve() {
  UIManager::Instance().ShowGameUI("AchievementUI");
}
void MenuUI::BtnEvent_Setting() {
  UIManager::Instance().ShowGameUI("SettingUI");
}
void MenuUI::BtnEvent_OppoCenter() {
  InlandSdkTools::Instance().LeisureGameSubject();
}

}  // namespace tenfold
