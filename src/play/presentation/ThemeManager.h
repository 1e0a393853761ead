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
//   ChangeTheme()       the next theme (modulo the number of themes): cover
//                       shown, the choice stored, the theme applied, every
//                       screen but the loading cover discarded, the old scene
//                       replaced by the new one, cover closed, boards and prop
//                       markers bound again, then the menu and the settings
//                       screen, built from the new theme's templates
//   SetTheme(index, settings)  the same to a given theme (the settings screen
//                       only when `settings`); nothing when it is in use
//   ShowChooseTheme()   offers the theme chooser once ("_hasChooseTheme"),
//                       and only while every theme's scene exists
//
// The boards belong to the scene, so a change makes new ones; the games in
// progress are saved first and come back from their saves when the player
// enters their mode again.
//
// Failures, each one error line naming what failed: a damaged table stops
// start-up; a stored "_themeIndex" naming no theme uses theme 0; a stored
// theme whose scene cannot load falls back to theme 0 (the stored choice is
// kept for a later run); a change to a theme whose scene cannot load goes
// back to the theme that was in use. Only theme 0's scene failing stops
// start-up (LoadDefaultTheme answers false).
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
  static constexpr const char* kSettingUI = "SettingUI";
  static constexpr const char* kLoadingUI = "LoadingUI";
  // The touch blocker's root is drawn and hit over every screen layer.
  static constexpr const char* kTopMostRoot = "FullScreenMask";
  static constexpr const char* kSwapFramesPath = "/Map_Bottom/SelectBG";

  // Reads the table and the stored choices.
  void Initialize() override;
  bool HasThemes() const { return !_themes.empty(); }

  const std::vector<ThemeData>& ThemeNames() const { return _themes; }
  // The theme in use: the stored index when it names a theme whose scene
  // loaded, else 0.
  int ThemeIndex() const;
  const ThemeData* CurrentTheme() const;
  // The ground of the theme in use (its screens' background colour): the
  // frame is cleared with it, so the bars of a window that is not of the
  // screen's proportions continue the screen. Before the table is read, the
  // first theme's (kStartGround).
  Color Ground() const;
  static constexpr Color kStartGround = Color::FromRGB255(245, 234, 214);
  const std::string& TutorialPrefabName() const { return _tutorialPrefabName; }

  void SetLoadPath();
  // The board colour tables: the theme's, or the high-contrast palette while
  // that switch is on. Boards take them up when they next colour their cells
  // (a game restored on entering its mode).
  void ApplyBoardColours();
  bool LoadDefaultTheme();
  // Whether a theme scene is loaded (LoadDefaultTheme may load one whose
  // parts did not all bind).
  bool SceneLoaded() const { return !_roots.empty(); }
  // False (error line) when the new theme's scene failed and the old one
  // came back.
  bool ChangeTheme();
  // `showSettings` false brings back the menu only (the first-run chooser).
  bool SetTheme(int index, bool showSettings = true);
  bool ShowChooseTheme();

  // The scene roots the loaded theme made.
  const std::vector<NodeHandle>& SceneRoots() const { return _roots; }

  // Builds a theme scene template into `scene`: each top-level node of the
  // template becomes a root. False (error line) when the template fails.
  // `report` false leaves the error line to the caller.
  static bool InstantiateScene(Scene& scene, const std::string& resPath, std::vector<NodeHandle>& roots,
                               bool report = true);
  // Draw (and hit) order: the Bottom screen layer, the theme's roots, the
  // Middle and Top layers, then the top-most roots. Nothing changes when the
  // scene has no screen root.
  static void ApplyDrawOrder(Scene& scene, const std::vector<NodeHandle>& themeRoots);

 private:
  void EnsureInitialized();
  bool AllThemeScenesExist() const;
  void UnloadScene();
  // Builds the scene of the theme in use and binds its parts; false when the
  // scene does not load (nothing is left of it).
  bool LoadScene(bool& partsBound, bool report = true);
  bool SwitchTo(int index, bool showSettings);
  bool BindPropMarkers(Scene& scene);

  bool _initialized = false;
  int _activeIndex = 0;
  bool _reportedBadIndex = false;
  std::vector<ThemeData> _themes;
  std::optional<PrefsInt> _themeIndex;
  std::optional<PrefsBool> _hasChooseTheme;
  std::string _tutorialPrefabName = "Map_Tutorial";
  std::vector<NodeHandle> _roots;
};

}  // namespace tenfold
