#include "play/presentation/ThemeManager.h"

#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/Const.h"
#include "foundation/MDebug.h"
#include "play/BoomSelectHandler.h"
#include "play/GuideManager.h"
#include "play/LevelManager.h"
#include "play/ScrollSpeedControl.h"
#include "play/SwapSelectHandler.h"
#include "play/presentation/BoardStarManager.h"
#include "ui/kit/CommonFunction_Resources.h"
#include "ui/kit/LoadingManager.h"
#include "ui/kit/SceneHolder.h"
#include "ui/kit/UIManager.h"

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
}

void ThemeManager::EnsureInitialized() {
  if (!_initialized) Initialize();
}

int ThemeManager::ThemeIndex() const {
  if (!_themeIndex) return 0;
  const int index = _themeIndex->Value();
  return index >= 0 && index < static_cast<int>(_themes.size()) ? index : 0;
}

const ThemeData* ThemeManager::CurrentTheme() const {
  return _themes.empty() ? nullptr : &_themes[static_cast<std::size_t>(ThemeIndex())];
}

void ThemeManager::SetLoadPath() {
  EnsureInitialized();
  if (_themeIndex && ThemeIndex() != _themeIndex->Value())
    MDebug::LogError("[ThemeManager] the stored theme " + std::to_string(_themeIndex->Value()) +
                     " does not exist; theme 0 is used");
  const ThemeData* theme = CurrentTheme();
  if (!theme) return;
  UIManager::Instance().SetUIPrefabPath(theme->UIPath);
  CommonFunction::SetSpritePath(theme->SpritePath);
  CommonFunction::SetIconPrefabPath(theme->IconPrefabPath);
  Const::Color_InActive() = theme->InActiveColor;
  Const::Color_Classic() = theme->Color_Classic;
  Const::Color_Survival() = theme->Color_Survival;
  _tutorialPrefabName = theme->TutorialPrefabName;
}

bool ThemeManager::InstantiateScene(Scene& scene, const std::string& resPath,
                                    std::vector<NodeHandle>& roots) {
  TemplatePtr scenePrefab = TemplateLoader::Load(resPath);
  if (!scenePrefab) {
    MDebug::LogError("[ThemeManager] the theme scene \"" + resPath + "\" is missing or broken");
    return false;
  }
  std::unique_ptr<Node> top = scenePrefab->InstantiateDetached();
  for (Node* child : top->ChildrenSnapshot()) {
    std::unique_ptr<Node> owned = child->Detach();
    if (owned) roots.push_back(&scene.AddRoot(std::move(owned)));
  }
  return true;
}

void ThemeManager::ApplyDrawOrder(Scene& scene, const std::vector<NodeHandle>& themeRoots) {
  Node* bottom = scene.Find(std::string("/") + UIManager::kRootName + "/BottomCanvas");
  Node* middle = scene.Find(std::string("/") + UIManager::kRootName + "/MiddleCanvas");
  Node* top = scene.Find(std::string("/") + UIManager::kRootName + "/TopCanvas");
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
  for (const NodeHandle& root : _roots)
    if (Node* node = root.Get()) node->Destroy();
  _roots.clear();
}

bool ThemeManager::BindPropMarkers(Scene& scene) {
  BoomSelectHandler::Instance().BindScene();
  Node* frames = scene.Find(kSwapFramesPath);
  std::vector<Node*> selectBG;
  if (frames)
    for (Node* frame : frames->ChildrenSnapshot()) selectBG.push_back(frame);
  try {
    SwapSelectHandler::Instance().BindScene(selectBG);
  } catch (const std::invalid_argument& e) {
    MDebug::LogError(std::string("[ThemeManager] ") + e.what());
    return false;
  }
  return true;
}

bool ThemeManager::LoadDefaultTheme() {
  EnsureInitialized();
  LoadingManager& loading = LoadingManager::Instance();
  loading.ShowLoading();
  SetLoadPath();
  const ThemeData* theme = CurrentTheme();
  Scene& scene = SceneHolder::Instance().Current();
  UnloadScene();
  if (!theme || !InstantiateScene(scene, kScenePath + theme->SceneName, _roots)) {
    loading.CloseLoading();
    return false;
  }
  // Over the boards and their effects, under the screens' pop-ups.
  ScrollSpeedControl::BuildView(scene, theme->UIPath + ScrollSpeedControl::kViewName, _roots);
  ApplyDrawOrder(scene, _roots);
  loading.CloseLoading();
  const bool boards = LevelManager::Instance().InitMapRoot();
  const bool markers = BindPropMarkers(scene);
  BoardStarManager::Instance().BindScene(scene);
  GuideManager& guide = GuideManager::Instance();
  guide.Initialize();
  if (!guide.IsFirstGuide) UIManager::Instance().ShowGameUI(kMenuUI);
  return boards && markers;
}

bool ThemeManager::AllThemeScenesExist() const {
  if (_themes.empty()) return false;
  for (const ThemeData& theme : _themes)
    if (!Resources::Resolve(kScenePath + theme.SceneName, ".json")) return false;
  return true;
}

bool ThemeManager::ShowChooseTheme() {
  EnsureInitialized();
  if (!AllThemeScenesExist()) return false;
  if (!_hasChooseTheme || _hasChooseTheme->Value()) return false;
  UIManager::Instance().ShowGameUI(kChooseThemeUI);
  _hasChooseTheme->SetValue(true);
  return true;
}

}  // namespace tenfold
