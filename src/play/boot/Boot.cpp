#include "play/boot/Boot.h"

#include "engine/core/Resources.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Template.h"
#include "engine/scene/TextMeasurer.h"
#include "foundation/Main.h"
#include "play/boot/PlayComponents.h"
#include "play/boot/StartupSteps.h"
#include "play/guide/GuideManager.h"
#include "play/presentation/PresentationComponents.h"
#include "play/presentation/ThemeManager.h"
#include "play/sound/PlayRandomBGM.h"
#include "play/sound/SoundManager.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIKitComponents.h"
#include "uikit/UIManager.h"

namespace tenfold {

Boot::Boot(BootOptions options)
    : _options(std::move(options)),
      _previousRoot(Resources::Root()),
      _previousMeasurer(&SceneServices::Current().Measurer()) {
  Resources::SetRoot(_options.assets);
  if (_options.measurer) SceneServices::Current().SetMeasurer(_options.measurer);
  // Every component type the templates use, before the first template loads;
  // the theme scene uses the kit's and play's as well as its own.
  RegisterUIKitComponents();
  RegisterPlayComponents();
  RegisterPresentationComponents();
  if (_options.screens.components) _options.screens.components();
  ComponentTypes::Seal();
}

Boot::~Boot() {
  Resources::SetRoot(_previousRoot);
  if (SceneServices::HasCurrent()) ComponentTypes::Seal(false);
  if (_options.measurer && SceneServices::HasCurrent()) SceneServices::Current().SetMeasurer(_previousMeasurer);
}

bool Boot::Start(const RunOptions& run) {
  using Reach = RunOptions::Reach;
  Resources::SetRoot(_options.assets);
  UIManager::Instance().SetScreenTable(_options.screens.table);
  if (run.reach == Reach::Screens) return true;

  // The managers read whether this is the data folder's first launch.
  if (run.reach == Reach::Game) Main::Instance().RecordFirstLaunch();
  SoundManager::Instance().SetOutput(run.audio);
  if (!StartupSteps::InitializeManagers()) return false;
  if (_options.screens.afterManagers) _options.screens.afterManagers();
  if (!_options.screenAssets.empty()) Resources::SetRoot(_options.screenAssets);
  if (run.reach == Reach::Managers) return true;

  if (run.reach == Reach::Game) PlayRandomBGM::Instance().StartPlayMusic();
  // The theme's scene is built from its template, so it has loaded by the
  // time the call returns; the cover still stays its minimum time.
  LoadingManager::Instance().SetMinimumShowTime(run.minimumLoadingTime ? LoadingManager::kDefaultMinimumShowTime
                                                                        : 0.f);
  ThemeManager& themes = ThemeManager::Instance();
  // false also when the scene loaded but its parts did not all bind.
  const bool bound = themes.LoadDefaultTheme();
  if (!themes.SceneLoaded()) return false;
  if (run.reach == Reach::Scene) return bound;

  GuideManager& guide = GuideManager::Instance();
  guide.Initialize();
  if (!guide.IsFirstGuide) UIManager::Instance().ShowGameUI(GuideManager::kMenuUI);
  return bound;
}

}  // namespace tenfold
