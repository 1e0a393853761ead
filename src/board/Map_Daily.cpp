/*
 * Builds the saver from the classic mode plus a separate key prefix.
 */
#include "board/Map_Daily.h"

#include "board/records/MapSaver.h"

namespace tenfold {

void Map_Daily::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Classic, StatisticKeyPrefix{kSavePrefix});
}

}  // namespace tenfold
