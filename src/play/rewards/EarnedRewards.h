#pragma once
// What the player earns along the way (a completed achievement, a rank-up)
// and where it is shown. Each reward arrives with its own way of showing
// itself (the achievement banner and box, the rank-up's reward screen); it
// waits until the move that earned it has finished (AfterMove), and then goes
// to the end card if one is taking rewards (the won or lost game's card lists
// them and gives their props at one tap), otherwise it shows itself. So the
// move that wins a game puts up its card first, with everything it earned on
// it, instead of a stack of pop-ups over the card.
//
// A claimant that stops taking rewards (Release) gets nothing more; what
// comes later shows itself again.
#include <functional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "progress/config/ShopDataItem.h"

namespace tenfold {

struct EarnedReward {
  enum class Kind { Achievement, RankUp };
  Kind kind = Kind::Achievement;
  // The achievement's name, or the new rank's, in the player's language.
  std::string title;
  // The props it gives, and how the stock reports them when given.
  std::vector<ShopDataItem> props;
  std::string way;
  std::string source;
};

class IEarnedClaimant {
 public:
  virtual ~IEarnedClaimant() = default;
  // The claimant owns the reward from now on: its props are for it to give.
  virtual void TakeEarned(const EarnedReward& reward) = 0;
};

class EarnedRewards : public Singleton<EarnedRewards> {
 public:
  // `showAlone` presents the reward (and gives its props) when no claimant
  // takes it.
  void Add(EarnedReward reward, std::function<void()> showAlone);

  void Claim(IEarnedClaimant* claimant) { _claimant = claimant; }
  void Release(IEarnedClaimant* claimant) {
    if (_claimant == claimant) _claimant = nullptr;
  }
  IEarnedClaimant* Claimant() const { return _claimant; }

 private:
  IEarnedClaimant* _claimant = nullptr;
};

}  // namespace tenfold
