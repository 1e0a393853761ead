#include "platform/AdService.h"

#include <algorithm>

#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/Scheduler.h"

namespace tenfold {

namespace {
const std::string kLogTag = "[AdService] ";
}

AdService::AdService() : _scheduler(&Scheduler::Instance()) {}

AdService::~AdService() {
  for (const std::string& name : _pending)
    _scheduler->RemoveFrame(Callback<>::FromFunction(this, name, nullptr));
}

void AdService::Initialize() {
  MDebug::Log(kLogTag + "initialized (stand-in: videos complete at once)");
}

void AdService::RegisterButton(const std::string& scene, const void* owner,
                               AvailabilityHandler onAvailability, std::string buttonPath) {
  auto it = std::find_if(_buttons.begin(), _buttons.end(),
                         [&](const Button& b) { return b.scene == scene && b.owner == owner; });
  if (it != _buttons.end()) {
    it->handler = std::move(onAvailability);
    it->path = std::move(buttonPath);
  } else {
    _buttons.push_back({scene, owner, std::move(onAvailability), std::move(buttonPath)});
    it = std::prev(_buttons.end());
  }
  if (it->handler) {
    AvailabilityHandler handler = it->handler;  // the handler may register more buttons
    handler(IsRewardedAvailable(scene));
  }
}

void AdService::UnregisterButton(const std::string& scene, const void* owner) {
  std::erase_if(_buttons, [&](const Button& b) { return b.scene == scene && b.owner == owner; });
}

void AdService::RefreshButtons() {
  const std::vector<Button> snapshot = _buttons;
  for (const Button& b : snapshot) {
    if (b.handler) b.handler(IsRewardedAvailable(b.scene));
  }
}

std::vector<AdService::OfferedButton> AdService::OfferedButtons() const {
  std::vector<OfferedButton> out;
  for (const Button& b : _buttons) out.push_back({b.scene, b.path});
  return out;
}

bool AdService::IsRewardedAvailable(const std::string& scene) const {
  // The one place that decides what the stand-in offers. Its "videos" end at
  // once, so offering the gift scenes would hand out free props for a tap:
  // the daily reward ("firstopen") would always double and every game start
  // ("preprop") would nag with a gift. They stay off, so the daily reward
  // shows only its normal button and games start without the offer. Revive
  // and refresh are part of play (a lost survival game, a stuck dynamic
  // board) and stay on. debug_ads_gifts = 1 tries the gift paths by hand.
  if (scene == kScenePreProp || scene == kSceneFirstOpen) {
    return Context::Current().Store().GetInt(kGiftScenesKey, 0) == 1;
  }
  return !scene.empty();
}

void AdService::ShowRewarded(const std::string& scene, RewardedDone onComplete) {
  if (_showing) {
    MDebug::LogWarning(kLogTag + "rewarded video for \"" + scene + "\" refused: another one is showing");
    CompleteNextFrame(scene, false, false, std::move(onComplete));
    return;
  }
  if (!IsRewardedAvailable(scene)) {
    MDebug::LogWarning(kLogTag + "rewarded video for \"" + scene + "\" is not available");
    CompleteNextFrame(scene, false, false, std::move(onComplete));
    return;
  }
  MDebug::Log(kLogTag + "rewarded video for \"" + scene + "\" shown");
  _showing = true;
  CompleteNextFrame(scene, true, true, std::move(onComplete));
}

void AdService::ShowInterstitial(const std::string& scene) {
  MDebug::Log(kLogTag + "interstitial for \"" + scene + "\" skipped (stand-in)");
}

void AdService::CompleteNextFrame(const std::string& scene, bool success, bool endsShow,
                                  RewardedDone onComplete) {
  // Each request is its own scheduler entry: identity is (this, request name).
  std::string name = "AdService.Rewarded#" + std::to_string(++_nextRequest);
  _pending.push_back(name);
  _scheduler->AddFrame(
      1, false,
      Callback<>::FromFunction(this, name,
                               [this, name, scene, success, endsShow, done = std::move(onComplete)]() {
                                 std::erase(_pending, name);
                                 if (endsShow) _showing = false;
                                 MDebug::Log(kLogTag + "rewarded video for \"" + scene + "\" " +
                                             (success ? "completed" : "failed"));
                                 if (done) done(success);
                               }));
}

}  // namespace tenfold
