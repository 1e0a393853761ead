#pragma once
// FixedScroll: keeps scrolled content on whole units. After every frame's
// updates (the scroll view has moved it by then: it lies above this node in
// the frame's order) the node's anchored position is rounded, so text and thin
// lines never sit between pixels and shimmer while the board glides.
#include "engine/scene/Component.h"

namespace tenfold {

class FixedScroll : public ClonableComponent<FixedScroll, Behaviour> {
 public:
  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }
};

}  // namespace tenfold
