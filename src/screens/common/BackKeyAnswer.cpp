/*
 * Keeps at most one escape-key action registered through Main; a further Answer is ignored until
 * Release removes the first.
 */
#include "screens/common/BackKeyAnswer.h"

#include "foundation/Main.h"

namespace tenfold {

void BackKeyAnswer::Answer(std::function<void()> action) {
  if (_pushed) return;
  _id = Main::Instance().AddKeyEscapeEvt(std::move(action));
  _pushed = true;
}

void BackKeyAnswer::Release() {
  if (!_pushed) return;
  _pushed = false;
  Main::Instance().RemoveKeyEscapeEvt(_id);
}

}  // namespace tenfold
