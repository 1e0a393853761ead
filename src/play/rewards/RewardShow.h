#pragma once
// The one way to hand the player a reward screen. Every giver (the daily
// reward, the sign-in gift, a rank-up, ...) shows "RewardUI" and sends
// "UI_REWARD_SET_REWARD" right after; ShowReward does both. A reward that
// arrives while another is displayed waits in the screen's queue and shows
// when the player closes the one before it.
//
// The props themselves are given by the caller (PlayerData::ChangeProp):
// the screen only lists them.
//
// RewardCallbacks holds the screen's CloseCallback: it runs once, when the
// reward screen finally closes (its queue empty), and is then cleared. It
// lives in the run's Context so a test never sees another test's callback.
#include <functional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "progress/config/ShopDataItem.h"

namespace tenfold {

class RewardCallbacks : public Singleton<RewardCallbacks> {
 public:
  std::function<void()> CloseCallback;

  // Adds an action to run at the final close, after any already set.
  void AddCloseCallback(std::function<void()> action);
  // Runs and clears the callback (a callback may set a new one).
  void RunCloseCallback();
};

namespace CommonFunction {

inline constexpr const char* RewardUIName = "RewardUI";

// Shows the reward screen with the items (at most four are drawn), the icon
// template named `icon` under the theme's icon path ("" or "0": the previous
// icon stays) and a caption ("" shows the screen's default caption).
// `onClose`, when given, runs once when the reward screen finally closes.
void ShowReward(const std::vector<ShopDataItem>& items, const std::string& icon = "",
                const std::string& content = "", std::function<void()> onClose = {});

}  // namespace CommonFunction
}  // namespace tenfold
