#pragma once
// BoardHolder: carries the mode boards on a board view of the theme scene, so
// the level bookkeeping can find them there: "/Map_Classic" holds the classic,
// dynamic and easy boards (they share the list view), "/Map_Survival" the
// survival board. The holder does not own the boards: whoever builds the
// scene keeps them alive for as long as the scene is loaded.
#include "engine/scene/Component.h"

namespace tenfold {

class Map_Classic;
class Map_Daily;
class Map_Dynamic;
class Map_Easy;
class Map_Survival;

class BoardHolder : public ClonableComponent<BoardHolder> {
 public:
  Map_Classic* classic = nullptr;
  Map_Dynamic* dynamic = nullptr;
  Map_Easy* easy = nullptr;
  Map_Daily* daily = nullptr;  // on the endless view, beside the classic board
  Map_Survival* survival = nullptr;
};

}  // namespace tenfold
