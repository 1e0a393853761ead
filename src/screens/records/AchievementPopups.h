#pragma once
// The achievement manager's view in the game: a completion puts up the banner
// (AchievementTipUI) and the reward box (AchievementRewardUI), both of which
// queue further completions while they are open, and is reported to analytics.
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
