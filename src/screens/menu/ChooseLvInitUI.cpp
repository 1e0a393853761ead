/*
 * Asks how a new classic board should open. OneTo19 and Random both go through Choose, which
 * starts the board and then closes the screen. The close button and the back key start no board
 * and tell GameManager that the choice was dropped.
 */
#include "screens/menu/ChooseLvInitUI.h"

#include "play/game/GameManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void ChooseLvInitUI::OnInitialize(Node* uiRoot) {
  ChooseLvInitUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_OneTo19) Btn_OneTo19->onClick.AddListener([this] { BtnEvent_OneTo19(); });
  if (Btn_Random) Btn_Random->onClick.AddListener([this] { BtnEvent_Random(); });
  // A shared deal: the code screen starts it and closes this choice.
  if (auto* b = Bind<UIButton>(uiRoot, "BG/EnterCode"))
    b->onClick.AddListener([] { UIManager::Instance().ShowGameUI("DealCodeUI"); });
}

void ChooseLvInitUI::OnShow(const UIArgs& args) {
  ChooseLvInitUIBase::OnShow(args);
  _back.Answer([this] { BtnEvent_Close(); });
}

// Releases the back key taken in OnShow, so each show needs its matching close.
void ChooseLvInitUI::OnClose() {
  _back.Release();
  ChooseLvInitUIBase::OnClose();
}

void ChooseLvInitUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().CloseOpeningChoice();
}
void ChooseLvInitUI::BtnEvent_OneTo19() {
  Choose(true);
}
void ChooseLvInitUI::BtnEvent_Random() {
  Choose(false);
}

// CloseOpeningChoice is not called here: a board has been started, so the player does not go back.
void ChooseLvInitUI::Choose(bool fixedNums) {
  GameManager::Instance().InitClassicMap(fixedNums);
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
