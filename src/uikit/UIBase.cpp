/*
 * Builds the error lines for a failed Bind or wrong arguments, each opening with the screen's
 * name, or "UIBase" while no name is set.
 */
#include "uikit/UIBase.h"

#include "foundation/Callback.h"
#include "foundation/MDebug.h"

namespace tenfold {

namespace detail {
const char* BindTypeName(const std::type_info& type) {
  return DemangledName(type).c_str();
}
}  // namespace detail

void UIBase::LogBindError(const Node* root, std::string_view path, const char* what) const {
  std::string line = "[" + (_uiName.empty() ? std::string("UIBase") : _uiName) + "] ";
  // No root means the path was never searched, so the line says that instead of blaming the
  // widget.
  if (!root) {
    line += "no widget root to bind \"" + std::string(path) + "\"";
  } else {
    line += "widget \"" + std::string(path) + "\" under \"" + root->Name() + "\" has no " + what;
  }
  MDebug::LogError(line);
}

void UIBase::LogArgsError(const UIArgs& args, const std::type_info& wanted) const {
  MDebug::LogError("[" + (_uiName.empty() ? std::string("UIBase") : _uiName) + "] shown with " + args.TypeName() +
                   " instead of its " + wanted.name() + "; its defaults are used");
}

}  // namespace tenfold
