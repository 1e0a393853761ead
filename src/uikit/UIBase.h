#pragma once
// UIBase: the driving object of one screen. UIManager creates it by the
// screen's name, hands it the root of the screen's widget tree once
// (OnInitialize) and calls OnShow / OnClose / OnDestroy as the screen is shown,
// closed and discarded. A driving object lives from its first show until its
// screen is discarded, so its fields survive closes.
//
// Screens come in pairs: a widget base "<Name>Base" (derived from UIBase) that
// binds the named children by path in OnInitialize, and the driving class
// "<Name>" (derived from the widget base) with `static constexpr const char*
// NAME`. Only driving classes are registered (see UIManager_GetUIClass.h).
//
// Bind<T>(root, "BG/Close") finds a child by its path below `root` and returns
// the node itself (T = Node) or its component T; when either is missing it
// logs one error line naming the screen, the path and the wanted type, and
// returns nullptr, so a template that drifted from the code shows up at once.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "uikit/UIArgs.h"
#include "uikit/UICanvas.h"

namespace tenfold {

class UIBase {
 public:
  UIBase() = default;
  virtual ~UIBase() = default;
  UIBase(const UIBase&) = delete;
  UIBase& operator=(const UIBase&) = delete;

  // Showing the screen again while it is visible runs the show step again.
  bool CanOpenRepeat = false;

  // The lifecycle, in the order the screen sees it.
  virtual EUICanvas GetUICanvas() { return EUICanvas::Middle; }
  virtual void DoShowAnimation() {}
  // Closing completes when the callback runs; the base completes at once.
  virtual void DoCloseAnimation(std::function<void()> callback) {
    if (callback) callback();
  }
  virtual void OnInitialize(Node* /*uiRoot*/) {}
  virtual void OnShow(const UIArgs& /*args*/) {}
  virtual void OnClose() {}
  virtual void OnDestroy() {}

  void InitializeUI(Node* uiRoot) { OnInitialize(uiRoot); }
  void ShowUI(const UIArgs& args) {
    OnShow(args);
    DoShowAnimation();
  }
  void CloseUI(std::function<void()> callback) {
    OnClose();
    DoCloseAnimation(std::move(callback));
  }
  void DestroyUI() { OnDestroy(); }

  // The name the manager knows this screen by (empty for a driving object
  // made outside the manager).
  const std::string& UIName() const { return _uiName; }
  void SetUIName(std::string name) { _uiName = std::move(name); }

 protected:
  template <class T>
  T* Bind(Node* root, std::string_view path) const;

  // The screen's own arguments from `args`: its T, or `fallback` when
  // nothing was handed (and, with one error line naming the screen, when
  // something else was).
  template <class T>
  T ArgsOr(const UIArgs& args, T fallback) const {
    if (const T* value = args.As<T>()) return *value;
    if (!args.Empty()) LogArgsError(args, typeid(T));
    return fallback;
  }

  void LogBindError(const Node* root, std::string_view path, const char* what) const;
  void LogArgsError(const UIArgs& args, const std::type_info& wanted) const;

 private:
  std::string _uiName;
};

namespace detail {
const char* BindTypeName(const std::type_info& type);
}

template <class T>
T* UIBase::Bind(Node* root, std::string_view path) const {
  Node* node = root ? root->Find(path) : nullptr;
  if (!node) {
    LogBindError(root, path, "node");
    return nullptr;
  }
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    T* component = node->GetComponent<T>();
    if (!component) LogBindError(root, path, detail::BindTypeName(typeid(T)));
    return component;
  }
}

}  // namespace tenfold
