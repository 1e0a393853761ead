#include "screens/game/GameWinUI.h"

#include <string>

#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void GameWinUI::OnInitialize(Node* uiRoot) {
  GameWinUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
}

void GameWinUI::BindingBtnEvent() {
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_Restart) Btn_Restart->onClick.AddListener([this] { BtnEvent_Restart(); });
  if (Btn_Back) Btn_Back->onClick.AddListener([this] { BtnEvent_Back(); });
}

void GameWinUI::OnShow(const UIArgs& args) {
  GameWinUIBase::OnShow(args);
  if (Txt_Time) Txt_Time->text = UIArg::Get(args, 0, std::string());
  if (Txt_Score) Txt_Score->text = UIArg::Get(args, 1, std::string());
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::WinGame);
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
}

void GameWinUI::OnClose() {
  Main::Instance().RemoveTopKeyEscapeEvt();
  GameWinUIBase::OnClose();
}

void GameWinUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().BackToMenu();
}

void GameWinUI::BtnEvent_Restart() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().RestartGame();
}

void GameWinUI::BtnEvent_Back() {
  BtnEvent_Close();
}

}  // namespace tenfold
