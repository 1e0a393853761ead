#pragma once
// MapRoot: owns the mode boards of a board view in the theme scene and ties
// them to the view. The endless view ("/Map_Classic") carries the classic,
// dynamic and easy boards, which share its list view: the virtualised grid
// and the scroll view on `scrollView`, and the pointer towards a far tip
// partner on `tipPointer` (a TipPointer). The survival view ("/Map_Survival")
// carries the survival board, drawn by the SurvivalGrid on `grid`.
//
// When it wakes it makes the boards, binds their views, runs their Awake,
// hides them and fills the BoardHolder on the same node, where the level
// bookkeeping finds them (LevelManager::InitMapRoot). After every frame's
// updates it shows the view while one of its boards shows itself
// (MapBase::MapGroup). The boards' own per-frame step (coalesced save,
// deferred view work) is not run here: the frame runs it for the current
// board, in the order the application frame sets out. When the
// scene goes, the boards go with it; the bookkeeping and the selection are
// told to let go of them first.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tenfold {

class MapBase;
class Map_Classic;
class Map_Daily;
class Map_Dynamic;
class Map_Easy;
class Map_Survival;

enum class MapRootKind { Endless, Survival };

class MapRoot : public ClonableComponent<MapRoot, Behaviour> {
 public:
  MapRootKind kind = MapRootKind::Endless;
  NodeHandle scrollView;  // endless: the node with the ScrollView and the UIDynamic
  NodeHandle grid;        // survival: the node with the SurvivalGrid
  NodeHandle tipPointer;  // endless: the node with the TipPointer

  MapRoot();
  ~MapRoot() override;
  // A copy makes its own boards when it wakes.
  MapRoot(const MapRoot& other);
  void OnCloned(const CloneMap& map) override;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }

  tenfold::Map_Classic* Classic() const { return _classic.get(); }
  tenfold::Map_Dynamic* Dynamic() const { return _dynamic.get(); }
  tenfold::Map_Easy* Easy() const { return _easy.get(); }
  tenfold::Map_Daily* Daily() const { return _daily.get(); }
  tenfold::Map_Survival* Survival() const { return _survival.get(); }
  std::vector<MapBase*> Boards() const;

 private:
  void MakeEndless();
  void MakeSurvival();
  void ReleaseBoards();

  std::unique_ptr<tenfold::Map_Classic> _classic;
  std::unique_ptr<tenfold::Map_Dynamic> _dynamic;
  std::unique_ptr<tenfold::Map_Easy> _easy;
  std::unique_ptr<tenfold::Map_Daily> _daily;
  std::unique_ptr<tenfold::Map_Survival> _survival;
};

}  // namespace tenfold
