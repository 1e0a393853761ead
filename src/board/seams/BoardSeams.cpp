/*
 * Silences the registry's managers for the length of a scope, then puts them back; also logs moves
 * asked of the do-nothing stack.
 */
#include "board/seams/BoardSeams.h"

#include "foundation/MDebug.h"

namespace tenfold {

void NullMoveStack::Refuse() {
  MDebug::LogError("BoardSeams: no undo stack is made; the move is not done");
}

QuietBoardSeams::QuietBoardSeams()
    : _sound(&BoardSeams::Get().Sound()),
      _feedback(&BoardSeams::Get().Feedback()),
      _hint(&BoardSeams::Get().Hint()),
      _user(&BoardSeams::Get().User()),
      _achieve(&BoardSeams::Get().Achieve()),
      _select(&BoardSeams::Get().Select()),
      _quietLevel(BoardSeams::Get().Level()),
      _level(&BoardSeams::Get().Level()) {
  // The initialisers have saved the installed managers by now; the undo stack and game state stay
  // installed.
  BoardSeams& s = BoardSeams::Get();
  s.SetSound(nullptr);
  s.SetFeedback(nullptr);
  s.SetHint(nullptr);
  s.SetUser(nullptr);
  s.SetAchieve(nullptr);
  s.SetSelect(nullptr);
  // A wrapper, not nullptr, so board lookups still reach the manager installed before.
  s.SetLevel(&_quietLevel);
}

// Nested scopes must end newest first, or an inner one reinstalls the outer's destroyed
// _quietLevel.
QuietBoardSeams::~QuietBoardSeams() {
  BoardSeams& s = BoardSeams::Get();
  s.SetSound(_sound);
  s.SetFeedback(_feedback);
  s.SetHint(_hint);
  s.SetUser(_user);
  s.SetAchieve(_achieve);
  s.SetSelect(_select);
  s.SetLevel(_level);
}

}  // namespace tenfold
