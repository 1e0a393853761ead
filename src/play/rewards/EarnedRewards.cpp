/*
 * Defers each reward through AfterMove and picks its receiver only when the callback runs, so a
 * claimant that registers during the move still gets it.
 */
#include "play/rewards/EarnedRewards.h"

#include <utility>

#include "foundation/AfterMove.h"

namespace tenfold {

void EarnedRewards::Add(EarnedReward reward, std::function<void()> showAlone) {
  AfterMove::Instance().Run([reward = std::move(reward), showAlone = std::move(showAlone)] {
    EarnedRewards* self = EarnedRewards::FindInstance();
    if (self && self->_claimant) {
      self->_claimant->TakeEarned(reward);
      return;
    }
    if (showAlone) showAlone();
  });
}

}  // namespace tenfold
