/*
 * Shows the tutorial's closing words and, on its button, closes itself before telling GuideManager
 * that the tutorial is finished.
 */
#include "screens/guide/GuideWinUI.h"

#include <utility>

#include "play/guide/GuideManager.h"
#include "screens/common/LocalizeText.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void GuideWinUI::OnInitialize(Node* uiRoot) {
  GuideWinUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void GuideWinUI::OnShow(const UIArgs& args) {
  GuideWinUIBase::OnShow(args);
  const GuideWinUIArgs closing = ArgsOr(args, GuideWinUIArgs{});
  for (auto [text, id] : {std::pair{Txt_Title, closing.title}, std::pair{Txt_Content, closing.content}}) {
    // An id of 0 or less keeps the text the component already has.
    if (!text || id <= 0) continue;
    text->TextID = id;
    text->Apply();
  }
}

void GuideWinUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
  // True marks a finished tutorial, where GuideUI's close button passes false.
  GuideManager::Instance().CloseGuide(true);
}

}  // namespace tenfold
