/*
 * Loads a visual theme and swaps it for another while the program runs. Initialize reads the table
 * and the stored index; SetLoadPath then points the screens, pictures, icons and board colours at
 * the active theme, and LoadScene builds its scene and binds the boards and prop markers to it.
 * LoadDefaultTheme and SwitchTo run these steps in that order under the loading cover, and fall
 * back to another theme if the scene fails. _activeIndex is the theme in use, while _themeIndex is
 * the saved choice, and the two can differ after a fallback.
 */
#include "play/presentation/ThemeManager.h"

#include <stdexcept>

#include "board/BoardColors.h"
#include "board/Map_Classic.h"
#include "board/Map_Daily.h"
#include "board/Map_Dynamic.h"
#include "board/Map_Easy.h"
#include "board/Map_Survival.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/Accessibility.h"
#include "foundation/MDebug.h"
#include "play/game/LevelManager.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/presentation/BoardStarManager.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/CellCursor.h"
#include "play/presentation/HighContrastPalette.h"
#include "play/presentation/SwapSelectHandler.h"
#include "uikit/CommonFunction_Resources.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold {

void ThemeManager::Initialize() {
  _initialized = true;
  _themeIndex.emplace(kThemeIndexKey, 0);
  _hasChooseTheme.emplace(kHasChooseThemeKey, false);
  std::string error;
  if (auto themes = ThemeTable::Load(error)) {
    _themes = std::move(*themes);
  } else {
    _themes.clear();
    MDebug::LogError("[ThemeManager] " + error);
  }
  const int stored = _themeIndex->Value();
  // An index outside the table falls back to 0 here without touching the saved value; SetLoadPath
  // reports it.
  _activeIndex = stored >= 0 && stored < static_cast<int>(_themes.size()) ? stored : 0;
  _reportedBadIndex = false;
}

void ThemeManager::EnsureInitialized() {
  if (!_initialized) Initialize();
}

int ThemeManager::ThemeIndex() const {
  // Checked again so that an empty table also gives 0; CurrentTheme tests for that case before
  // indexing.
  return _activeIndex >= 0 && _activeIndex < static_cast<int>(_themes.size()) ? _activeIndex : 0;
}

const ThemeData* ThemeManager::CurrentTheme() const {
  return _themes.empty() ? nullptr : &_themes[static_cast<std::size_t>(ThemeIndex())];
}

Color ThemeManager::Ground() const {
  const ThemeData* theme = CurrentTheme();
  // Without a theme there is still a colour to paint with.
  return theme ? theme->Background : kStartGround;
}

void ThemeManager::SetLoadPath() {
  EnsureInitialized();
  const int stored = _themeIndex->Value();
  // The flag keeps this to one message, as the paths are set again on each theme change.
  if (!_reportedBadIndex && (stored < 0 || stored >= static_cast<int>(_themes.size()))) {
    _reportedBadIndex = true;
    MDebug::LogError(std::string("[ThemeManager] the stored \"") + kThemeIndexKey + "\" " +
                     std::to_string(stored) + " names no theme; theme 0 is used");
  }
  const ThemeData* theme = CurrentTheme();
  if (!theme) return;
  UIManager::Instance().SetUIPrefabPath(theme->UIPath);
  CommonFunction::SetSpritePath(theme->SpritePath);
  CommonFunction::SetIconPrefabPath(theme->IconPrefabPath);
  ApplyBoardColours();
  _tutorialPrefabName = theme->TutorialPrefabName;
}

void ThemeManager::ApplyBoardColours() {
  // High contrast replaces the board colours of whichever theme is active; the theme's background
  // is left alone.
  if (Accessibility::Instance().HighContrast()) {
    const auto& classic = HighContrastPalette::Classic();
    const auto& survival = HighContrastPalette::Survival();
    Const::Color_InActive() = HighContrastPalette::InActive();
    Const::Color_Classic().assign(classic.begin(), classic.end());
    Const::Color_Survival().assign(survival.begin(), survival.end());
    return;
  }
  const ThemeData* theme = CurrentTheme();
  if (!theme) return;
  Const::Color_InActive() = theme->InActiveColor;
  Const::Color_Classic() = theme->Color_Classic;
  Const::Color_Survival() = theme->Color_Survival;
}

// Moves the template's top-level children into the scene as roots of their own and drops the node
// that held them. The handles are added to roots so that UnloadScene can destroy them later.
bool ThemeManager::InstantiateScene(Scene& scene, const std::string& resPath, std::vector<NodeHandle>& roots,
                                    bool report) {
  TemplatePtr scenePrefab = TemplateLoader::Load(resPath);
  if (!scenePrefab) {
    if (report) MDebug::LogError("[ThemeManager] the theme scene \"" + resPath + "\" is missing or broken");
    return false;
  }
  std::unique_ptr<Node> top = scenePrefab->InstantiateDetached();
  // A snapshot is walked because Detach takes children out of the list during the loop.
  for (Node* child : top->ChildrenSnapshot()) {
    std::unique_ptr<Node> owned = child->Detach();
    if (owned) roots.push_back(&scene.AddRoot(std::move(owned)));
  }
  return true;
}

// Builds the order from back to front: bottom canvas, theme roots, middle canvas, top canvas, then
// roots named kTopMostRoot. Roots within a group keep their given order.
void ThemeManager::ApplyDrawOrder(Scene& scene, const std::vector<NodeHandle>& themeRoots) {
  Node* bottom = scene.Find(std::string("/") + UIManager::kRootName + "/BottomCanvas");
  Node* middle = scene.Find(std::string("/") + UIManager::kRootName + "/MiddleCanvas");
  Node* top = scene.Find(std::string("/") + UIManager::kRootName + "/TopCanvas");
  // Without all three canvases the scene's present order is left as it is.
  if (!bottom || !middle || !top) return;
  std::vector<NodeHandle> layers{bottom};
  std::vector<NodeHandle> topMost;
  for (const NodeHandle& root : themeRoots) {
    if (!root) continue;
    (root->Name() == kTopMostRoot ? topMost : layers).push_back(root);
  }
  layers.push_back(middle);
  layers.push_back(top);
  layers.insert(layers.end(), topMost.begin(), topMost.end());
  scene.SetDrawLayers(std::move(layers));
}

void ThemeManager::UnloadScene() {
  // A root may have been destroyed already, so its handle is resolved before use.
  for (const NodeHandle& root : _roots)
    if (Node* node = root.Get()) node->Destroy();
  _roots.clear();
}

bool ThemeManager::BindPropMarkers(Scene& scene) {
  BoomSelectHandler::Instance().BindScene();
  // A new theme's scene: the cursor starts hidden on its own frame.
  CellCursor::Instance().Forget();
  CellCursor::Instance().BindScene();
  Node* frames = scene.Find(kSwapFramesPath);
  // Stays empty when the frames' node is missing; the swap handler then refuses it as it does a
  // wrong count.
  std::vector<Node*> selectBG;
  if (frames)
    for (Node* frame : frames->ChildrenSnapshot()) selectBG.push_back(frame);
  // A bad frame setup is turned into a false result, so the theme still loads and the caller
  // learns that a part is unbound.
  try {
    SwapSelectHandler::Instance().BindScene(selectBG);
  } catch (const std::invalid_argument& e) {
    MDebug::LogError(std::string("[ThemeManager] ") + e.what());
    return false;
  }
  return true;
}

// Returns whether the scene was built; partsBound tells separately whether the boards and markers
// were found in it, and is left unchanged on failure. The load paths must be set for the theme
// first.
bool ThemeManager::LoadScene(bool& partsBound, bool report) {
  const ThemeData* theme = CurrentTheme();
  Scene& scene = SceneHolder::Instance().Current();
  UnloadScene();
  if (!theme || !InstantiateScene(scene, kScenePath + theme->SceneName, _roots, report)) {
    UnloadScene();
    return false;
  }
  // Over the boards and their effects, under the screens' pop-ups.
  ScrollSpeedControl::BuildView(scene, theme->UIPath + ScrollSpeedControl::kViewName, _roots);
  ApplyDrawOrder(scene, _roots);
  // The boards and markers are bound after the new roots are in the scene, as they are looked up
  // there. Both run even if the first fails, so one fault does not hide another.
  const bool boards = LevelManager::Instance().InitMapRoot();
  const bool markers = BindPropMarkers(scene);
  BoardStarManager::Instance().BindScene(scene);
  // The star manager's binding has no say in this result.
  partsBound = boards && markers;
  return true;
}

bool ThemeManager::LoadDefaultTheme() {
  EnsureInitialized();
  LoadingManager& loading = LoadingManager::Instance();
  // The cover is the stored theme's, in the stored language.
  SetLoadPath();
  loading.ShowLoading();
  bool bound = false;
  const bool firstTheme = ThemeIndex() == 0;
  // A failure of a later theme is not reported inside, because the message below covers it along
  // with the fallback.
  bool loaded = LoadScene(bound, firstTheme);
  if (!loaded && !firstTheme) {
    // A player's theme must never stop the game: the first theme is there.
    MDebug::LogError(std::string("[ThemeManager] the stored \"") + kThemeIndexKey + "\" " +
                     std::to_string(ThemeIndex()) + " names the theme scene \"" + kScenePath +
                     CurrentTheme()->SceneName + "\", which is missing or broken; theme 0 is used");
    // The saved index is not rewritten, so the player's choice is tried again at the next start.
    _activeIndex = 0;
    // The paths and colours still belong to the failed theme and must be set again before its
    // replacement loads.
    SetLoadPath();
    loaded = LoadScene(bound);
  }
  loading.CloseLoading();
  return loaded && bound;
}

bool ThemeManager::ChangeTheme() {
  EnsureInitialized();
  if (_themes.empty()) return false;
  // Wraps round: with three themes, index 2 goes to (2 + 1) % 3 = 0.
  return SwitchTo((ThemeIndex() + 1) % static_cast<int>(_themes.size()), true);
}

bool ThemeManager::SetTheme(int index, bool showSettings) {
  EnsureInitialized();
  // Tested before the range check, so asking for the active theme succeeds without a reload, and
  // index 0 does so even with an empty table.
  if (index == ThemeIndex()) return true;
  if (index < 0 || index >= static_cast<int>(_themes.size())) {
    MDebug::LogError("[ThemeManager] there is no theme " + std::to_string(index));
    return false;
  }
  return SwitchTo(index, showSettings);
}

// Makes the theme at index active, or brings the previous one back if its scene cannot load. The
// callers have checked the index.
bool ThemeManager::SwitchTo(int index, bool showSettings) {
  LoadingManager& loading = LoadingManager::Instance();
  UIManager& ui = UIManager::Instance();
  // Done first, while the old theme's boards are still there to be saved.
  LevelManager::Instance().SavePendingBoards();
  const int previous = ThemeIndex();
  _activeIndex = index;
  // Must come before the screens are rebuilt, or they would be made from the old theme's
  // templates.
  SetLoadPath();
  // Every screen is built again from the new theme, the cover first (in the
  // same frame: nothing is drawn in between).
  ui.DestroyAllGameUI();
  loading.ShowLoading();
  bool bound = false;
  bool changed = LoadScene(bound);
  if (!changed) {
    MDebug::LogError("[ThemeManager] theme " + std::to_string(index) + " cannot load; theme " +
                     std::to_string(previous) + " stays");
    // Undoes the switch: index and paths go back before the old scene, which LoadScene has already
    // unloaded, is built again.
    _activeIndex = previous;
    SetLoadPath();
    LoadScene(bound);
  } else {
    // Saved after the scene has loaded, so a theme that cannot load is not stored as the choice.
    _themeIndex->SetValue(index);
  }
  loading.CloseLoading();
  // The menu comes back on both paths, since the screens were destroyed above.
  ui.ShowGameUI(kMenuUI);
  if (showSettings) ui.ShowGameUI(kSettingUI);
  // True needs both the new scene and its bound parts; a return to the previous theme counts as
  // failure.
  return changed && bound;
}

bool ThemeManager::AllThemeScenesExist() const {
  if (_themes.empty()) return false;
  for (const ThemeData& theme : _themes)
    if (!Resources::Resolve(kScenePath + theme.SceneName, ".json")) return false;
  return true;
}

// Offers the theme choice once, and returns whether the screen was shown.
bool ThemeManager::ShowChooseTheme() {
  EnsureInitialized();
  // Leaves the flag unset, so the offer can still be made once the scenes are all present.
  if (!AllThemeScenesExist()) return false;
  if (!_hasChooseTheme || _hasChooseTheme->Value()) return false;
  UIManager::Instance().ShowGameUI(kChooseThemeUI);
  _hasChooseTheme->SetValue(true);
  return true;
}

}  // namespace tenfold
