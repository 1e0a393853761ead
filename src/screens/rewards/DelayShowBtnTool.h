#pragma once
// DelayShowBtnTool: buttons that appear only after a delay (the game-start
// gift's close button waits 2 s, so the offer is seen before it can be
// dismissed). AddBtn hides the button and records it with its delay (a
// button recorded again keeps only the new record); a tick every 0.1 s of
// game time counts every delay down and shows each button whose delay ran
// out. RemoveBtn shows a waiting button at once and forgets it.
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/Singleton.h"

namespace tenfold {

class DelayShowBtnTool : public Singleton<DelayShowBtnTool> {
 public:
  static constexpr float kTick = 0.1f;

  ~DelayShowBtnTool() override;

  void AddBtn(Node* button, float seconds);
  void RemoveBtn(Node* button);
  bool IsWaiting(const Node* button) const;

  void OnTick();

 private:
  struct Waiting {
    NodeHandle button;
    float delay = 0.f;
  };
  std::vector<Waiting> _buttons;
  bool _ticking = false;
};

}  // namespace tenfold
