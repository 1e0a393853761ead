#pragma once
// ChooseThemeUI: the first-run choice of the colour theme. Every button
// discards the screen (it is never shown again). The first theme is the one
// already in use, so the menu simply goes on with its pop-ups; the second
// theme rebuilds the game's scene and screens from its own templates. The
// back key does what the close button does.
#include "screens/common/BackKeyAnswer.h"
#include "screens/menu/ChooseThemeUIBase.h"

namespace tenfold {

class ChooseThemeUI : public ChooseThemeUIBase {
 public:
  static constexpr const char* NAME = "ChooseThemeUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_Theme01();
  void BtnEvent_Theme02();

 private:
  BackKeyAnswer _back;
};

}  // namespace tenfold
