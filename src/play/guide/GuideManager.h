#pragma once
// GuideManager: what the player has already been shown, and the tutorial.
// Initialize handles the first launch (the starting props, then the tutorial
// one second later, without a close button) and loads the flags. The
// first-launch tutorial counts as done only when it ends (CloseGuide): a
// launch after a quit in its middle plays it again, without giving the
// starting props a second time. The add-numbers button's attention animation
// starts on every tip that finds no pair and ends, once and for good, when
// the player presses that button.
//
// ShowGuide builds the tutorial's view from "Prefabs/Guide/" + the theme's
// tutorial template name, draws it where the mode boards are drawn, closes the
// menu (and the settings screen), opens the overlay "GuideUI" and starts the
// board. CloseGuide takes all of it down again and opens the menu. The guide
// manager is the tutorial board's host: it points the finger at the due pair,
// opens "GuideWinUI" when the free game is cleared and makes the board the
// level bookkeeping's current one while the tutorial runs.
//
// Stored: "GuideManager" (0 or absent: never launched; 2: the starting props
// given, the first-launch tutorial not yet ended; 1, or any other value:
// done), "_easyGuideFinish" (1 when seen), the records "_dynamicGuideFinish" /
// "_survivalGuideFinish" (keys key_...), and "_addBtnGuideFinish" /
// "_refreshBtnGuideFinish" under exactly those keys.
#include <optional>
#include <string>

#include "board/rules/GameWords.h"
#include "board/seams/ITutorialHost.h"
#include "engine/scene/Node.h"
#include "foundation/PrefsValue.h"
#include "foundation/RecordItem.h"
#include "foundation/Singleton.h"

namespace tenfold {

class Map_Tutorial;

// The tutorial screen's arguments: the tutorial board it guides, and whether
// it has a close button (not at the first launch).
struct GuideUIArgs {
  Map_Tutorial* map = nullptr;
  bool showSkip = false;
};

// The tutorial's end screen: its title and text (text ids; 0 keeps the
// screen's own).
struct GuideWinUIArgs {
  int title = 0;
  int content = 0;
};

class MapTutorialRoot;

class GuideManager : public Singleton<GuideManager>, public ITutorialHost {
 public:
  static constexpr const char* kLaunchKey = "GuideManager";
  static constexpr int kNeverLaunched = 0;
  static constexpr int kFirstGuideDone = 1;
  static constexpr int kFirstGuidePending = 2;
  static constexpr const char* kEasyGuideKey = "_easyGuideFinish";

  static constexpr const char* kGuideUI = "GuideUI";
  static constexpr const char* kGuideWinUI = "GuideWinUI";
  static constexpr const char* kMenuUI = "MenuUI";
  static constexpr const char* kSettingUI = "SettingUI";
  static constexpr const char* kGuidePrefabPath = "Prefabs/Guide/";
  static constexpr const char* kBoardMaskPath = "/Map_Top/Mask";
  // The tutorial's view is drawn with the mode boards: just before this root.
  static constexpr const char* kDrawBeforeRoot = "Map_Bottom";
  static constexpr float kFirstGuideDelay = 1.f;

  GuideManager() = default;
  ~GuideManager() override;

  // The tutorial running now is the first-launch one.
  bool IsFirstGuide = false;

  // Once the game scene has loaded: on the first launch gives the starting
  // props; until the first-launch tutorial has ended, marks the first guide
  // when this build can run the tutorial (and starts it a second later); then
  // loads the flags. Without a tutorial the first launch goes straight to the
  // menu like any other and counts as done.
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

  // Starts the tutorial; showSkip shows the overlay's close button. False
  // (logged, and the menu shown) when the view cannot be built; a second call
  // while the tutorial runs does nothing.
  bool ShowGuide(bool showSkip);
  // Ends the tutorial (finished or left) and opens the menu.
  void CloseGuide(bool isFinish);
  bool IsGuideShowing() const { return _map != nullptr; }
  // The running tutorial board, or nullptr.
  Map_Tutorial* TutorialMap() const { return _map; }
  // The name of the tutorial's view template (the theme's).
  static std::string TutorialPrefabName();

  // The tutorial board's host.
  void ShowFinger(const std::string& animName) override;
  void HideFinger() override;
  void ShowGuideWin(int titleId, int contentId) override;
  void SetCurrentBoard(MapBase* board) override;

 private:
  void LoadFlags();
  void ShowFirstGuide();
  MapTutorialRoot* Root() const;
  void ApplyDrawOrder(bool withTutorial);

  bool _easyGuideFinish = false;
  std::optional<RecordBool> _dynamicGuideFinish;
  std::optional<RecordBool> _survivalGuideFinish;
  std::optional<PrefsBool> _addBtnGuideFinish;
  std::optional<PrefsBool> _refreshBtnGuideFinish;
  bool _isShowingAddBtnGuide = false;
  bool _isShowingRefreshBtnGuide = false;

  NodeHandle _root;
  Map_Tutorial* _map = nullptr;
};

}  // namespace tenfold
