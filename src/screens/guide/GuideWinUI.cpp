#include "screens/guide/GuideWinUI.h"

#include "play/guide/GuideManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void GuideWinUI::OnInitialize(Node* uiRoot) {
  GuideWinUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void GuideWinUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
  GuideManager::Instance().CloseGuide(true);
}

}  // namespace tenfold
