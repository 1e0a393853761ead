/*
 * Showing this screen pauses the game, fills in the rules text and pushes an escape-key handler;
 * closing it removes the handler and resumes the game. The buttons and the back key all leave
 * through UIManager::CloseGameUI, and the resume itself sits in OnClose, so the restart question
 * and the way home both follow on from a closed pause screen.
 */
#include "screens/game/PauseUI.h"

#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/player/HintManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
constexpr int kClassicText = 2001;
constexpr int kDynamicText = 2002;
constexpr int kSurvivalText = 2003;
constexpr int kEasyText = 2004;
constexpr int kDailyText = 8000;  // the daily deal plays by the classic rules, under its own name
}  // namespace

// Returns 0 for the tutorial, which OnShow takes as "leave the text as it is".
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
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_Info) Btn_Info->onClick.AddListener([this] { BtnEvent_Info(); });
  if (Btn_Restart) Btn_Restart->onClick.AddListener([this] { BtnEvent_Restart(); });
  if (Btn_Home) Btn_Home->onClick.AddListener([this] { BtnEvent_Home(); });
}

void PauseUI::OnShow(const UIArgs& args) {
  PauseUIBase::OnShow(args);
  GameManager::Instance().PauseGame(true);
  const LevelManager& level = LevelManager::Instance();
  // The daily flag wins over the mode: a daily deal gets 8000 whatever GameMode says, an ordinary
  // Survival game gets 2003.
  const int text = level.IsDaily() ? kDailyText : ModeContentText(level.GameMode);
  if (text != 0 && Txt_Content) Txt_Content->text = ConfigManager::Instance().GetTextContent(text);
  _dealCode.Show();
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
}

void PauseUI::OnClose() {
  // This takes off whatever handler is on top, so anything pushed above this screen's own must be
  // gone by now.
  Main::Instance().RemoveTopKeyEscapeEvt();
  GameManager::Instance().PauseGame(false);
  PauseUIBase::OnClose();
}

void PauseUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void PauseUI::BtnEvent_Info() {
  BtnEvent_Close();
}

// The screen closes before the question opens, so the game is already running while the player is
// asked. The confirm callback captures nothing and so does not depend on this screen.
void PauseUI::BtnEvent_Restart() {
  UIManager::Instance().CloseGameUI(NAME);
  ConfigManager& config = ConfigManager::Instance();
  HintManager::Instance().ShowMessageBox(
      config.GetTextContent(kRestartConfirmText), [] { GameManager::Instance().PauseToRestartGame(); }, {},
      {}, {}, config.GetTextContent(kRestartTitleText));
}

void PauseUI::BtnEvent_Home() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().BackToMenu();
}

}  // namespace tenfold
