#pragma once
// UIManager: the one owner of every screen. Callers ask for a screen by name
// (ShowGameUI("PauseUI", args), CloseGameUI("PauseUI", callback)); the manager
// loads the screen's template from respath + name on first use, makes its
// driving object through the registry, places the tree under one of the three
// layer nodes of "/UIRoot" (BottomCanvas, MiddleCanvas, TopCanvas: later
// layers draw over earlier ones, and inside a layer the screen shown last is
// on top) and runs the screen's lifecycle in a fixed order.
//
// Per name a screen is not loaded, loaded and hidden, or visible. A close
// keeps both the tree and the driving object, so the next show reuses them
// (OnShow again, OnInitialize only once per driving object); a discard
// (DestroyGameUI) closes a visible screen first, then calls OnDestroy and
// destroys the tree. The "all" operations work on a snapshot of the names.
//
// Close notification: the names of screens that finished closing are queued
// (once each) and announced in the next per-frame Update to the listeners
// added with AddUICloseListener; after the queue has been emptied the
// listeners are dropped, so a listener hears one frame's closes at most and
// registers again when it needs more.
//
// Failures are logged with the tag "[UIManager]" and the operation stops;
// nothing is thrown. A driving object that is discarded while one of its own
// handlers runs stays allocated until the next Update.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/Callback.h"
#include "foundation/Singleton.h"
#include "uikit/UIArgs.h"
#include "uikit/UIBase.h"
#include "uikit/UICanvas.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

class Scene;

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kDefaultResPath = "Prefabs/UI/";
  static constexpr const char* kRootName = "UIRoot";

  UIManager();
  ~UIManager() override;

  // Finds (or builds, when the scene lacks it) "/UIRoot" with its three
  // layer nodes and "UICamera", then makes the registry.
  void Initialize() override;
  // The screens' registration table (see UIManager_GetUIClass.h); may be
  // given before or after Initialize.
  void SetScreenTable(UIManager_GetUIClass::Table table);
  UIManager_GetUIClass& Registry();

  void SetUIPrefabPath(std::string path) { respath = std::move(path); }
  const std::string& UIPrefabPath() const { return respath; }

  void ShowGameUI(const std::string& name, const UIArgs& args = {});
  void CloseGameUI(const std::string& name, std::function<void()> callback = {});
  void DestroyGameUI(const std::string& name);
  void CloseAllGameUIInCanvas(EUICanvas canvas);
  void CloseAllGameUI();
  void DestroyAllGameUIInCanvas(EUICanvas canvas);
  void DestroyAllGameUI();
  void DestroyAllGameUI_Except(const std::string& name);

  // The driving object, made and recorded when missing; nullptr for a name
  // that is not registered.
  UIBase* GetGameUI(const std::string& name);
  template <class T>
  T* GetGameUI() {
    return dynamic_cast<T*>(GetGameUI(T::NAME));
  }

  bool IsTheUIShowing(const std::string& name) const;
  bool IsTheUICurrent(const std::string& name) const { return name == _currentView_Name; }
  bool IsUIOpened(const std::string& name) const { return _openedView.count(name) != 0; }
  bool IsUILoad(const std::string& name) const { return _mViewDic.count(name) != 0; }
  void PreloadUIObj() {}
  void JustLoadUIObj(const std::string& /*name*/, EUICanvas /*canvas*/) {}

  const std::string& CurrentView_Name() const { return _currentView_Name; }
  int ShowingViewCount() const { return static_cast<int>(_showingView.size()); }
  // The visible screens in the order they became visible.
  const std::vector<std::string>& ShowingViews() const { return _showingView; }
  // The widget tree of a loaded screen, or nullptr.
  Node* GetGameUIRoot(const std::string& name) const;
  Node* BottomCanvas() const { return _bottomUITransform.Get(); }
  Node* MiddleCanvas() const { return _midUITransform.Get(); }
  Node* TopCanvas() const { return _topUITransform.Get(); }
  Node* CanvasOf(EUICanvas canvas) const;
  Node* UICamera() const { return _uiCamera.Get(); }

  void AddUICloseListener(const Callback<std::string>& listener);
  void RemoveUICloseListener(const Callback<std::string>& listener);
  std::size_t UICloseListenerCount() const { return OnUIClose.size(); }

  // Per-frame step: announces the queued closes.
  void Update();
  // Whether the next Update has closes to announce or screens to free.
  bool HasFrameWork() const { return !_closeUIQueue.empty() || !_retired.empty(); }

  // Stretch over the parent, reset the placement, hide.
  static void SetUIRectTrans(Node& tree);

 private:
  void EnsureRoots();
  void LoadViewPrefab(const std::string& name, UIBase* ui, const UIArgs& args);
  void DoShowGameUI(const std::string& name, Node* view, UIBase* ui, bool isNew, const UIArgs& args);
  void OnCloseFinished(const std::string& name, const std::function<void()>& callback);
  void DiscardNow(const std::string& name);
  // Takes the driving object out of _openedView (freed at the next Update).
  std::unique_ptr<UIBase>* FindOpened(const std::string& name);
  void RetireOpened(const std::string& name);
  Node* LiveView(const std::string& name);
  bool IsUnder(const std::string& name, EUICanvas canvas) const;
  void RemoveShowing(const std::string& name);

  std::string respath = kDefaultResPath;
  std::string _currentView_Name;
  std::map<std::string, NodeHandle> _mViewDic;
  std::map<std::string, std::unique_ptr<UIBase>> _openedView;
  std::vector<std::string> _showingView;
  NodeHandle _bottomUITransform;
  NodeHandle _midUITransform;
  NodeHandle _topUITransform;
  NodeHandle _uiCamera;
  std::unique_ptr<UIManager_GetUIClass> _getUIClass;
  std::vector<Callback<std::string>> OnUIClose;
  std::deque<std::string> _closeUIQueue;
  UIManager_GetUIClass::Table _screenTable;
  std::set<std::string> _closing;
  std::vector<std::unique_ptr<UIBase>> _retired;
  Scene* _scene = nullptr;
};

}  // namespace tenfold
