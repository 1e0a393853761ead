/*
 * Resolves a text path to a scene node, or says in the error text which part was missing.
 */
#include "app/automation/NodePath.h"

#include "engine/scene/Scene.h"
#include "uikit/UIManager.h"

namespace tenfold {

Node* FindNodeByPath(Scene& scene, const std::string& path, std::string& why) {
  if (!path.empty() && path.front() == '/') {
    if (Node* n = scene.Find(path)) return n;
    why = "no node " + path;
    return nullptr;
  }
  // "MenuUI/Classic" splits into "MenuUI" and "Classic"; without a slash the rest is empty and the
  // path means the screen's root itself.
  const size_t slash = path.find('/');
  const std::string screen = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  UIManager* ui = UIManager::FindInstance();
  // Once the screen has a root, a missing child fails here without trying the scene.
  if (Node* root = ui ? ui->GetGameUIRoot(screen) : nullptr) {
    if (Node* n = rest.empty() ? root : root->Find(rest)) return n;
    why = "no node " + rest + " in screen " + screen;
    return nullptr;
  }
  if (Node* n = scene.Find("/" + path)) return n;
  why = "no node " + path + " (no screen " + screen + " is loaded)";
  return nullptr;
}

}  // namespace tenfold
