#pragma once
// The leaderboard's fixed names: the id prefix of the computer opponents
// (followed by their table id) and the icon of the login rewards.

namespace tenfold::Const {

inline constexpr const char* LOCAL_ID_PREFIX = "plcu_";
inline constexpr const char* LoginRewardsIcon = "UI_FB_reward";

}  // namespace tenfold::Const
