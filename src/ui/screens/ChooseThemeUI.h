#pragma once
// ChooseThemeUI: the first-run choice of the colour theme. Every button
// discards the screen (it is never shown again). The first theme is the one
// already in use, so the menu simply goes on with its pop-ups; the second
// theme rebuilds the game's scene and screens from its own templates.
#include "ui/screens/ChooseThemeUIBase.h"

namespace tenfold {

class ChooseThemeUI : public ChooseThemeUIBase {
 public:
  static constexpr const char* NAME = "ChooseThemeUI";

  void OnInitialize(Node* uiRoot) override;

  void BtnEvnt_Close();
  void BtnEvnt_Theme01();
  void BtnEvnt_Theme02();
};

}  // namespace tenfold
