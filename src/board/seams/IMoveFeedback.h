#pragma once
// What a move did, told to the game around the board so that it can show and
// count it: the sounds, the effects, the flying score, the prop gifts, the
// touch blocker, the scroll joystick and the achievements of play all come
// from here (play/ turns a MoveShown into them); the board itself plays, shows
// and awards nothing. A headless board, and a replay of stored steps, tell the
// do-nothing feedback.
//
// It is told once a move has changed the board and its points have been
// counted, before the win check (a winning move hands its cells back): the
// cells named here are the board's own, as the move found them, and still on
// the board or held by the move for its undo.
#include <span>

namespace tenfold {

class MapBase;
class NumNode;

struct MoveShown {
  enum class Kind : unsigned char {
    Pair,  // two cells cleared (endless) or taken off (survival)
    Sum,   // easy rules: first cleared, its digit joined second's
    Bomb,  // the cells of the block around first cleared or taken off
    Add,   // `added` cells came after the last one / into the lowest places
    Swap,  // first and second exchanged their digits
  };

  Kind kind = Kind::Pair;
  bool undone = false;  // the move was taken back
  MapBase* board = nullptr;
  NumNode* first = nullptr;   // pair, sum, swap: the cell selected first; bomb: the centre
  NumNode* second = nullptr;  // pair, sum, swap: the other cell
  // The cells the move cleared or took off the board (undone: brought back),
  // in order; for a survival add, the cells it brought (undone: took back).
  std::span<NumNode* const> cells;
  std::span<NumNode* const> rows;  // endless: the first cell of each removed row, in order
  int added = 0;
  int digit = 0;   // sum: the digit that joined the second cell
  int points = 0;  // the points of the cells (before a board's multiple; 0 for none)
};

class IMoveFeedback {
 public:
  virtual ~IMoveFeedback() = default;
  virtual void OnMove(const MoveShown& move) = 0;
};

class NullMoveFeedback final : public IMoveFeedback {
 public:
  void OnMove(const MoveShown&) override {}
};

}  // namespace tenfold
