/*
 * Connects the end screen's single button, which closes this screen before telling the guide
 * manager, with true, that the tutorial was completed.
 */
#include "ui/screens/GuideWinUI.h"

#include "play/GuideManager.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

void GuideWinUI::OnInitialize(Node* uiRoot) {
  GuideWinUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
}

void GuideWinUI::BtnEvnt_Close() {
  UIManager::Instance().CloseGameUI(NAME);
  GuideManager::Instance().CloseGuide(true);
}

}  // namespace tenfold
