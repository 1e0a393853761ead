/*
 * Looks the ScrollView up afresh on the component's own node at every call, so no pointer is
 * cached and a node without one is tolerated.
 */
#include "play/input/BoardScroll.h"

#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"

namespace tenfold {

ScrollView* BoardScroll::View() const {
  return GetNode().GetComponent<ScrollView>();
}

float BoardScroll::ViewportHeight() const {
  ScrollView* view = View();
  // Without a ScrollView the node's own height stands in; a view without a viewport gives 0.
  Node* viewport = view ? view->Viewport() : &GetNode();
  return viewport ? viewport->Size().y : 0.f;
}

void BoardScroll::SetVerticalScroll(bool on) {
  ScrollView* view = View();
  if (!view) return;
  view->vertical = on;
  if (!on) view->velocity.y = 0.f;
}

bool BoardScroll::IsVerticalScroll() const {
  ScrollView* view = View();
  return view && view->vertical;
}

}  // namespace tenfold
