/*
 * Keeps a list of hidden buttons with the seconds each still has to wait, and one repeating timer
 * that counts them down. The first AddBtn starts the timer, which then runs on even over an empty
 * list until the destructor removes it. Buttons are held by NodeHandle, so one destroyed while
 * waiting reads as null and is dropped.
 */
#include "screens/rewards/DelayShowBtnTool.h"

#include <algorithm>

#include "foundation/Scheduler.h"

namespace tenfold {

DelayShowBtnTool::~DelayShowBtnTool() {
  if (_ticking)
    if (Scheduler* scheduler = Scheduler::FindInstance())
      scheduler->RemoveTimer(MAKE_CALLBACK(this, &DelayShowBtnTool::OnTick));
}

void DelayShowBtnTool::AddBtn(Node* button, float seconds) {
  if (!button) return;
  std::erase_if(_buttons, [button](const Waiting& w) { return w.button.Get() == button; });
  button->SetActive(false);
  _buttons.push_back({NodeHandle(button), seconds});
  if (!_ticking) {
    Scheduler::Instance().AddTimer(kTick, true, MAKE_CALLBACK(this, &DelayShowBtnTool::OnTick));
    _ticking = true;
  }
}

void DelayShowBtnTool::RemoveBtn(Node* button) {
  if (!button) return;
  const auto before = _buttons.size();
  std::erase_if(_buttons, [button](const Waiting& w) { return w.button.Get() == button; });
  // Only a button that was waiting is shown; one hidden for another reason stays hidden.
  if (_buttons.size() != before) button->SetActive(true);
}

bool DelayShowBtnTool::IsWaiting(const Node* button) const {
  return std::any_of(_buttons.begin(), _buttons.end(),
                     [button](const Waiting& w) { return w.button.Get() == button; });
}

void DelayShowBtnTool::OnTick() {
  // Runs backwards because erasing entry i shifts only the later ones, which are already done.
  for (std::size_t i = _buttons.size(); i-- > 0;) {
    Waiting& w = _buttons[i];
    w.delay -= kTick;
    Node* button = w.button.Get();
    if (!button) {
      _buttons.erase(_buttons.begin() + static_cast<std::ptrdiff_t>(i));  // gone with its screen
      continue;
    }
    if (w.delay <= 1e-4f) {  // twenty steps of 0.1 do not sum to exactly 2
      button->SetActive(true);
      _buttons.erase(_buttons.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace tenfold
