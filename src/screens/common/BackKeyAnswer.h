#pragma once
// BackKeyAnswer: a pop-up's entry on the back-key stack (Main) while it is
// shown, so the back key does what the pop-up's own close does instead of
// reaching the screen beneath (pausing a game under the pop-up) or, over the
// menu, ending the application with the pop-up still open. Answer pushes the
// action once; Release removes that very entry once (wherever it stands: a
// chooser may close after the screen it opened has pushed its own), so a
// close followed by a discard removes only what was pushed.
#include <functional>

namespace tenfold {

class BackKeyAnswer {
 public:
  void Answer(std::function<void()> action);
  void Release();
  bool Answering() const { return _pushed; }

 private:
  bool _pushed = false;
  int _id = 0;
};

}  // namespace tenfold
