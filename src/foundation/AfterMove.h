#pragma once
// What a move brings about is shown once the whole move has run. A player's
// move is one board command with the automatic ones it causes (row removals,
// the win check), all inside one call: the score it raises can complete an
// achievement or a rank before the same move clears the board. Presenting
// such a reward right away would put it up before the win card that follows
// a few calls later; through Run it waits until the outermost command has
// finished, when the card (if any) is showing and can list it.
//
// The board's command stack opens a Scope around each command it does;
// outside a move Run acts at once. Actions queued during a move run in the
// order they came, and actions they queue themselves run in the same pass.
#include <functional>
#include <vector>

#include "foundation/Singleton.h"

namespace tenfold {

class AfterMove : public Singleton<AfterMove> {
 public:
  // Marks a move as running while it lives; scopes nest.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    AfterMove& _owner;
  };

  bool InMove() const { return _depth > 0; }
  // Runs the action now, or when the move in progress has finished.
  void Run(std::function<void()> action);

 private:
  void Leave();

  int _depth = 0;
  std::vector<std::function<void()>> _waiting;
};

}  // namespace tenfold
