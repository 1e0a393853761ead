#include "screens/settings/AccessibilityUI.h"

#include <cmath>
#include <string>

#include "board/BoardColors.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "foundation/Main.h"
#include "play/presentation/ThemeManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
// Exactly one button of a full pair is active afterwards, so the visible one tells the state.
void ShowPair(UIButton* on, UIButton* off, bool state) {
  if (on) on->GetNode().SetActive(state);
  if (off) off->GetNode().SetActive(!state);
}
}  // namespace

AccessibilityUI::Pair AccessibilityUI::BindPair(Node* uiRoot, const char* row) {
  // For the row "HighContrast" this gives "BG/HighContrast/bg/On" and the same path ending in
  // "Off".
  const std::string base = std::string("BG/") + row + "/bg/";
  return {Bind<UIButton>(uiRoot, base + "On"), Bind<UIButton>(uiRoot, base + "Off")};
}

void AccessibilityUI::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  _reducedMotion = BindPair(uiRoot, "ReducedMotion");
  _highContrast = BindPair(uiRoot, "HighContrast");
  _largerDigits = BindPair(uiRoot, "LargerDigits");
  // Node names count from 1 while the array counts from 0: index 0 binds "BG/Preview/Digits/D1/D".
  for (int d = 0; d < kDigits; ++d)
    Txt_Digits[d] = Bind<Text>(uiRoot, "BG/Preview/Digits/D" + std::to_string(d + 1) + "/D");
  // The first digit's template size serves as the base for all nine; without that digit the
  // member's default stays.
  if (Txt_Digits[0]) _digitSize = Txt_Digits[0]->fontSize;

  // Both buttons of a pair get the same handler. It toggles the stored value, so it need not know
  // which of them was pressed.
  auto onClick = [](const Pair& pair, std::function<void()> handler) {
    for (UIButton* button : {pair.on, pair.off})
      if (button) button->onClick.AddListener(handler);
  };
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  onClick(_reducedMotion, [this] { BtnEvent_ReducedMotion(); });
  onClick(_highContrast, [this] { BtnEvent_HighContrast(); });
  onClick(_largerDigits, [this] { BtnEvent_LargerDigits(); });
}

void AccessibilityUI::OnShow(const UIArgs& args) {
  UIBase::OnShow(args);
  Refresh();
  if (!_escapePushed) {
    _standIn.Enter();
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
    _escapePushed = true;
  }
}

void AccessibilityUI::OnClose() {
  if (_escapePushed) {
    // Takes off the top handler without naming it, so it may run only if this screen has pushed
    // one.
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  UIBase::OnClose();
  // Leave is the counterpart of Enter and runs last, after the base class has done its own
  // closing.
  _standIn.Leave();
}

void AccessibilityUI::Refresh() {
  const Accessibility& access = Accessibility::Instance();
  ShowPair(_reducedMotion.on, _reducedMotion.off, access.ReducedMotion());
  ShowPair(_highContrast.on, _highContrast.off, access.HighContrast());
  ShowPair(_largerDigits.on, _largerDigits.off, access.LargerDigits());
  // The digits as the board draws them: by number in the survival table.
  const std::vector<Color>& colours = Const::Color_Survival();
  for (int d = 0; d < kDigits; ++d) {
    Text* text = Txt_Digits[d];
    if (!text) continue;
    // Digit 1 uses entry 0 of the table. If the table is shorter than nine, the digits past its
    // end keep their present colour.
    if (static_cast<std::size_t>(d) < colours.size())
      text->color = Rgba(colours[static_cast<std::size_t>(d)]);
    // Scaled from the recorded base, not from the current size, so repeated refreshes do not add
    // up: base 30 at a scale of 1.2 gives 36 each time.
    text->fontSize = static_cast<int>(std::lround(_digitSize * access.DigitScale()));
  }
}

void AccessibilityUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void AccessibilityUI::BtnEvent_ReducedMotion() {
  Accessibility& access = Accessibility::Instance();
  access.SetReducedMotion(!access.ReducedMotion());
  Refresh();
}

void AccessibilityUI::BtnEvent_HighContrast() {
  Accessibility& access = Accessibility::Instance();
  access.SetHighContrast(!access.HighContrast());
  // Has to come before Refresh, which reads the survival colour table for the preview and would
  // otherwise draw the digits in the previous colours.
  ThemeManager::Instance().ApplyBoardColours();
  Refresh();
}

void AccessibilityUI::BtnEvent_LargerDigits() {
  Accessibility& access = Accessibility::Instance();
  access.SetLargerDigits(!access.LargerDigits());
  Refresh();
}

}  // namespace tenfold
