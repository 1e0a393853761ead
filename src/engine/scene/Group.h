#pragma once
// Group: a canvas group. Its alpha multiplies into everything drawn under it;
// interactable false switches off the buttons, toggles and scroll views under
// it (they still block hits); blocksRaycasts false lets hits pass through the
// whole subtree. Values combine down the tree (product / AND) unless a group
// sets ignoreParentGroups.
#include "engine/scene/Component.h"

namespace tenfold {

class Node;

class Group : public ClonableComponent<Group> {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Combined values at a node (its own group included).
  static float AlphaAt(const Node& node);
  static bool InteractableAt(const Node& node);
  static bool BlocksRaycastsAt(const Node& node);
};

}  // namespace tenfold
