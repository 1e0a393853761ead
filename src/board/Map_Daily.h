#pragma once
// The daily deal's board: a classic board in every rule, whose current game is
// kept under "Daily_key_{name}", so a daily game and a classic game are saved
// side by side and neither overwrites the other. Its lifetime statistics are
// the classic mode's (the same rules, the same records).
#include "board/Map_Classic.h"

namespace tenfold {

class Map_Daily : public Map_Classic {
 public:
  static constexpr const char* kSavePrefix = "Daily";
  void InitMapSaver() override;
};

}  // namespace tenfold
