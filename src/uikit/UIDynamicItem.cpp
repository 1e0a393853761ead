/*
 * Creates the fade group only on demand and, when destroyed, has the owning grid forget this
 * entry, provided the grid's node and component still exist.
 */
#include "uikit/UIDynamicItem.h"

#include "engine/scene/Group.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

Group& UIDynamicItem::FadeGroup() {
  if (Group* g = FindFadeGroup()) return *g;
  return GetNode().AddComponent<Group>();
}

Group* UIDynamicItem::FindFadeGroup() const {
  return GetNode().GetComponent<Group>();
}

void UIDynamicItem::OnDestroy() {
  if (Node* grid = owner.Get())
    if (auto* dynamic = grid->GetComponent<UIDynamic>()) dynamic->Forget(this);
}

}  // namespace tenfold
