/*
 * Shows, hides and destroys screens by name. A screen has two halves, the driving object in
 * _openedView and the node tree in _mViewDic, while _showingView lists the names on show.
 * ShowGameUI finds or builds both halves and ends in DoShowGameUI; closing hides the tree but
 * keeps both halves, and destroying discards them. Update must run regularly, since it frees the
 * retired driving objects and tells the listeners which screens closed.
 */
#include "uikit/UIManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/MDebug.h"
#include "uikit/SceneHolder.h"

namespace tenfold {

namespace {
void LogError(const std::string& msg) {
  MDebug::LogError("[UIManager] " + msg);
}
void LogWarning(const std::string& msg) {
  MDebug::LogWarning("[UIManager] " + msg);
}

Node& FindOrCreateLayer(Node& parent, const char* name) {
  // A layer that already exists is returned with its placement untouched; only a new one is
  // stretched.
  if (Node* found = parent.Find(name)) return *found;
  Node& created = parent.CreateChild(name);
  created.Transform().Stretch();
  return created;
}
}  // namespace

UIManager::UIManager() {
  // The scene must outlive the screens' driving objects, which may hold
  // pointers into it; touching the holder first makes it the older manager.
  SceneHolder::Instance();
}

UIManager::~UIManager() = default;

void UIManager::Initialize() {
  EnsureRoots();
  _getUIClass = std::make_unique<UIManager_GetUIClass>(_screenTable);
}

void UIManager::SetScreenTable(UIManager_GetUIClass::Table table) {
  _screenTable = std::move(table);
  // Before the first use there is nothing to rebuild: Registry() or Initialize builds it later
  // from the stored table.
  if (_getUIClass) _getUIClass = std::make_unique<UIManager_GetUIClass>(_screenTable);
}

UIManager_GetUIClass& UIManager::Registry() {
  if (!_getUIClass) _getUIClass = std::make_unique<UIManager_GetUIClass>(_screenTable);
  return *_getUIClass;
}

// Can be called again, since existing nodes are reused. Under a new root the order of these calls
// sets the sibling order, and with it that the bottom layer draws before the middle and the top
// one.
void UIManager::EnsureRoots() {
  Scene& scene = SceneHolder::Instance().Current();
  _scene = &scene;
  Node* root = scene.Find(std::string("/") + kRootName);
  if (!root) {
    root = &scene.CreateRoot(kRootName);
    root->Transform().Stretch();
  }
  _bottomUITransform = &FindOrCreateLayer(*root, "BottomCanvas");
  _midUITransform = &FindOrCreateLayer(*root, "MiddleCanvas");
  _topUITransform = &FindOrCreateLayer(*root, "TopCanvas");
  _uiCamera = &FindOrCreateLayer(*root, "UICamera");
}

Node* UIManager::CanvasOf(EUICanvas canvas) const {
  switch (canvas) {
    case EUICanvas::Bottom:
      return _bottomUITransform.Get();
    case EUICanvas::Middle:
      return _midUITransform.Get();
    case EUICanvas::Top:
      return _topUITransform.Get();
  }
  return nullptr;
}

Node* UIManager::GetGameUIRoot(const std::string& name) const {
  auto it = _mViewDic.find(name);
  return it == _mViewDic.end() ? nullptr : it->second.Get();
}

Node* UIManager::LiveView(const std::string& name) {
  auto it = _mViewDic.find(name);
  if (it == _mViewDic.end()) return nullptr;
  if (Node* view = it->second.Get()) return view;
  // The tree went away behind our back (its scene was unloaded): forget it
  // so the next show builds it again instead of failing for good.
  _mViewDic.erase(it);
  return nullptr;
}

std::unique_ptr<UIBase>* UIManager::FindOpened(const std::string& name) {
  auto it = _openedView.find(name);
  return it == _openedView.end() ? nullptr : &it->second;
}

// Takes the object out of the lookup without deleting it, because one of its own methods may still
// be running further up the call stack. Raw pointers to it stay valid until the next Update clears
// _retired.
void UIManager::RetireOpened(const std::string& name) {
  auto it = _openedView.find(name);
  if (it == _openedView.end()) return;
  _retired.push_back(std::move(it->second));
  _openedView.erase(it);
}

void UIManager::RemoveShowing(const std::string& name) {
  std::erase(_showingView, name);
}

bool UIManager::IsTheUIShowing(const std::string& name) const {
  return std::find(_showingView.begin(), _showingView.end(), name) != _showingView.end();
}

// Returns the driving object, creating and storing it on first request without building a tree. A
// name the registry does not know gives null and leaves no entry behind.
UIBase* UIManager::GetGameUI(const std::string& name) {
  if (auto* opened = FindOpened(name)) return opened->get();
  std::unique_ptr<UIBase> ui = Registry().GetUIClass(name);
  if (!ui) return nullptr;
  ui->SetUIName(name);
  UIBase* raw = ui.get();
  _openedView[name] = std::move(ui);
  return raw;
}

// Three cases: without a live tree both halves are built anew; with both halves present the screen
// is simply shown again; with a tree but no driving object, a new object is attached to the
// existing tree and initialised.
void UIManager::ShowGameUI(const std::string& name, const UIArgs& args) {
  Node* view = LiveView(name);
  if (!view) {
    if (auto* opened = FindOpened(name)) {
      LogWarning("The conflict in viewDic&uiDic.Skip...");
      UIBase* stale = opened->get();
      RetireOpened(name);
      stale->OnDestroy();
    }
    // The name may still be listed from the lost tree. DoShowGameUI would then take the screen as
    // showing and skip both its activation and InitializeUI.
    RemoveShowing(name);
    UIBase* ui = GetGameUI(name);
    if (!ui) {
      LogError("The name of the UIClass [ " + name + " ] is not exist");
      return;
    }
    LoadViewPrefab(name, ui, args);
    return;
  }
  if (auto* opened = FindOpened(name)) {
    DoShowGameUI(name, view, opened->get(), false, args);
    return;
  }
  UIBase* ui = GetGameUI(name);
  if (!ui) {
    LogError("The name of the UIClass [ " + name + " ] is not exist");
    return;
  }
  RemoveShowing(name);
  DoShowGameUI(name, view, ui, true, args);
}

void UIManager::LoadViewPrefab(const std::string& name, UIBase* ui, const UIArgs& args) {
  Node* view = nullptr;
  if (TemplatePtr prefab = TemplateLoader::Load(respath + name)) {
    Node* layer = CanvasOf(ui->GetUICanvas());
    // The layer handle is empty when the roots were not set up yet or their nodes are gone, so
    // they are made once more before the second lookup.
    if (!layer) {
      EnsureRoots();
      layer = CanvasOf(ui->GetUICanvas());
    }
    if (layer) {
      view = &prefab->Instantiate(*layer);
      view->SetName(name);
      SetUIRectTrans(*view);
      _mViewDic.try_emplace(name, view);
    }
  }
  // When the template or the layer could not be had, `view` is still null here and DoShowGameUI
  // logs the error.
  DoShowGameUI(name, view, ui, true, args);
}

void UIManager::SetUIRectTrans(Node& tree) {
  // Every screen draws and is hit-tested in tree order under its layer, so
  // it needs no drawing surface of its own; only the placement is reset.
  RectTransform& rect = tree.Transform();
  rect.ResetLocal();
  rect.Stretch();
  // Stays hidden until DoShowGameUI activates it.
  tree.SetActive(false);
}

// Brings the tree to the front of its layer. A screen not yet on show is activated and listed,
// then a new one is set up and initialised before ShowUI, which may rely on that. One already on
// show gets ShowUI again only when CanOpenRepeat is set.
void UIManager::DoShowGameUI(const std::string& name, Node* view, UIBase* ui, bool isNew,
                             const UIArgs& args) {
  if (!view || !ui) {
    LogError("The Game view/ui [ " + name + " ] is not exist");
    return;
  }
  view->SetAsLastSibling();
  _currentView_Name = name;
  if (!IsTheUIShowing(name)) {
    view->SetActive(true);
    _showingView.push_back(name);
    if (isNew) {
      Registry().SetUp(name, *view);
      ui->InitializeUI(view);
    }
    ui->ShowUI(args);
  } else if (ui->CanOpenRepeat) {
    ui->ShowUI(args);
  }
}

void UIManager::CloseGameUI(const std::string& name, std::function<void()> callback) {
  // A screen that is already closing (its OnClose closes it again, or its
  // close animation is still running) is not closed twice.
  if (!IsTheUIShowing(name) || _closing.count(name)) return;
  UIBase* ui = GetGameUI(name);
  if (!ui) return;
  // Marked before CloseUI, which may finish at once and call OnCloseFinished from inside; marking
  // afterwards would leave the name stuck in _closing.
  _closing.insert(name);
  ui->CloseUI([this, name, callback = std::move(callback)] { OnCloseFinished(name, callback); });
}

// The name leaves _closing and _showingView before the callback runs, so the callback already sees
// a closed screen and may show or discard it. Until Update reports it, a name is queued only once
// however often it closes.
void UIManager::OnCloseFinished(const std::string& name, const std::function<void()>& callback) {
  _closing.erase(name);
  if (Node* view = LiveView(name)) view->SetActive(false);
  RemoveShowing(name);
  if (callback) callback();
  if (std::find(_closeUIQueue.begin(), _closeUIQueue.end(), name) == _closeUIQueue.end())
    _closeUIQueue.push_back(name);
}

void UIManager::DestroyGameUI(const std::string& name) {
  if (!IsUILoad(name)) {
    LogWarning("The loaded screens do not contain the ui [ " + name + " ]");
    return;
  }
  if (IsTheUIShowing(name)) {
    // The discard travels as the close callback, so the tree remains while a close animation
    // plays.
    CloseGameUI(name, [this, name] { DiscardNow(name); });
    return;
  }
  DiscardNow(name);
}

// DestroyUI runs while the tree still exists, so the screen can reach its nodes. The tree is
// looked up only afterwards, as DestroyUI may itself have changed _mViewDic, and its entry is
// erased before the nodes are destroyed.
void UIManager::DiscardNow(const std::string& name) {
  if (auto* opened = FindOpened(name)) {
    UIBase* ui = opened->get();
    RetireOpened(name);
    ui->DestroyUI();
  }
  auto it = _mViewDic.find(name);
  if (it == _mViewDic.end()) return;
  Node* view = it->second.Get();
  _mViewDic.erase(it);
  if (view) view->Destroy();
}

// False as well when the screen's tree or the layer no longer exists.
bool UIManager::IsUnder(const std::string& name, EUICanvas canvas) const {
  const Node* view = GetGameUIRoot(name);
  const Node* layer = CanvasOf(canvas);
  return view && layer && view != layer && view->IsChildOf(*layer);
}

void UIManager::CloseAllGameUIInCanvas(EUICanvas canvas) {
  // Works on a copy, because a close that finishes at once removes its name from _showingView
  // during the loop.
  const std::vector<std::string> names = _showingView;
  for (const auto& name : names)
    if (IsUnder(name, canvas)) CloseGameUI(name);
}

void UIManager::CloseAllGameUI() {
  const std::vector<std::string> names = _showingView;
  for (const auto& name : names) CloseGameUI(name);
}

void UIManager::DestroyAllGameUIInCanvas(EUICanvas canvas) {
  // Names are collected first, since DiscardNow erases from _mViewDic and would invalidate the
  // iteration.
  std::vector<std::string> names;
  for (const auto& [name, view] : _mViewDic)
    if (IsUnder(name, canvas)) names.push_back(name);
  for (const auto& name : names) DestroyGameUI(name);
}

void UIManager::DestroyAllGameUI() {
  DestroyAllGameUI_Except(std::string());
}

void UIManager::DestroyAllGameUI_Except(const std::string& keep) {
  std::vector<std::string> names;
  for (const auto& [name, view] : _mViewDic)
    if (name != keep) names.push_back(name);
  for (const auto& name : names) DestroyGameUI(name);
}

void UIManager::AddUICloseListener(const Callback<std::string>& listener) {
  OnUIClose.push_back(listener);
}

void UIManager::RemoveUICloseListener(const Callback<std::string>& listener) {
  // Removes one match only, so a listener added twice has to be removed twice.
  auto it = std::find(OnUIClose.begin(), OnUIClose.end(), listener);
  if (it != OnUIClose.end()) OnUIClose.erase(it);
}

void UIManager::Update() {
  // Done first, so that objects retired by the listeners below survive until the next Update.
  _retired.clear();
  if (_closeUIQueue.empty()) return;
  while (!_closeUIQueue.empty()) {
    // Copied and popped before the calls, so a listener may close another screen; a name queued
    // that way is still reported in this same loop.
    const std::string name = _closeUIQueue.front();
    _closeUIQueue.pop_front();
    // A listener may add or remove listeners; those it adds hear the
    // names still queued, and all of them are dropped below.
    const std::vector<Callback<std::string>> listeners = OnUIClose;
    for (const auto& listener : listeners) listener(name);
  }
  // Listeners serve for one round of reports: after an Update that delivered names they must be
  // added again, while an Update with an empty queue returns above and keeps them.
  OnUIClose.clear();
}

}  // namespace tenfold
