/*
 * Chains close actions into one callback, then shows the reward screen and sends it the items, so
 * the action is in place before the screen can close.
 */
#include "play/rewards/RewardShow.h"

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "uikit/UIManager.h"

namespace tenfold {

void RewardCallbacks::AddCloseCallback(std::function<void()> action) {
  // An empty action is dropped, since calling an empty std::function throws.
  if (!action) return;
  if (!CloseCallback) {
    CloseCallback = std::move(action);
    return;
  }
  CloseCallback = [first = std::move(CloseCallback), second = std::move(action)] {
    first();
    second();
  };
}

void RewardCallbacks::RunCloseCallback() {
  // Taken out and cleared before the call, so an action the callback adds survives.
  std::function<void()> callback = std::move(CloseCallback);
  CloseCallback = nullptr;
  if (callback) callback();
}

namespace CommonFunction {

void ShowReward(const std::vector<ShopDataItem>& items, const std::string& icon, const std::string& content,
                std::function<void()> onClose) {
  RewardCallbacks::Instance().AddCloseCallback(std::move(onClose));
  UIManager::Instance().ShowGameUI(RewardUIName);
  MessageCenter::SendMessage(MessageID::UI_REWARD_SET_REWARD, items, icon, content);
}

}  // namespace CommonFunction
}  // namespace tenfold
