#pragma once
// The pause screen's deal code line ("PauseUI/BG/DealCode"): shown while the
// classic game in progress has a generated deal, with that deal's code, so a
// player can pass the same deal on.
#include "engine/scene/Node.h"

namespace tenfold {

class Text;

class PauseDealCode {
 public:
  static constexpr int kText = 6853;  // "Deal code: {0}"

  void Init(Node* uiRoot);
  void Show();

 private:
  Node* _line = nullptr;
  Text* _text = nullptr;
};

}  // namespace tenfold
