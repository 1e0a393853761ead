#pragma once
// Placement: small helpers shared by the board's presentation pieces. Cell
// views reach the presentation as the board's ICellView; the scene node behind
// one is the node of its component. Effects and labels are placed by the local
// point of their pivot in the parent's space, whatever their anchors.
#include "engine/scene/Math2D.h"

namespace tenfold {

class ICellView;
class Node;

namespace Placement {

// The node showing the view, or nullptr (no view, or a view that is no component).
Node* NodeOfView(ICellView* view);
// The centre of the node's world bounds in `space`'s local coordinates.
Vec2 CentreIn(const Node& node, const Node& space);
// The node's pivot in its parent's local space.
Vec2 PivotLocal(const Node& node);
// Moves the node (through its anchoredPosition) so its pivot lies at `local`.
void SetPivotLocal(Node& node, Vec2 local);

}  // namespace Placement

}  // namespace tenfold
