#pragma once
// UIClickSound: the click sound for widgets that are not UIButtons (toggles,
// touch areas): a click on its node plays "btn" while sound is on.
#include "engine/scene/PointerEvents.h"

namespace tenfold {

class UIClickSound : public ClonableComponent<UIClickSound>, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override;
};

}  // namespace tenfold
