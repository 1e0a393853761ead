#pragma once
// GuideManager: what the player has already been shown. Initialize handles
// the first launch (the starting props) and loads the flags; the add-numbers
// button's attention animation starts on every tip that finds no pair and
// ends, once and for good, when the player presses that button.
//
// Stored: "GuideManager" (1 once launched), "_easyGuideFinish" (1 when seen),
// the records "_dynamicGuideFinish" / "_survivalGuideFinish" (keys key_...),
// and "_addBtnGuideFinish" / "_refreshBtnGuideFinish" under exactly those keys.
#include <optional>

#include "foundation/Enums.h"
#include "foundation/PrefsValue.h"
#include "foundation/RecordItem.h"
#include "foundation/Singleton.h"

namespace tenfold {

class GuideManager : public Singleton<GuideManager> {
 public:
  static constexpr const char* kLaunchKey = "GuideManager";
  static constexpr const char* kEasyGuideKey = "_easyGuideFinish";

  static constexpr const char* kGuideUI = "GuideUI";

  // The tutorial running now is the first-launch one.
  bool IsFirstGuide = false;

  // Once the game scene has loaded: on the first launch, records it and
  // gives the starting props, and marks the first guide when this build can
  // run the tutorial; then loads the flags. Without a tutorial the first
  // launch goes straight to the menu like any other.
  void Initialize() override;
  // The tutorial can run: its overlay screen is known to the screen manager.
  static bool CanShowTutorial();

  // True for modes without a tip screen; for dynamic and survival true once
  // seen, and the first call marks it seen (and answers false).
  bool IsModeGuideFinish(EGameMode mode);
  bool IsEasyModeGuideFinish() const { return _easyGuideFinish; }
  void SetEasyModeGuideFinish();

  // Starts the add button's attention animation ("GUIDE_ADD_BTN_GUIDE").
  void CheckShowAddBtnGuide();
  // True (and the flag stored) when the add button's animation was playing.
  bool AddBtnGuideFinish();
  // True (and marks it playing) while the refresh guide was never finished.
  bool NeedShowRefreshBtnGuide();
  bool RefreshBtnGuideFinish();

  bool IsShowingAddBtnGuide() const { return _isShowingAddBtnGuide; }
  bool IsShowingRefreshBtnGuide() const { return _isShowingRefreshBtnGuide; }

 private:
  void LoadFlags();

  bool _easyGuideFinish = false;
  std::optional<RecordBool> _dynamicGuideFinish;
  std::optional<RecordBool> _survivalGuideFinish;
  std::optional<PrefsBool> _addBtnGuideFinish;
  std::optional<PrefsBool> _refreshBtnGuideFinish;
  bool _isShowingAddBtnGuide = false;
  bool _isShowingRefreshBtnGuide = false;
};

}  // namespace tenfold
