#pragma once
// GuideWinUI: the tutorial's end screen, shown when the free game's board is
// cleared, with the tutorial's closing title and text (GuideWinUIArgs,
// play/guide/GuideManager.h; without them, its own). Its one button closes it
// and ends the tutorial as finished, which opens the menu.
#include "screens/guide/GuideWinUIBase.h"

namespace tenfold {

class GuideWinUI : public GuideWinUIBase {
 public:
  static constexpr const char* NAME = "GuideWinUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void BtnEvent_Close();
};

}  // namespace tenfold
