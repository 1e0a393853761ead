#pragma once
// Bringing the game up, in the game's fixed order:
//   1. log filter (errors only unless --verbose); the screen stays awake
//      (SDL keeps the screen saver off while its video runs) and the frame
//      runs at 60 per second (the native loop's pace)
//   2. the first launch is recorded ("MainIsFirstLaunchGame")
//   3. the managers are initialised in the one order written in
//      play/boot/StartupSteps.cpp (each new manager takes its place there)
//   4. the background music starts
//   5. the theme's scene loads behind the loading cover, its boards and
//      views are bound, the guides start, and the home screen "MenuUI" opens
//      unless the first-run tutorial takes over (StartupSteps::LoadFirstScene)
// Run needs the game's Context current, the host bound (the remote settings
// are read in step 3) and the screen table given to the UIManager.
namespace tenfold {

class IAudioOutput;

struct StartupOptions {
  bool verbose = false;
  bool minimumLoadingTime = true;  // false: --no-min-loading
  // Where the sound manager plays; nullptr: nowhere. Outlives the run.
  IAudioOutput* audio = nullptr;
};

namespace Startup {

// Steps 1 to 5. false when the game cannot start (a table, the theme or its
// scene failed to load; the error line is written).
bool Run(const StartupOptions& options);

}  // namespace Startup
}  // namespace tenfold
