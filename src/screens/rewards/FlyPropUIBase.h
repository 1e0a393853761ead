#pragma once
// Widgets of the prop flight screen (assets/Prefabs/UI/FlyPropUI.json): the
// four hidden icon templates "Icon_Tip", "Icon_Bomb", "Icon_Undo", "Icon_Swap".
#include <array>

#include "uikit/UIBase.h"

namespace tenfold {

class FlyPropUIBase : public UIBase {
 public:
  // Over every other screen: the icons cross the board and the pop-ups on
  // their way to the prop buttons. The screen takes no touches.
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  std::array<Node*, 4> Tran_Icons{};  // EPropType order: Tip, Boom, Undo, Swap
};

}  // namespace tenfold
