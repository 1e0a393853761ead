/*
 * Shares one set of records per mode through a table of weak pointers, so the table itself keeps
 * no set alive.
 */
#include "board/records/ModeRecords.h"

namespace tenfold {

std::shared_ptr<ModeRecords> ModeRecords::Of(EGameMode mode) {
  return ModeRecordsTable::Instance().Of(mode);
}

std::shared_ptr<ModeRecords> ModeRecordsTable::Of(EGameMode mode) {
  // An absent or expired entry locks to null, so both build a fresh set.
  if (std::shared_ptr<ModeRecords> live = _live[mode].lock()) return live;
  auto records = std::make_shared<ModeRecords>(mode);
  _live[mode] = records;
  return records;
}

}  // namespace tenfold
