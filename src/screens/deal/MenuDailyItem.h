#pragma once
// The home screen's Daily entry ("MenuUI/Daily"): a tap starts or continues
// today's daily deal; the card shows the current streak and the best streak,
// read again every time the home screen is shown.
#include "engine/scene/Node.h"

namespace tenfold {

class Text;
class UIButton;

class MenuDailyItem {
 public:
  void Init(Node* uiRoot);
  void Show();

 private:
  UIButton* _button = nullptr;
  Text* _streak = nullptr;
  Text* _best = nullptr;
};

}  // namespace tenfold
