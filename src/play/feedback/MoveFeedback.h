#pragma once
// MoveFeedback: turns what a board's move did (board/seams/IMoveFeedback.h)
// into what the player sees, hears and earns from it. It is the boards'
// feedback while it lives (made and installed in the start-up order), and
// reaches the scene's effects, touch blocker and scroll joystick through the
// ones the current scene has (a headless run has none: nothing is shown).
//
// A pair on an endless board: the clear sound, a burst on the first cell and
// 0.1 s later on the second; for each row it emptied a sweep at the row (with
// its sound), the gifts lying in the row collected and touches blocked for
// 1.1 s while the rows close; a pair that emptied no row may drop a gift
// where it was cleared; the points fly up from the second cell (the first
// when the second has no view). An easy sum flies the first digit over to the
// second cell, which bursts when it lands; its points (a row's bonus only)
// fly from the first. A bomb explodes at its centre, its points fly from
// there and each cleared cell bursts. An undo collects the gifts lying on the
// cells it brings back and lands a sum still flying. On the survival board the
// pair's points fly first, the two cells burst 0.1 s apart, and the views of
// cells that leave go back to the grid; new cells drop in and cells an undo
// brings back appear in place. A swap sounds.
//
// Every move but a swap tells the scroll joystick that the rows may have
// changed.
#include <memory>
#include <vector>

#include "board/seams/IMoveFeedback.h"
#include "foundation/Singleton.h"

namespace tenfold {

class ICellView;
class IFlyHandle;
class MapBase;

class MoveFeedback : public Singleton<MoveFeedback>, public IMoveFeedback {
 public:
  static constexpr float kRowBlockSeconds = 1.1f;

  MoveFeedback();
  ~MoveFeedback() override;
  MoveFeedback(const MoveFeedback&) = delete;
  MoveFeedback& operator=(const MoveFeedback&) = delete;

  void Initialize() override {}
  void OnMove(const MoveShown& move) override;

 private:
  void Endless(const MoveShown& move);
  void Survival(const MoveShown& move);
  void RowsRemoved(const MoveShown& move);
  void Flight(const MoveShown& move);
  void LandFlightTo(const NumNode* cell);
  void AnimateSwap(const MoveShown& move);
  // The view of a cell of the board whose move is being shown.
  ICellView* ViewOf(const NumNode* cell) const;
  void Burst(const NumNode* cell, float delay) const;
  void Explosion(const MoveShown& move) const;
  void FlyScore(const NumNode* cell, int points) const;

  struct Flying {
    const NumNode* to;
    std::shared_ptr<IFlyHandle> handle;
  };
  std::vector<Flying> _flights;
  const MapBase* _board = nullptr;  // while a move is being shown
};

}  // namespace tenfold
