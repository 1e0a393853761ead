#pragma once
// The home screen's Daily entry ("MenuUI/Daily"): a tap starts today's daily
// deal or continues the saved daily game. Under its title the card shows
// today's state (not started, in progress, done) and a detail line (the
// streak, the day of an earlier day's unfinished deal, or today's result:
// moves and time), with a tick in its corner once today is done; read again
// every time the home screen is shown.
#include <string>

#include "engine/scene/Node.h"

namespace tenfold {

class Text;
class UIButton;

class MenuDailyItem {
 public:
  void Init(Node* uiRoot);
  void Show();

  std::string StateText() const;
  std::string DetailText() const;
  bool TickShown() const;

 private:
  UIButton* _button = nullptr;
  Text* _state = nullptr;
  Text* _detail = nullptr;
  Node* _tick = nullptr;
};

}  // namespace tenfold
