/*
 * Works out the effective group values at a node by climbing its parents, skipping nodes without
 * an enabled Group.
 */
#include "engine/scene/Group.h"

#include "engine/scene/Node.h"

namespace tenfold {

// Each walks up until a group that ignores its parents, combining on the way.
float Group::AlphaAt(const Node& node) {
  float a = 1.f;
  for (const Node* n = &node; n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->enabled) {
      // Two nested groups at 0.5 give 0.25.
      a *= g->alpha;
      if (g->ignoreParentGroups) break;
    }
  return a;
}

bool Group::InteractableAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->enabled) {
      // Tested before ignoreParentGroups, so a group that ignores its parents still applies its
      // own false.
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  return true;
}

bool Group::BlocksRaycastsAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->enabled) {
      if (!g->blocksRaycasts) return false;
      if (g->ignoreParentGroups) break;
    }
  return true;
}

}  // namespace tenfold
