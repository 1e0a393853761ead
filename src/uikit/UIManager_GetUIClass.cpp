/*
 * GetUIClass, Names and IsRegistered each run Init before reading the map, so the table's entries
 * are in place; Register leaves the table alone.
 */
#include "uikit/UIManager_GetUIClass.h"

#include <algorithm>

#include "foundation/MDebug.h"

namespace tenfold {

void UIManager_GetUIClass::Register(std::string name, Factory factory) {
  UITypes[std::move(name)] = std::move(factory);
}

void UIManager_GetUIClass::Init() {
  if (_initDone) return;
  // Set before the table runs, so a table that looks up a name does not start itself again.
  _initDone = true;
  if (_table) _table(*this);
}

std::unique_ptr<UIBase> UIManager_GetUIClass::GetUIClass(const std::string& name) {
  Init();
  auto it = UITypes.find(name);
  // An entry with an empty factory counts as missing here, though IsRegistered still reports it.
  if (it == UITypes.end() || !it->second) {
    MDebug::LogError("[UIManager] Can't find ui type with name :" + name);
    return nullptr;
  }
  return it->second();
}

std::vector<std::string> UIManager_GetUIClass::Names() {
  Init();
  std::vector<std::string> names;
  names.reserve(UITypes.size());
  for (const auto& [name, factory] : UITypes) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

bool UIManager_GetUIClass::IsRegistered(const std::string& name) {
  Init();
  return UITypes.count(name) != 0;
}

}  // namespace tenfold
