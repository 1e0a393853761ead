/*
 * Converts between cell views, scene nodes and the coordinate spaces the board's presentation
 * pieces are placed in.
 */
#include "play/presentation/Placement.h"

#include "board/seams/ICellView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tenfold::Placement {

Node* NodeOfView(ICellView* view) {
  // A cross-cast from the interface to the component side of the same object; a null view gives
  // null.
  auto* component = dynamic_cast<Component*>(view);
  return component ? &component->GetNode() : nullptr;
}

Vec2 CentreIn(const Node& node, const Node& space) {
  return space.WorldToLocal(node.WorldCenter());
}

Vec2 PivotLocal(const Node& node) {
  return node.Transform().PivotInParent(node.ParentRect());
}

void SetPivotLocal(Node& node, Vec2 local) {
  node.Transform().anchoredPosition += local - PivotLocal(node);
}

}  // namespace tenfold::Placement
