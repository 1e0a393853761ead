/*
 * Turns the player's choice into one InitClassicMap call, then closes the screen. The close
 * button, the back key and the 1-to-19 button all pass true, and Random passes false. The code
 * button opens DealCodeUI without choosing.
 */
#include "ui/screens/ChooseLvInitUI.h"

#include "play/GameManager.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

void ChooseLvInitUI::OnInitialize(Node* uiRoot) {
  ChooseLvInitUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
  if (Btn_OneTo19) Btn_OneTo19->onClick.AddListener([this] { BtnEvnt_OneTo19(); });
  if (Btn_Random) Btn_Random->onClick.AddListener([this] { BtnEvnt_Random(); });
  // A shared deal: the code screen starts it and closes this choice.
  if (auto* b = Bind<UIButton>(uiRoot, "BG/EnterCode"))
    b->onClick.AddListener([] { UIManager::Instance().ShowGameUI("DealCodeUI"); });
}

void ChooseLvInitUI::OnShow(const UIArgs& args) {
  ChooseLvInitUIBase::OnShow(args);
  _back.Answer([this] { BtnEvnt_Close(); });
}

void ChooseLvInitUI::OnClose() {
  _back.Release();
  ChooseLvInitUIBase::OnClose();
}

void ChooseLvInitUI::BtnEvnt_Close() {
  Choose(true);
}
void ChooseLvInitUI::BtnEvnt_OneTo19() {
  Choose(true);
}
void ChooseLvInitUI::BtnEvnt_Random() {
  Choose(false);
}

void ChooseLvInitUI::Choose(bool fixedNums) {
  // The board is set up here and not in OnClose, so a CloseGameUI from elsewhere, as after a
  // shared deal, does not start another one.
  GameManager::Instance().InitClassicMap(fixedNums);
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
