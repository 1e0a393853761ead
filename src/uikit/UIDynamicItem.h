#pragma once
// UIDynamicItem: the tag UIDynamic puts on every entry object it makes: which
// entry it shows (DataIndex, -1 while recycled), its creation number
// (ItemIndex), and the group used to fade it in (made on demand). An entry
// object destroyed by someone else tells its grid, which then forgets it.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tenfold {

class Group;

class UIDynamicItem : public ClonableComponent<UIDynamicItem> {
 public:
  int DataIndex = -1;
  int ItemIndex = 0;
  NodeHandle owner;  // the node holding the UIDynamic that made this entry

  Group& FadeGroup();
  Group* FindFadeGroup() const;

  void OnCloned(const CloneMap& map) override { owner = Remap(map, owner); }
  void OnDestroy() override;
};

}  // namespace tenfold
