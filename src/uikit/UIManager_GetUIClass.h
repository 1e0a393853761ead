#pragma once
// UIManager_GetUIClass: the registry that makes a screen's driving object
// from the screen's name. Only driving classes are registered, under their
// `NAME` (which is their simple class name); widget bases ("GameUIBase") have
// no NAME and cannot be registered through Register<T>().
//
// The table is filled explicitly rather than by static initialisers, which a
// static library drops unless something references them: the screens layer
// provides `void RegisterScreens(UIManager_GetUIClass&)`, the boot hands it
// to UIManager::SetScreenTable (play/boot/Boot.h), and tests hand in a
// table of their own screens (or call Register directly). The table runs once,
// on first use (Init).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "uikit/UIBase.h"

namespace tenfold {

class UIManager_GetUIClass {
 public:
  using Factory = std::function<std::unique_ptr<UIBase>()>;
  using Table = std::function<void(UIManager_GetUIClass&)>;
  // What every screen of the table gets once its tree is built, before its
  // own OnInitialize (the game's keyboard shortcuts).
  using Setup = std::function<void(const std::string& name, Node& root)>;

  explicit UIManager_GetUIClass(Table table = {}) : _table(std::move(table)) {}

  // Registers (or replaces) a screen name.
  void Register(std::string name, Factory factory);
  template <class T>
  void Register() {
    static_assert(std::is_base_of_v<UIBase, T> && !std::is_same_v<UIBase, T>,
                  "a screen's driving class derives from its widget base, which derives from UIBase");
    static_assert(std::is_default_constructible_v<T>, "screens are made with their default constructor");
    Register(T::NAME, [] { return std::make_unique<T>(); });
  }

  void SetSetup(Setup setup) { _setup = std::move(setup); }
  void SetUp(const std::string& name, Node& root) const {
    if (_setup) _setup(name, root);
  }

  // Runs the table once (GetUIClass does it when needed).
  void Init();
  // A fresh driving object, or nullptr with the error line
  // "Can't find ui type with name :<name>".
  std::unique_ptr<UIBase> GetUIClass(const std::string& name);
  bool IsRegistered(const std::string& name);
  std::size_t Count() const { return UITypes.size(); }
  // Every registered name, sorted (runs the table first).
  std::vector<std::string> Names();

 private:
  std::unordered_map<std::string, Factory> UITypes;
  Table _table;
  Setup _setup;
  bool _initDone = false;
};

}  // namespace tenfold
