#pragma once
// MapTutorialRoot: the root component of the tutorial's view template
// ("Prefabs/Guide/Map_Tutorial" or a theme's own). It owns the tutorial board
// and ties it to the view the same way the endless view ties the classic
// board (MapRoot): the list grid and scroll view on `scrollView` show its
// cells, and `finger` carries the GuideFinger that points at the due pair.
//
// When it wakes it makes the board, loads the tutorial content, binds the
// view and hides the board; after every frame's updates the view's group
// follows the board's own show state. When the view goes, the selection, the
// level bookkeeping and the undo stack are told to let go of the board first.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tenfold {

class GuideFinger;
class Map_Tutorial;

class MapTutorialRoot : public ClonableComponent<MapTutorialRoot, Behaviour> {
 public:
  NodeHandle scrollView;  // the node with the ScrollView, BoardScroll and UIDynamic
  NodeHandle finger;      // the node with the GuideFinger

  MapTutorialRoot();
  ~MapTutorialRoot() override;
  MapTutorialRoot(const MapTutorialRoot& other);
  void OnCloned(const CloneMap& map) override;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }

  Map_Tutorial* Board() const { return _board.get(); }
  GuideFinger* Finger() const;
  // Lets go of the board everywhere outside the view (selection, level, undo).
  void ReleaseBoard();

 private:
  std::unique_ptr<Map_Tutorial> _board;
};

}  // namespace tenfold
