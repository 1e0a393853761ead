#pragma once
// The achievement manager's view in the game: a completion is reported to
// analytics and handed to EarnedRewards, which lists it on the end card when
// the same move ended the game; otherwise it puts up the banner
// (AchievementTipUI) and the reward box (AchievementRewardUI), both of which
// queue further completions while they are open.
#include "foundation/Singleton.h"
#include "progress/achieve/IAchievementView.h"

namespace tenfold {

class AchievementPopups : public Singleton<AchievementPopups>, public IAchievementView {
 public:
  static constexpr const char* kTipUI = "AchievementTipUI";
  static constexpr const char* kRewardUI = "AchievementRewardUI";

  ~AchievementPopups() override;
  void ShowCompletion(const AchievementData& record) override;
};

}  // namespace tenfold
