/*
 * Runs the pause screen from opening to leaving. OnShow pauses the game, fills in the rules text
 * and the deal code line, and takes over the back key; OnClose undoes the pause and the key
 * handler. The button handlers do not unpause anything themselves: they close the screen by NAME
 * and leave that to OnClose, so a new way out should do the same.
 */
#include "ui/screens/PauseUI.h"

#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "platform/AdService.h"
#include "play/GameManager.h"
#include "play/HintManager.h"
#include "play/LevelManager.h"
#include "progress/config/ConfigManger.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

namespace {
constexpr int kClassicText = 2001;
constexpr int kDynamicText = 2002;
constexpr int kSurvivalText = 2003;
constexpr int kEasyText = 2004;
}  // namespace

int PauseUI::ModeContentText(EGameMode mode) {
  switch (mode) {
    case EGameMode::Classic:
      return kClassicText;
    case EGameMode::Dynamic:
      return kDynamicText;
    case EGameMode::Survival:
      return kSurvivalText;
    case EGameMode::Easy:
      return kEasyText;
    case EGameMode::Tutorial:
      break;
  }
  return 0;
}

void PauseUI::OnInitialize(Node* uiRoot) {
  PauseUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  _dealCode.Init(uiRoot);
}

void PauseUI::BindingBtnEvent() {
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
  if (Btn_Info) Btn_Info->onClick.AddListener([this] { BtnEvnt_Info(); });
  if (Btn_Restart) Btn_Restart->onClick.AddListener([this] { BtnEvnt_Restart(); });
  if (Btn_Home) Btn_Home->onClick.AddListener([this] { BtnEvnt_Home(); });
}

void PauseUI::OnShow(const UIArgs& args) {
  PauseUIBase::OnShow(args);
  GameManager::Instance().PauseGame(true);
  const int text = ModeContentText(LevelManager::Instance().GameMode);
  // A mode without rules yields 0, and the text then stays as it was instead of being cleared.
  if (text != 0 && Txt_Content) Txt_Content->text = ConfigManger::Instance().GetTextContent(text);
  _dealCode.Show();
  // OnClose removes whichever escape handler is on top, so each show must push exactly one, and
  // anything opened above this screen must have taken its own off first.
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvnt_Close(); });
}

void PauseUI::OnClose() {
  Main::Instance().RemoveTopKeyEscapeEvt();
  GameManager::Instance().PauseGame(false);
  PauseUIBase::OnClose();
}

void PauseUI::BtnEvnt_Close() {
  AdService::Instance().ShowInterstitial(kAdScene);
  UIManager::Instance().CloseGameUI(NAME);
}

void PauseUI::BtnEvnt_Info() {
  BtnEvnt_Close();
}

void PauseUI::BtnEvnt_Restart() {
  AdService::Instance().ShowInterstitial(kAdScene);
  UIManager::Instance().CloseGameUI(NAME);
  ConfigManger& config = ConfigManger::Instance();
  // The confirm callback captures nothing from this screen, because the screen has already been
  // closed by the time the player answers.
  HintManager::Instance().ShowMessageBox(
      config.GetTextContent(kRestartConfirmText), [] { GameManager::Instance().PauseToRestartGame(); }, {},
      {}, {}, config.GetTextContent(kRestartTitleText));
}

void PauseUI::BtnEvnt_Home() {
  AdService::Instance().ShowInterstitial(kAdScene);
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().BackToMenu();
  AdService::Instance().ShowInterstitial(kAdScene);
}

}  // namespace tenfold
