#pragma once
// The one way the leaderboard hands out props: the props go to the stock
// (PlayerData.ChangeProp with the given way and location), the reward screen
// "RewardUI" opens and "UI_REWARD_SET_REWARD" tells it what was received.
#include <string>
#include <vector>

#include "progress/config/ShopDataItem.h"

namespace tenfold::RankReward {

inline constexpr const char* kRewardUIName = "RewardUI";

void Give(const std::vector<ShopDataItem>& items, const std::string& way, const std::string& location,
          const std::string& icon, const std::string& text);

}  // namespace tenfold::RankReward
