#pragma once
// ThemeManager: the visual theme. Each theme (the table Config/ThemeConfig)
// has its own scene template ("Scenes/" + SceneName), screen templates,
// pictures, icon templates, tutorial board and board colours; the stored
// "_themeIndex" says which one is in use.
//
//   SetLoadPath()       applies the current theme: the screens' template
//                       path, the picture and icon path patterns, the three
//                       board colour tables and the tutorial board's name
//   LoadDefaultTheme()  the last step of start-up: loading cover, apply the
//                       theme, build its scene (its top-level nodes become
//                       scene roots, drawn between the Bottom and the Middle
//                       screen layers), cover closed, boards and prop
//                       markers bound, guides initialised, then the menu
//                       unless the first-run tutorial takes over
//   ShowChooseTheme()   offers the theme chooser once ("_hasChooseTheme")
//
// Only the first theme's scene and screens exist so far, so the chooser is
// not offered (ShowChooseTheme answers false while any theme's scene is
// missing) and there is no theme change yet.
//
// A damaged table, a stored index naming no theme, or a scene that is missing
// or broken is reported at error level: start-up then fails with that line
// (LoadDefaultTheme answers false); an unknown index falls back to theme 0.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"
#include "play/presentation/ThemeData.h"

namespace tenfold {

class Scene;

class ThemeManager : public Singleton<ThemeManager> {
 public:
  static constexpr const char* kThemeIndexKey = "_themeIndex";
  static constexpr const char* kHasChooseThemeKey = "_hasChooseTheme";
  static constexpr const char* kScenePath = "Scenes/";
  static constexpr const char* kMenuUI = "MenuUI";
  static constexpr const char* kChooseThemeUI = "ChooseThemeUI";
  // The touch blocker's root is drawn and hit over every screen layer.
  static constexpr const char* kTopMostRoot = "FullScreenMask";
  static constexpr const char* kSwapFramesPath = "/Map_Bottom/SelectBG";

  // Reads the table and the stored choices.
  void Initialize() override;
  bool HasThemes() const { return !_themes.empty(); }

  const std::vector<ThemeData>& ThemeNames() const { return _themes; }
  // The stored index when it names a theme, else 0.
  int ThemeIndex() const;
  const ThemeData* CurrentTheme() const;
  const std::string& TutorialPrefabName() const { return _tutorialPrefabName; }

  void SetLoadPath();
  bool LoadDefaultTheme();
  bool ShowChooseTheme();

  // The scene roots the loaded theme made.
  const std::vector<NodeHandle>& SceneRoots() const { return _roots; }

  // Builds a theme scene template into `scene`: each top-level node of the
  // template becomes a root. False (error line) when the template fails.
  static bool InstantiateScene(Scene& scene, const std::string& resPath, std::vector<NodeHandle>& roots);
  // Draw (and hit) order: the Bottom screen layer, the theme's roots, the
  // Middle and Top layers, then the top-most roots. Nothing changes when the
  // scene has no screen root.
  static void ApplyDrawOrder(Scene& scene, const std::vector<NodeHandle>& themeRoots);

 private:
  void EnsureInitialized();
  bool AllThemeScenesExist() const;
  void UnloadScene();
  bool BindPropMarkers(Scene& scene);

  bool _initialized = false;
  std::vector<ThemeData> _themes;
  std::optional<PrefsInt> _themeIndex;
  std::optional<PrefsBool> _hasChooseTheme;
  std::string _tutorialPrefabName = "Map_Tutorial";
  std::vector<NodeHandle> _roots;
};

}  // namespace tenfold
