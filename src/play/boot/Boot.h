#pragma once
// Boot: the one way the game comes up, for the game itself and for every test
// fixture that needs more of it than one manager. In two steps, because the
// game checks every template (which needs the component types) while its
// window opens, before it touches the player's data:
//
//   Boot boot(options);   the resource root, the text measurer, and every
//                         component type the templates name (the kit's,
//                         play's, the presentation's and the screens'), in
//                         the current SceneServices, whose set it then
//                         seals (a type registered later throws: a fixture
//                         hands its stand-ins in the ScreenKit); no Context
//                         needed
//   boot.Start(run);      in the current Context, as far as `run.reach`:
//                         Screens   the screen table
//                         Managers  then every manager in StartupSteps'
//                                   order and the screens' hooks into them
//                         Scene     then the stored theme's scene loads
//                                   behind the loading cover and its boards
//                                   and views are bound
//                         Game      all of it as the game does: the first
//                                   launch is recorded before the managers
//                                   start, the music starts before the
//                                   scene loads, and after it the guides
//                                   start and the home screen opens (unless
//                                   the first-launch tutorial takes over)
//
// Start may run again in a new Context (the game rebuilds its run when a
// save comes back). A Boot puts back the resource root and the measurer it
// found when it goes, so a fixture holding one as a member leaves nothing
// behind (its sealed set of component types is open again once it goes).
#include <filesystem>
#include <functional>

#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

class IAudioOutput;
class ITextMeasurer;

// What the screens add to the boot (the layer above play fills it in:
// screens/RegisterScreens.h's GameScreenKit; tests hand in stand-ins).
struct ScreenKit {
  UIManager_GetUIClass::Table table{};    // the screens by name; empty: none
  std::function<void()> components{};     // their template component types
  std::function<void()> afterManagers{};  // their hooks into the started managers
};

struct BootOptions {
  std::filesystem::path assets{};  // the resource root
  ScreenKit screens{};
  // The font's metrics for the texts' layout; nullptr: the estimating ones.
  const ITextMeasurer* measurer = nullptr;
  // Where the screens' templates are read once the managers have read the
  // tables and texts from `assets` (the stand-in screens of a test); empty:
  // from `assets`.
  std::filesystem::path screenAssets{};
};

struct RunOptions {
  enum class Reach { Screens, Managers, Scene, Game };
  Reach reach = Reach::Game;
  // Where the sound manager plays; nullptr: nowhere. Outlives the run.
  IAudioOutput* audio = nullptr;
  // The loading cover's minimum time (false: --no-min-loading).
  bool minimumLoadingTime = true;
};

class Boot {
 public:
  explicit Boot(BootOptions options);
  ~Boot();
  Boot(const Boot&) = delete;
  Boot& operator=(const Boot&) = delete;

  // false when the game cannot start: a table, the theme or its scene did
  // not load (the error line is written); the managers after a failed table
  // are left untouched.
  bool Start(const RunOptions& run = {});

 private:
  BootOptions _options;
  std::filesystem::path _previousRoot;
  const ITextMeasurer* _previousMeasurer;
};

}  // namespace tenfold
