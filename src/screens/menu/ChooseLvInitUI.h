#pragma once
// ChooseLvInitUI: the opening of a new classic board, the digits 1 to 19
// written out or a generated one, or a shared deal by its code (DealCodeUI).
// Closing it (or the back key) starts nothing: the player goes back where
// they came from (GameManager::CloseOpeningChoice).
#include "screens/common/BackKeyAnswer.h"
#include "screens/menu/ChooseLvInitUIBase.h"

namespace tenfold {

class ChooseLvInitUI : public ChooseLvInitUIBase {
 public:
  static constexpr const char* NAME = "ChooseLvInitUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_OneTo19();
  void BtnEvent_Random();

 private:
  void Choose(bool fixedNums);

  BackKeyAnswer _back;
};

}  // namespace tenfold
