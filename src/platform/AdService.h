#pragma once
// Rewarded and interstitial advertisements, as the game expects them of an ad
// service. This machine has none, so the stand-in "shows" a rewarded video at
// once: the completion arrives on the next frame through the Scheduler, with
// success, as a real service's would arrive after the video (never inside the
// ShowRewarded call). Interstitials are logged and skipped. Nothing full-screen
// is shown, so the lifecycle relay is never switched off.
//
// Scenes: "refresh" (dynamic board) and "revive" (survival) are always
// available, as is any other named scene not listed below. The optional gift scenes
// "preprop" and "firstopen" hand out free props, so they are off unless the
// settings-store int "debug_ads_gifts" is 1 (set it in the data folder's store to
// try those paths on the desktop).
//
// One rewarded video at a time: a request while one is showing, or for a scene
// that is not available, completes with false on the next frame.
//
// Buttons that offer a video register per scene with a handler that is told
// whether the video is available: at once, and again on RefreshButtons().
//
// Tenfold shows no advertisements, so those buttons never promise one: each
// says what it does (revive, refresh the board, take the extra reward) with a
// text of kAdFreeTextIds and carries no video badge. A button registers with
// its path ("GameLoseUI/BG/Revive") so a test can check every one of them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Singleton.h"

namespace tenfold {

class Scheduler;

class AdService : public Singleton<AdService> {
 public:
  using RewardedDone = std::function<void(bool success)>;
  using AvailabilityHandler = std::function<void(bool available)>;

  inline static constexpr const char* kGiftScenesKey = "debug_ads_gifts";
  inline static constexpr const char* kSceneRefresh = "refresh";
  inline static constexpr const char* kSceneRevive = "revive";
  inline static constexpr const char* kScenePreProp = "preprop";
  inline static constexpr const char* kSceneFirstOpen = "firstopen";
  // The captions of the buttons registered here: revive and play on, refresh
  // the board, take the extra reward, take the props.
  inline static constexpr int kAdFreeTextIds[] = {6101, 6102, 6103, 6104};

  struct OfferedButton {
    std::string scene;
    std::string path;  // the button, as a screen's name and its path in it
  };

  AdService();
  ~AdService() override;

  void Initialize() override;

  // owner identifies the button; registering the same (scene, owner) again
  // replaces its handler.
  void RegisterButton(const std::string& scene, const void* owner, AvailabilityHandler onAvailability,
                      std::string buttonPath = {});
  void UnregisterButton(const std::string& scene, const void* owner);
  // Tells every registered button its scene's availability again.
  void RefreshButtons();
  std::vector<OfferedButton> OfferedButtons() const;

  bool IsRewardedAvailable(const std::string& scene) const;
  void ShowRewarded(const std::string& scene, RewardedDone onComplete);
  bool IsShowingRewarded() const { return _showing; }

  void ShowInterstitial(const std::string& scene);

 private:
  struct Button {
    std::string scene;
    const void* owner;
    AvailabilityHandler handler;
    std::string path;
  };

  void CompleteNextFrame(const std::string& scene, bool success, bool endsShow, RewardedDone onComplete);

  Scheduler* _scheduler;  // created before this service, so it outlives it
  std::vector<Button> _buttons;
  std::vector<std::string> _pending;  // names of the completions queued on the scheduler
  uint32_t _nextRequest = 0;
  bool _showing = false;
};

}  // namespace tenfold
